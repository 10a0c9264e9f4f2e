#include "ui/Aide.h"

namespace kalvix {

void OuvrirAide(QWidget*) {}

}  // namespace kalvix
