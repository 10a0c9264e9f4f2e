#pragma once
// The program's pictures, drawn from the editable sources in assets/ and
// reduced to the 16 colours of the classic VGA palette.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QRgb>

namespace kalvix {

QImage ImageMire();    // test card, 356 x 267, 16 colours
QImage ImageSchema();  // schematic, 633 x 432, 16 colours (indexed, with its palette)
QIcon IconeKalvix();   // 32 x 32, 16 colours

// The 16 colours every picture of the program is made of.
QList<QRgb> Palette16Couleurs();

}  // namespace kalvix
