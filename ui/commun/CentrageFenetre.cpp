#include "ui/commun/CentrageFenetre.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace kalvix {

namespace {

constexpr int kPeriodeMs = 20;
// How long the window manager has to frame a shown window, and how long a
// window may wait to be shown at all.
constexpr int kDelaiCadreMs = 2000;
constexpr int kDelaiAffichageMs = 10000;

// Runs `placer` with the frame's outer size and the display's rectangle once
// `fenetre` is framed; `placer` returns the frame's new top-left corner.
template <typename Placer>
void PlacerQuandEncadree(QWidget* fenetre, Placer placer) {
    struct Suivi {
        QElapsedTimer depuisAppel;
        QElapsedTimer depuisAffichage;
    };
    auto suivi = std::make_shared<Suivi>();
    suivi->depuisAppel.start();
    auto* sonde = new QTimer(fenetre);
    // Where the window was put. Window managers take that place for the
    // frame's or for the inner area's corner, depending on how it was asked;
    // a window found at neither has been moved meanwhile (by the user or by
    // the program) and is left there.
    const QPoint depart = fenetre->pos();
    QObject::connect(sonde, &QTimer::timeout, fenetre, [=] {
        QWindow* fenetreQt = fenetre->windowHandle();
        const QScreen* ecran = QGuiApplication::primaryScreen();
        const bool visible = fenetreQt != nullptr && fenetre->isVisible();
        if (visible && !suivi->depuisAffichage.isValid()) suivi->depuisAffichage.start();
        const bool fini =
            ecran == nullptr || (visible ? suivi->depuisAffichage.elapsed() > kDelaiCadreMs
                                         : suivi->depuisAppel.elapsed() > kDelaiAffichageMs);
        if (!fini && (!visible || fenetreQt->frameMargins().isNull())) return;  // not framed yet
        sonde->stop();
        sonde->deleteLater();
        if (fini) return;
        if (fenetreQt->framePosition() != depart && fenetreQt->position() != depart) return;
        const QMargins cadre = fenetreQt->frameMargins();
        const QSize taille(fenetreQt->width() + cadre.left() + cadre.right(),
                           fenetreQt->height() + cadre.top() + cadre.bottom());
        const QPoint place = placer(fenetreQt->framePosition(), taille, ecran->geometry());
        if (fenetreQt->framePosition() != place) fenetreQt->setFramePosition(place);
    });
    sonde->start(kPeriodeMs);
}

}  // namespace

void CentrerQuandEncadree(QWidget* fenetre, bool auMoinsZero) {
    PlacerQuandEncadree(fenetre, [auMoinsZero](QPoint, QSize taille, QRect zone) {
        int x = (zone.width() - taille.width()) / 2;
        int y = (zone.height() - taille.height()) / 2;
        if (auMoinsZero) {
            x = qMax(0, x);
            y = qMax(0, y);
        }
        return QPoint(zone.x() + x, zone.y() + y);
    });
}

void GarderCadreQuandEncadree(QWidget* fenetre) {
    PlacerQuandEncadree(fenetre, [](QPoint place, QSize taille, QRect zone) {
        return QPoint(qMax(zone.x(), qMin(place.x(), zone.right() + 1 - taille.width())),
                      qMax(zone.y(), qMin(place.y(), zone.bottom() + 1 - taille.height())));
    });
}

QPoint OrigineDansEcranMisALEchelle(const QWidget* fenetre, QPoint origine) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran->devicePixelRatio() <= 1.0) return origine;
    const QSize taille = ecran->geometry().size();
    const QSize cadre = fenetre->frameGeometry().size();
    return {std::max(0, std::min(origine.x(), taille.width() - cadre.width())),
            std::max(0, std::min(origine.y(), taille.height() - cadre.height()))};
}

void MontrerAuPremierPlan(QWidget* fenetre) {
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

}  // namespace kalvix
