#include "config/EcrivainFichier.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "config/CheminLisible.h"
#include "config/EcritureComplete.h"
#include "config/TemporairesPerimes.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

std::error_code ErreurSysteme() { return {errno, std::generic_category()}; }

// Hexadecimal digits in the name of a temporary file.
constexpr std::size_t kChiffresNom = 12;

// The file a replacement must land on: a symbolic link is followed (as an
// editor writing through it would), so the link itself stays a link.
std::filesystem::path CibleReelle(const std::filesystem::path& cible) {
    std::error_code erreur;
    if (!std::filesystem::is_symlink(cible, erreur)) return cible;
    const std::filesystem::path reelle = std::filesystem::weakly_canonical(cible, erreur);
    return erreur ? cible : reelle;
}

// Whether `nom` is that of a temporary file of this writer for the target
// named `cible`: "<cible>.<12 lowercase hexadecimal digits>.tmp".
bool EstTemporaireDe(std::string_view nom, std::string_view cible) {
    constexpr std::string_view kFin = ".tmp";
    if (nom.size() != cible.size() + 1 + kChiffresNom + kFin.size() || !nom.starts_with(cible) ||
        nom[cible.size()] != '.' || !nom.ends_with(kFin))
        return false;
    for (const char c : nom.substr(cible.size() + 1, kChiffresNom)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Creates a new file beside `cible` under a name that no other save running
// at the same time picks (O_EXCL), locked as long as it is in use; returns
// its descriptor and name.
int CreerTemporaire(const std::filesystem::path& cible, std::filesystem::path& nom) {
    static std::mt19937_64 generateur{std::random_device{}()};
    constexpr char kChiffres[] = "0123456789abcdef";
    // Permissions of the file it replaces, else the usual ones less the umask.
    mode_t droits = 0666;
    struct stat etat {};
    const bool remplace = stat(cible.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
    if (remplace) droits = etat.st_mode & 07777;
    const int descripteur = CreerTemporaireVerrouille(
        [&] {
            std::string suffixe = ".";
            auto tirage = generateur();
            for (std::size_t i = 0; i < kChiffresNom; ++i, tirage >>= 4)
                suffixe += kChiffres[tirage & 0x0F];
            std::filesystem::path temporaire = cible;
            temporaire += suffixe + ".tmp";
            return temporaire;
        },
        droits, nom);
    if (descripteur >= 0 && remplace) fchmod(descripteur, droits);
    return descripteur;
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
    const std::filesystem::path dossier =
        cible.has_parent_path() ? cible.parent_path() : std::filesystem::path(".");
    // What earlier saves of this file, killed on the way, left behind.
    RetirerTemporairesPerimes(dossier,
                              [nomCible = cible.filename().string()](std::string_view nom) {
                                  return EstTemporaireDe(nom, nomCible);
                              });
    std::filesystem::path temporaire = cible;
    int descripteur = -1;
    int verrou = -1;
    bool cree = false;
    auto echec = [&](Message quoi, std::error_code code) {
        return ErreurEcritureFichier(Texte(quoi, {CheminLisible(temporaire), MessageSysteme(code)}),
                                     code);
    };
    try {
        etape(Etape::Ouverture);
        descripteur = CreerTemporaire(cible, temporaire);
        if (descripteur < 0) throw echec(Message::CreationFichierImpossible, ErreurSysteme());
        cree = true;
        const std::size_t moitie = octets.size() / 2;
        etape(Etape::PremiereMoitie);
        if (!EcrireTout(descripteur, octets.substr(0, moitie)))
            throw echec(Message::EcritureFichierImpossible, ErreurSysteme());
        etape(Etape::SecondeMoitie);
        if (!EcrireTout(descripteur, octets.substr(moitie)))
            throw echec(Message::EcritureFichierImpossible, ErreurSysteme());
        etape(Etape::Vidage);
        if (fsync(descripteur) != 0)
            throw echec(Message::EcritureDisqueImpossible, ErreurSysteme());
        etape(Etape::Fermeture);
        // A duplicate keeps the lock until the rename: a save starting in
        // another process meanwhile must not take the finished file for a
        // leftover and remove it.
        verrou = fcntl(descripteur, F_DUPFD_CLOEXEC, 0);
        const int fermeture = close(descripteur);
        descripteur = -1;
        if (fermeture != 0) throw echec(Message::FermetureFichierImpossible, ErreurSysteme());
        etape(Etape::Remplacement);
        if (rename(temporaire.c_str(), cible.c_str()) != 0) {
            const std::error_code code = ErreurSysteme();
            const std::string pourquoi = MessageSysteme(code);
            throw ErreurEcritureFichier(
                Texte(Message::RemplacementFichierImpossible,
                      {CheminLisible(cible), pourquoi, CheminLisible(temporaire), pourquoi}),
                code);
        }
        cree = false;
        if (verrou >= 0) close(verrou);
        verrou = -1;
        // The rename itself reaches the disk with its folder.
        const int repertoire = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (repertoire >= 0) {
            fsync(repertoire);
            close(repertoire);
        }
        etape(Etape::Termine);
    } catch (...) {
        // Removed while still locked: a cleaner never sees it unlocked.
        if (cree) unlink(temporaire.c_str());
        if (descripteur >= 0) close(descripteur);
        if (verrou >= 0) close(verrou);
        throw;
    }
}

}  // namespace kalvix
