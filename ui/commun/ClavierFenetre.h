#pragma once
// The keys of the platform the program comes from, in one window:
// - Enter (either key) presses the push button that has the focus;
// - a horizontal slider moves to lower values with Up and Page Up and to
//   higher ones with Down and Page Down (Left and Right are Qt's own),
//   like the vertical slider whose top end is its lowest value.

class QWidget;

namespace kalvix {

// Applies to the push buttons and horizontal sliders that `fenetre` holds
// now; the handler is owned by the window.
void AppliquerClavierFenetre(QWidget* fenetre);

}  // namespace kalvix
