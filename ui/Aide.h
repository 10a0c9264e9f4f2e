#pragma once

class QWidget;

namespace kalvix {

// Opens the help file "kalvix.hlp" at its contents page in the program's own
// help viewer, owned by `proprietaire`. When the file cannot be found, the
// viewer says so.
void OuvrirAide(QWidget* proprietaire);

}  // namespace kalvix
