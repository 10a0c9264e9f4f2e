/*
 * Lets the user drag the text on the preview surface. An event filter on the surface turns a left
 * press on the text, the moves and the release into new positions, read and applied through the
 * three functions of Liens, so the drag itself does not know the document; SurDocument binds them
 * to one. The drag state is the flag, the starting point and the starting positions, all set at
 * the press and used by the moves until the release.
 */
#include "ui/principale/GlisserTexte.h"

#include <QMouseEvent>

#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/SurfaceApercu.h"

namespace kalvix {

GlisserTexte::GlisserTexte(SurfaceApercu* surface, Liens liens)
    : QObject(surface), surface_(surface), liens_(std::move(liens)) {
    // Without tracking, moves arrive only while a button is held, and the pointer would not change
    // shape when merely passing over the text.
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
}

GlisserTexte* GlisserTexte::SurDocument(SurfaceApercu* surface, DocumentConfiguration& document) {
    Liens liens;
    // The three functions capture the document by reference, so it must outlive the surface that
    // owns this object.
    liens.positions = [&document] {
        return PositionsTexte{document.Parametres().posVert, document.Parametres().posHor};
    };
    liens.hauteur = [&document] { return document.Parametres().hauteur; };
    liens.deplacer = [&document](PositionsTexte positions) {
        document.FixerPositions(positions.posVert, positions.posHor);
    };
    auto* glisser = new GlisserTexte(surface, std::move(liens));
    glisser->setObjectName(QStringLiteral("GlisserTexte"));
    return glisser;
}

void GlisserTexte::MontrerCurseur(const QPoint& pointeur) {
    // During a drag the shape stays even if the pointer runs ahead of the text or leaves it.
    if (enCours_ || surface_->ZoneTexte().contains(pointeur)) {
        surface_->setCursor(Qt::SizeAllCursor);
    } else {
        surface_->unsetCursor();
    }
}

bool GlisserTexte::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet != surface_) return QObject::eventFilter(objet, evenement);
    switch (evenement->type()) {
        case QEvent::MouseButtonPress: {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            const QPoint pointeur = souris->position().toPoint();
            if (souris->button() != Qt::LeftButton || !surface_->ZoneTexte().contains(pointeur)) {
                break;
            }
            enCours_ = true;
            depart_ = pointeur;
            auDepart_ = liens_.positions();
            MontrerCurseur(pointeur);
            // Kept from the surface, but a filter on the application has already seen this press,
            // since those run before an object's own filters.
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint pointeur = static_cast<QMouseEvent*>(evenement)->position().toPoint();
            if (enCours_) {
                // Computed from the press, not from the previous move, so rounding does not add
                // up. Pressed at (100, 40) and now at (130, 55), both points go in with the
                // positions held at the press.
                const PositionsTexte positions =
                    PositionsPendantGlisser(auDepart_, {depart_.x(), depart_.y()},
                                            {pointeur.x(), pointeur.y()}, liens_.hauteur());
                // Moves too small to change a position do not touch the document.
                if (!(positions == liens_.positions())) liens_.deplacer(positions);
            }
            MontrerCurseur(pointeur);
            return enCours_;
        }
        case QEvent::MouseButtonRelease: {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            if (!enCours_ || souris->button() != Qt::LeftButton) break;
            // Cleared before the pointer is refreshed, so that its shape depends again on whether
            // it is over the text.
            enCours_ = false;
            MontrerCurseur(souris->position().toPoint());
            return true;
        }
        case QEvent::Leave:
            if (!enCours_) surface_->unsetCursor();
            break;
        default:
            break;
    }
    return QObject::eventFilter(objet, evenement);
}

}  // namespace kalvix
