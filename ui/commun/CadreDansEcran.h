#pragma once
// Keeping a window's whole frame on the primary display. Before a window is
// shown Qt knows only its inner size; the window manager tells the frame
// once it has framed the window. So the window is placed first with what is
// known, then, as soon as its frame is known, moved back once if the frame
// goes past the display's edge.

class QWidget;

namespace kalvix {

// Starts watching `fenetre` (a top-level window about to be shown, or
// shown): when its frame is known, within two seconds of showing, a frame
// that goes past the right or bottom edge of the display is brought back
// (never past the left or top edge). A window moved meanwhile is left alone.
void GarderCadreQuandEncadree(QWidget* fenetre);

}  // namespace kalvix
