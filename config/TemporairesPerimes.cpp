#include "config/TemporairesPerimes.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace kalvix {

namespace {

bool MemeFichier(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes `nom` from the folder `repertoire` if it is a regular file that
// nobody holds locked, and still the same file once locked.
void RetirerSiPerime(int repertoire, const std::string& nom) {
    struct stat etat {};
    if (fstatat(repertoire, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(etat.st_mode))
        return;
    // It may have been swapped for a FIFO or a link since: O_NONBLOCK and
    // O_NOFOLLOW keep the open from waiting or going elsewhere.
    const int descripteur =
        openat(repertoire, nom.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descripteur < 0) return;
    struct stat ouvert {};
    if (fstat(descripteur, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
        flock(descripteur, LOCK_EX | LOCK_NB) == 0) {
        // Locked: its writer is gone. The name must still be that file: a
        // writer that has just made it anew under the same name (after
        // another cleaner removed the first) keeps it.
        struct stat maintenant {};
        if (fstatat(repertoire, nom.c_str(), &maintenant, AT_SYMLINK_NOFOLLOW) == 0 &&
            MemeFichier(maintenant, ouvert))
            unlinkat(repertoire, nom.c_str(), 0);
    }
    // Closing lets the lock go, after the name is gone.
    close(descripteur);
}

}  // namespace

int CreerTemporaireVerrouille(const std::function<std::filesystem::path()>& nommer, mode_t droits,
                              std::filesystem::path& nom) {
    for (int essai = 0; essai < 100; ++essai) {
        nom = nommer();
        const int descripteur = open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
        if (descripteur < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // A cleaner may hold it for an instant, before it is locked here:
        // wait for it. On a file system without locks the file goes
        // unlocked, and cleaners there, unable to lock it, leave it alone.
        while (flock(descripteur, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Locked: nobody removes it any more, but a cleaner may have done so
        // before the lock. The name must still be this very file.
        struct stat ouvert {};
        struct stat nomme {};
        if (fstat(descripteur, &ouvert) == 0 && lstat(nom.c_str(), &nomme) == 0 &&
            MemeFichier(ouvert, nomme))
            return descripteur;
        close(descripteur);
    }
    errno = EEXIST;
    return -1;
}

void RetirerTemporairesPerimes(const std::filesystem::path& dossier,
                               const std::function<bool(std::string_view)>& estTemporaire) {
    const std::filesystem::path ici = dossier.empty() ? std::filesystem::path(".") : dossier;
    const int repertoire = open(ici.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (repertoire < 0) return;
    DIR* flux = fdopendir(repertoire);
    if (flux == nullptr) {
        close(repertoire);
        return;
    }
    // The names first: a folder changed while it is read may skip or
    // repeat entries.
    std::vector<std::string> noms;
    while (const dirent* entree = readdir(flux)) {
        if (estTemporaire(entree->d_name)) noms.emplace_back(entree->d_name);
    }
    for (const std::string& nom : noms) RetirerSiPerime(dirfd(flux), nom);
    closedir(flux);
}

}  // namespace kalvix
