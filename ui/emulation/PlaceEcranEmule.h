#pragma once
// The emulated screen's place on the desktop: where it was last closed (kept
// on the screen), or, the first time, beside the main window on the side
// with the more room; stored in the user's settings store when it closes.

class QWidget;

namespace kalvix {

// Before the window is first shown.
void PlacerEcranEmule(QWidget& ecran, const QWidget& principale);
// Errors of the store are not worth a box: the place is simply not kept.
void MemoriserPlaceEcranEmule(const QWidget& ecran);

}  // namespace kalvix
