#pragma once
// Temporary files of file replacements. A save writes its new bytes to a new
// file beside its target and renames it over the target; a program killed on
// the way (or a machine stopped) leaves that file behind, for ever unless
// someone removes it. Each writer holds a lock (flock) on its temporary file
// from its creation until it has been renamed or removed, so a later save can
// tell a leftover, which nobody holds, from the file of a save under way in
// another process at the same moment, and remove only the leftovers.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace kalvix {

// Creates a new file (O_EXCL) under the name `nommer` gives, with the rights
// `droits` less the umask, and locks it. The lock lasts while a descriptor
// of it (or a duplicate) stays open. A name already taken, or one whose file
// a cleaner removed between its creation and its lock, gets another try with
// the next name. Returns the descriptor, open for writing, and sets `nom`;
// -1 with errno set when no file could be made.
int CreerTemporaireVerrouille(const std::function<std::filesystem::path()>& nommer, mode_t droits,
                              std::filesystem::path& nom);

// Removes from `dossier` the regular files whose name `estTemporaire` accepts
// and that no process holds locked: leftovers of interrupted writes. Never
// follows a link, opens nothing but a regular file (a FIFO would block),
// never waits for a lock, and gives up quietly on what it cannot remove.
void RetirerTemporairesPerimes(const std::filesystem::path& dossier,
                               const std::function<bool(std::string_view)>& estTemporaire);

}  // namespace kalvix
