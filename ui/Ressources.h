#pragma once
// The program's pictures, drawn from the editable sources in assets/.

#include <QIcon>
#include <QImage>

namespace kalvix {

QImage ImageMire();    // test card, 356 x 267, 16 colours
QImage ImageSchema();  // schematic, 633 x 432, 16 colours (indexed, with its palette)
QIcon IconeKalvix();   // 32 x 32, 16 colours

}  // namespace kalvix
