#pragma once
// The frame the window manager will put around a window, asked before the
// window is shown (the EWMH request _NET_REQUEST_FRAME_EXTENTS), so that a
// window can be placed once, with its outer size, where it is to stay.
// Nothing when the platform is not X11, when the window manager does not
// answer such requests, or when it does not answer within a short delay:
// the window is then placed from its inner size and once framed
// (CentrageFenetre.h).

#include <QMargins>
#include <optional>

class QWidget;

namespace kalvix {

// Creates the native window of `fenetre` (not shown) when the window manager
// answers such requests; QWidget::move() then places the inner area.
std::optional<QMargins> CadrePrevu(QWidget* fenetre);

}  // namespace kalvix
