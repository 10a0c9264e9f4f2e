#pragma once
// Qt's own texts (standard buttons, the edit boxes' menu) in French, whatever
// the desktop's language.

namespace kalvix {

// Loads Qt's French catalogue (qtbase_fr, Debian package
// qt6-translations-l10n) into the running application. False when it is not
// installed: Qt's own texts then stay in English.
bool ChargerTraductionsQt();

}  // namespace kalvix
