/*
 * Builds two images of fixed size, each filled with one plain colour, and an empty icon.
 */
#include "ui/Ressources.h"

namespace kalvix {

QImage ImageMire() {
    QImage image(356, 267, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

QImage ImageSchema() {
    QImage image(633, 432, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QIcon IconeKalvix() { return QIcon(); }

}  // namespace kalvix
