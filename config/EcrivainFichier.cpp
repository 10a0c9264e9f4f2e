#include "config/EcrivainFichier.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <system_error>

#include "config/CheminLisible.h"
#include "config/EcritureComplete.h"

namespace kalvix {

namespace {

std::error_code ErreurSysteme() { return {errno, std::generic_category()}; }

// The file a replacement must land on: a symbolic link is followed (as an
// editor writing through it would), so the link itself stays a link.
std::filesystem::path CibleReelle(const std::filesystem::path& cible) {
    std::error_code erreur;
    if (!std::filesystem::is_symlink(cible, erreur)) return cible;
    const std::filesystem::path reelle = std::filesystem::weakly_canonical(cible, erreur);
    return erreur ? cible : reelle;
}

// Creates a new file beside `cible` under a name that no other save running
// at the same time picks (O_EXCL); returns its descriptor and name.
int CreerTemporaire(const std::filesystem::path& cible, std::filesystem::path& nom) {
    static std::mt19937_64 generateur{std::random_device{}()};
    constexpr char kChiffres[] = "0123456789abcdef";
    // Permissions of the file it replaces, else the usual ones less the umask.
    mode_t droits = 0666;
    struct stat etat {};
    const bool remplace = stat(cible.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
    if (remplace) droits = etat.st_mode & 07777;
    for (int essai = 0; essai < 100; ++essai) {
        std::string suffixe = ".";
        auto tirage = generateur();
        for (int i = 0; i < 12; ++i, tirage >>= 4) suffixe += kChiffres[tirage & 0x0F];
        nom = cible;
        nom += suffixe + ".tmp";
        const int descripteur = open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, droits);
        if (descripteur >= 0) {
            if (remplace) fchmod(descripteur, droits);
            return descripteur;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

EcrivainFichierStandard::EcrivainFichierStandard(Observateur avantEtape)
    : avantEtape_(std::move(avantEtape)) {}

void EcrivainFichierStandard::RemplacerFichier(const std::filesystem::path& cibleDonnee,
                                               std::string_view octets) {
    auto etape = [this](Etape e) {
        if (avantEtape_) avantEtape_(e);
    };
    const std::filesystem::path cible = CibleReelle(cibleDonnee);
    std::filesystem::path temporaire = cible;
    int descripteur = -1;
    bool cree = false;
    auto echec = [&](const std::string& quoi, std::error_code code) {
        return ErreurEcritureFichier(
            quoi + " '" + CheminLisible(temporaire) + "' (" + MessageSysteme(code) + ")", code);
    };
    try {
        etape(Etape::Ouverture);
        descripteur = CreerTemporaire(cible, temporaire);
        if (descripteur < 0)
            throw echec(
                "cr\xE9"
                "ation impossible du fichier",
                ErreurSysteme());
        cree = true;
        const std::size_t moitie = octets.size() / 2;
        etape(Etape::PremiereMoitie);
        if (!EcrireTout(descripteur, octets.substr(0, moitie)))
            throw echec(
                "\xE9"
                "criture impossible dans le fichier",
                ErreurSysteme());
        etape(Etape::SecondeMoitie);
        if (!EcrireTout(descripteur, octets.substr(moitie)))
            throw echec(
                "\xE9"
                "criture impossible dans le fichier",
                ErreurSysteme());
        etape(Etape::Vidage);
        if (fsync(descripteur) != 0)
            throw echec(
                "\xE9"
                "criture sur le disque impossible du fichier",
                ErreurSysteme());
        etape(Etape::Fermeture);
        const int fermeture = close(descripteur);
        descripteur = -1;
        if (fermeture != 0) throw echec("fermeture impossible du fichier", ErreurSysteme());
        etape(Etape::Remplacement);
        if (rename(temporaire.c_str(), cible.c_str()) != 0) {
            const std::error_code code = ErreurSysteme();
            throw echec("remplacement impossible de '" + CheminLisible(cible) + "' (" +
                            MessageSysteme(code) + ") par le fichier",
                        code);
        }
        cree = false;
        // The rename itself reaches the disk with its folder.
        const std::filesystem::path dossier =
            cible.has_parent_path() ? cible.parent_path() : std::filesystem::path(".");
        const int repertoire = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (repertoire >= 0) {
            fsync(repertoire);
            close(repertoire);
        }
        etape(Etape::Termine);
    } catch (...) {
        if (descripteur >= 0) close(descripteur);
        if (cree) unlink(temporaire.c_str());
        throw;
    }
}

}  // namespace kalvix
