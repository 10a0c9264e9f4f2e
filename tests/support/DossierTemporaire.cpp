/*
 * Gives a test its own directory and byte-exact reading and writing of files. The constructor
 * creates the directory and keeps its path in `chemin_`; the destructor walks that tree to restore
 * rights, then deletes it. Errors during this cleanup are dropped, while the constructor and the
 * file helpers throw.
 */
#include "support/DossierTemporaire.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace kalvix::test {

DossierTemporaire::DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "kalvix-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `modele` then holds
    // the real name.
    if (mkdtemp(modele.data()) == nullptr)
        throw std::runtime_error("mkdtemp a echoue pour " + modele);
    chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code erreur;
    // A test may have taken rights away; give them back so everything goes.
    for (auto it = std::filesystem::recursive_directory_iterator(
             chemin_, std::filesystem::directory_options::skip_permission_denied, erreur);
         !erreur && it != std::filesystem::recursive_directory_iterator(); it.increment(erreur)) {
        // Links are skipped because changing permissions follows them and would alter a target
        // outside the tree.
        if (it->is_directory(erreur) && !it->is_symlink(erreur))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, erreur);
    }
    // The walk does not visit its starting directory, so that one is handled apart.
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, erreur);
    std::filesystem::remove_all(chemin_, erreur);
}

std::string LireFichier(const std::filesystem::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) throw std::runtime_error("lecture impossible : " + chemin.string());
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

void EcrireFichier(const std::filesystem::path& chemin, std::string_view octets) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // Closing flushes the buffer, so the check below also sees a late write failure.
    fichier.close();
    if (!fichier) throw std::runtime_error("ecriture impossible : " + chemin.string());
}

}  // namespace kalvix::test
