/*
 * Keeps a finished frame in image_ and copies it to the screen on each paint. Both drawing methods
 * start from a fresh background, draw into image_, record in zoneTexte_ where the text lies, then
 * ask for a repaint. The warning mark is painted on the widget afterwards, so Image() never
 * contains it.
 */
#include "ui/principale/SurfaceApercu.h"

#include <QPainter>

#include "preview/ApercuFidele.h"

namespace kalvix {

SurfaceApercu::SurfaceApercu(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background before a paint, so paintEvent has to cover the widget
    // itself: with the palette's colour before the first frame, then with the unscaled image,
    // which must be at least as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceApercu::paintEvent(QPaintEvent* evenement) {
    QPainter peintre(this);
    if (image_.isNull()) {
        peintre.fillRect(rect(), palette().window());
        return;
    }
    Q_UNUSED(evenement);
    peintre.drawImage(0, 0, image_);
    if (avertissements_.isEmpty()) return;
    // A small orange triangle with "!" in the top right corner.
    const int cote = 18;
    // For a widget 200 wide, coin is (196, 4): the tip falls at (187, 4) and the base runs from
    // (178, 22) to (196, 22).
    const QPointF coin(width() - 4, 4);
    const QPolygonF triangle({QPointF(coin.x() - cote / 2.0, coin.y()),
                              QPointF(coin.x(), coin.y() + cote),
                              QPointF(coin.x() - cote, coin.y() + cote)});
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(QColor(255, 140, 0));
    peintre.drawPolygon(triangle);
    QFont police = font();
    police.setBold(true);
    police.setPixelSize(12);
    peintre.setFont(police);
    peintre.drawText(QRectF(coin.x() - cote, coin.y() + 4, cote, cote - 4), Qt::AlignCenter,
                     QStringLiteral("!"));
}

void SurfaceApercu::DessinerTexte(const QImage& fond, const QFont& police, const QString& texte,
                                  QPoint coin, int cellulesVides) {
    image_ = fond;  // covers the previous frame entirely
    QPainter peintre(&image_);
    peintre.setFont(police);
    peintre.setPen(Qt::white);
    peintre.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics mesures = peintre.fontMetrics();
    // drawText places the baseline, so the ascent is added to put the top of the cell at `coin`.
    peintre.drawText(coin.x(), coin.y() + mesures.ascent(), texte);
    const int largeur = mesures.horizontalAdvance(
        texte.isEmpty() ? QString(cellulesVides, QLatin1Char(' ')) : texte);
    // Clipped to the image: text placed partly outside can be grabbed only where it shows.
    zoneTexte_ = QRect(coin, QSize(largeur, mesures.height())).intersected(image_.rect());
    update();
}

// The mask's bounds must lie inside `fond`, whose pixels must be 32-bit, since rows are addressed
// as QRgb without a check. The right and bottom bounds are exclusive.
void SurfaceApercu::DessinerMasque(const QImage& fond, const MasqueApercu& masque) {
    image_ = fond;
    for (int y = masque.haut; y < masque.bas; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = masque.gauche; x < masque.droite; ++x) {
            const int niveau = masque.Niveau(x, y);
            if (niveau == 0) continue;
            const QRgb c = ligne[x];
            // Moves a channel towards 255 in proportion to the level: 100 at level 128 gives 100 +
            // 155 * 128 / 255 = 177, and level 255 gives full white.
            const auto melange = [niveau](int v) { return v + (255 - v) * niveau / 255; };
            ligne[x] = qRgb(melange(qRed(c)), melange(qGreen(c)), melange(qBlue(c)));
        }
    }
    // QRect built from two points includes both corners, hence the -1: gauche 10 and droite 20
    // give a width of 10.
    zoneTexte_ = masque.Vide() ? QRect()
                               : QRect(QPoint(masque.gauche, masque.haut),
                                       QPoint(masque.droite - 1, masque.bas - 1));
    update();
}

void SurfaceApercu::FixerAvertissements(const QString& texte) {
    // An unchanged list costs no repaint.
    if (texte == avertissements_) return;
    avertissements_ = texte;
    setToolTip(texte);
    update();
}

}  // namespace kalvix
