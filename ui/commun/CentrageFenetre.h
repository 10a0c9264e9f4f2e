#pragma once
// Placing a window on the primary display with its outer size, frame and
// title bar included. Before a window is shown Qt knows only its inner size;
// the window manager tells the frame once it has framed the window. So the
// window is placed first with what is known, then moved once, as soon as its
// frame is known, to the place that puts the whole frame where it belongs:
// centred, or inside the display.

#include <QPoint>

class QWidget;

namespace kalvix {

// Starts watching `fenetre` (a top-level window about to be shown, or
// shown): when its frame is known, within two seconds of showing, its outer
// rectangle is centred; each coordinate kept at least 0 when `auMoinsZero`.
// Without a frame (no window manager), or when the window has been moved
// meanwhile, nothing more happens.
void CentrerQuandEncadree(QWidget* fenetre, bool auMoinsZero);

// The same watch; once the frame is known, a frame that goes past the right
// or bottom edge of the display is brought back (never past the left or top
// edge).
void GarderCadreQuandEncadree(QWidget* fenetre);

// The origin `origine` of `fenetre` (its frame's top-left corner, in the
// display's logical pixels) brought back until the whole frame fits on a
// scaled primary display. Saved on a display of normal density and read on
// a scaled one, an origin that kept the window on the screen may leave most
// of it off. At normal density, `origine` as it is.
QPoint OrigineDansEcranMisALEchelle(const QWidget* fenetre, QPoint origine);

// Shows `fenetre`, raised above the others and active.
void MontrerAuPremierPlan(QWidget* fenetre);

}  // namespace kalvix
