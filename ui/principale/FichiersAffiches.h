#pragma once
// How the main window names configuration files: in its title (the current
// file and its mark of changes) and in the recent files' menu.

#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

class QMenu;

namespace kalvix {

// A file's name as the desktop shows it (its bytes in the locale's encoding).
QString NomAffiche(const std::filesystem::path& fichier);

// `titre`, then the file's name and " *" when `modifie`; without a file, `titre`.
QString TitreAvecFichier(const QString& titre, const std::filesystem::path& fichier, bool modifie);

// One numbered entry per file ("&1  club.kalvix"), each opening its file
// through `ouvrir`; a file gone since is greyed, and the menu is greyed
// when there is none.
void RemplirMenuRecentes(QMenu* menu, const std::vector<std::filesystem::path>& fichiers,
                         const std::function<void(const std::filesystem::path&)>& ouvrir);

}  // namespace kalvix
