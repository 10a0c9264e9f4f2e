#pragma once
// A second window beside the one it was opened from, rather than over it:
// on the side of the caller with the more room (its own width when that side
// has it, the other side when it has more), its top on the caller's top,
// kept on the caller's screen. Used by the help viewer and the console.

class QWidget;

namespace kalvix {

// Moves `fenetre` (a top-level window, shown or about to be) beside
// `appelant`'s window, keeping its size when the room allows, else narrowed
// down to `largeurMinimum` (inner pixels) before it goes over the caller.
// Until the window manager has framed it, its frame is taken to be the
// caller's.
void PlacerACoteDe(QWidget& fenetre, const QWidget& appelant, int largeurMinimum);

}  // namespace kalvix
