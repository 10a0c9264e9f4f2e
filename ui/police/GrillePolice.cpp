/*
 * Shows one glyph enlarged and lets the mouse or the keyboard switch its points. Input ends in
 * Poser, which alters the widget's own copy and emits glypheModifie only on a real change. Strokes
 * and Space presses are framed by traitCommence and traitTermine, so a listener can group the
 * changes between them. FixerGlyphe replaces the copy silently.
 */
#include "ui/police/GrillePolice.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kalvix {

namespace {

const QColor kFond(16, 16, 16);
const QColor kAllume(255, 255, 255);
const QColor kTrait(70, 70, 70);
const QColor kCurseur(255, 140, 0);

}  // namespace

GrillePolice::GrillePolice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GrillePolice"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(
        tr("Clic : allume ou éteint un point ; glisser : peint des points du même état.\n"
           "Flèches : déplacer le curseur ; Espace : allumer ou éteindre le point du curseur."));
}

void GrillePolice::FixerGlyphe(const RangeesGlyphe& glyphe) {
    glyphe_ = glyphe;
    update();
}

int GrillePolice::Cote() const {
    // The tighter direction sets the side, which keeps the points square. The floor of 4 also
    // keeps PointSous from dividing by zero in a tiny widget.
    return std::max(4, std::min((width() - 2) / kLargeurGlyphe, (height() - 2) / kLignesParGlyphe));
}

QPoint GrillePolice::Origine() const {
    const int cote = Cote();
    return {(width() - cote * kLargeurGlyphe) / 2, (height() - cote * kLignesParGlyphe) / 2};
}

QPoint GrillePolice::CentrePoint(int x, int y) const {
    const int cote = Cote();
    // With a side of 20, point (2, 1) has its centre 50 right of and 30 below the origin.
    return Origine() + QPoint(x * cote + cote / 2, y * cote + cote / 2);
}

QPoint GrillePolice::PointSous(QPoint position) const {
    const int cote = Cote();
    const QPoint relatif = position - Origine();
    // Tested before dividing, because division rounds toward zero: -5 / 20 would give column 0.
    if (relatif.x() < 0 || relatif.y() < 0) return {-1, -1};
    const int x = relatif.x() / cote;
    const int y = relatif.y() / cote;
    if (x >= kLargeurGlyphe || y >= kLignesParGlyphe) return {-1, -1};
    return {x, y};
}

void GrillePolice::Poser(QPoint point, bool allume) {
    // Dragging within one point, or over points already in the wanted state, emits nothing.
    if (point.x() < 0 || PointAllume(glyphe_, point.x(), point.y()) == allume) return;
    PoserPoint(glyphe_, point.x(), point.y(), allume);
    update();
    // Comes last because a listener may call FixerGlyphe from inside the signal.
    emit glypheModifie(glyphe_);
}

void GrillePolice::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    const int cote = Cote();
    const QPoint origine = Origine();
    peintre.fillRect(QRect(origine, QSize(cote * kLargeurGlyphe, cote * kLignesParGlyphe)), kFond);
    for (int y = 0; y < kLignesParGlyphe; ++y) {
        for (int x = 0; x < kLargeurGlyphe; ++x) {
            const QRect cellule(origine + QPoint(x * cote, y * cote), QSize(cote, cote));
            if (PointAllume(glyphe_, x, y))
                peintre.fillRect(cellule.adjusted(1, 1, -1, -1), kAllume);
            peintre.setPen(kTrait);
            // drawRect reaches one pixel past the rectangle's size, hence the -1.
            peintre.drawRect(cellule.adjusted(0, 0, -1, -1));
        }
    }
    if (hasFocus()) {
        peintre.setPen(QPen(kCurseur, 3));
        peintre.drawRect(
            QRect(origine + QPoint(curseur_.x() * cote, curseur_.y() * cote), QSize(cote, cote))
                .adjusted(2, 2, -2, -2));
    }
}

void GrillePolice::mousePressEvent(QMouseEvent* evenement) {
    const QPoint point = PointSous(evenement->position().toPoint());
    if (evenement->button() != Qt::LeftButton || point.x() < 0) return;
    setFocus(Qt::MouseFocusReason);
    curseur_ = point;
    peint_ = true;
    // The first point decides for the whole stroke: pressing on a lit point erases, and points
    // already dark stay dark.
    etatPeint_ = !PointAllume(glyphe_, point.x(), point.y());
    // Announced before the first change, so that change belongs to the stroke.
    emit traitCommence();
    Poser(point, etatPeint_);
    update();
}

void GrillePolice::mouseMoveEvent(QMouseEvent* evenement) {
    if (!peint_) return;
    const QPoint point = PointSous(evenement->position().toPoint());
    // Outside the grid the stroke is only suspended; it resumes when the mouse returns.
    if (point.x() < 0) return;
    curseur_ = point;
    Poser(point, etatPeint_);
}

void GrillePolice::mouseReleaseEvent(QMouseEvent*) {
    // A release with no stroke under way stays silent, so the two signals remain paired.
    if (!peint_) return;
    peint_ = false;
    emit traitTermine();
}

void GrillePolice::keyPressEvent(QKeyEvent* evenement) {
    // Left to the base class, as the window uses Ctrl with the arrows to shift the glyph.
    if (evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(evenement);
        return;
    }
    QPoint curseur = curseur_;
    switch (evenement->key()) {
        case Qt::Key_Left:
            // The cursor stops at the edges and does not wrap round.
            curseur.rx() = std::max(0, curseur.x() - 1);
            break;
        case Qt::Key_Right:
            curseur.rx() = std::min(kLargeurGlyphe - 1, curseur.x() + 1);
            break;
        case Qt::Key_Up:
            curseur.ry() = std::max(0, curseur.y() - 1);
            break;
        case Qt::Key_Down:
            curseur.ry() = std::min(kLignesParGlyphe - 1, curseur.y() + 1);
            break;
        case Qt::Key_Space:
            // A stroke of a single point, at the cursor.
            emit traitCommence();
            Poser(curseur_, !PointAllume(glyphe_, curseur_.x(), curseur_.y()));
            emit traitTermine();
            return;
        default:
            QWidget::keyPressEvent(evenement);
            return;
    }
    curseur_ = curseur;
    update();
}

}  // namespace kalvix
