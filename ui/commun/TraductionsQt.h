#pragma once
// The window's words in the program's language. In French, the texts of the
// code as they are, and Qt's own texts (standard buttons, the edit boxes'
// menu) in French, whatever the desktop's language. In English, the window's
// English (embedded kalvix_en.qm) and Qt's own texts as Qt writes them.

#include "langue/Langue.h"

namespace kalvix {

// Installs the translations of `langue` into the running application, in
// place of those a previous call installed (widgets made afterwards speak
// it). False when one is missing: in French, Qt's catalogue qtbase_fr
// (Debian package qt6-translations-l10n) not installed, Qt's own texts then
// stay in English.
bool ChargerTraductions(Langue langue);

}  // namespace kalvix
