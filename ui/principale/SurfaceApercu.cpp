#include "ui/principale/SurfaceApercu.h"

#include <QPainter>

namespace kalvix {

SurfaceApercu::SurfaceApercu(QWidget* parent) : QWidget(parent) {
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

void SurfaceApercu::FixerAvertissements(const QString& texte) {
    if (texte == avertissements_) return;
    avertissements_ = texte;
    setToolTip(texte);
    update();
}

}  // namespace kalvix
