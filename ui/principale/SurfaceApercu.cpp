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
}

}  // namespace kalvix
