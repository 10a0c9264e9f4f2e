#include "generator/GenererFichiers.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "config/EcritureComplete.h"
#include "config/TemporairesPerimes.h"
#include "generator/Assembleur.h"
#include "generator/DonneesTextes.h"
#include "generator/Prologue.h"
#include "generator/RoutinePretxt.h"
#include "generator/RoutinesAffichage.h"
#include "generator/TableCaracteres.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// Size of the file for an empty scrolling message, rounded up, and the most
// an encoder line takes ("\r\n        RETLW   CarZmin ").
constexpr std::size_t kTailleFixeEstimee = 48 * 1024;
constexpr std::size_t kTailleLigneMessage = 26;

// Kalvix.ASM is written under "<name>.kalvix-<process id>.tmp" first.
constexpr std::string_view kDebutTemporaire = ".kalvix-";
constexpr std::string_view kFinTemporaire = ".tmp";

// Whether `nom` is that of a temporary source for the target named `cible`.
bool EstTemporaireDe(std::string_view nom, std::string_view cible) {
    if (!nom.starts_with(cible)) return false;
    nom.remove_prefix(cible.size());
    if (!nom.starts_with(kDebutTemporaire) || !nom.ends_with(kFinTemporaire)) return false;
    nom.remove_prefix(kDebutTemporaire.size());
    nom.remove_suffix(kFinTemporaire.size());
    return !nom.empty() &&
           std::all_of(nom.begin(), nom.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Writes all the bytes to a new file beside `cible` and renames it over
// `cible`; false (and nothing left behind) if any step failed, so that a full
// disk never passes for a complete source. `droits`: those of the source it
// replaces, kept as the user set them; without one, the usual rights less
// the umask. The leftovers of generations killed on the way go first.
bool EcrireEtRemplacer(const std::filesystem::path& cible, std::string_view octets,
                       std::optional<mode_t> droits) {
    const std::filesystem::path dossier =
        cible.has_parent_path() ? cible.parent_path() : std::filesystem::path(".");
    RetirerTemporairesPerimes(dossier,
                              [nomCible = cible.filename().string()](std::string_view nom) {
                                  return EstTemporaireDe(nom, nomCible);
                              });
    std::filesystem::path temporaire;
    const int descripteur = CreerTemporaireVerrouille(
        [&] {
            std::filesystem::path nom = cible;
            nom += std::string(kDebutTemporaire) + std::to_string(getpid()) +
                   std::string(kFinTemporaire);
            return nom;
        },
        0666, temporaire);
    if (descripteur < 0) return false;
    if (droits) fchmod(descripteur, *droits);
    bool ok = EcrireTout(descripteur, octets);
    // A duplicate keeps the lock until the rename: a generation starting in
    // another process meanwhile must not take the finished source for a
    // leftover and remove it.
    const int verrou = fcntl(descripteur, F_DUPFD_CLOEXEC, 0);
    ok = (close(descripteur) == 0) && ok;
    ok = ok && rename(temporaire.c_str(), cible.c_str()) == 0;
    if (!ok) unlink(temporaire.c_str());
    if (verrou >= 0) close(verrou);
    return ok;
}

// Replaces the source file. The new source is written whole beside the old
// one and only then renamed over it, so a write that fails after the open
// (disk full, quota) leaves the previous source as it was, or no source when
// there was none: no truncated firmware remains for the assembler or the
// user to pick up. Only a regular file is ever opened: a FIFO, a socket or a
// device named Kalvix.ASM (or a link to one) is refused at once, without
// blocking. A symbolic link to a regular file is written through: the file
// it points to is replaced, the link stays.
bool RemplacerSource(const std::filesystem::path& chemin, const std::string& source) {
    struct stat etat {};
    std::filesystem::path cible = chemin;
    std::optional<mode_t> droits;
    if (stat(chemin.c_str(), &etat) == 0) {
        if (!S_ISREG(etat.st_mode)) return false;
        // The old source must be writable, as the user set it: a read-only
        // file is left alone. O_NONBLOCK: nothing here may wait.
        const int essai = open(chemin.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (essai < 0) return false;
        const bool reguliere = fstat(essai, &etat) == 0 && S_ISREG(etat.st_mode);
        close(essai);
        if (!reguliere) return false;
        droits = etat.st_mode & 07777;
        std::error_code erreur;
        cible = std::filesystem::canonical(chemin, erreur);
        if (erreur) return false;
    } else if (errno != ENOENT) {
        return false;
    } else if (std::error_code erreur; std::filesystem::is_symlink(chemin, erreur)) {
        // A link to a file yet to be made: the source is created there.
        const std::filesystem::path vise = std::filesystem::read_symlink(chemin, erreur);
        if (erreur) return false;
        cible = vise.is_absolute() ? vise : chemin.parent_path() / vise;
    }

    return EcrireEtRemplacer(cible, source, droits);
}

}  // namespace

std::string GenererSource(const ParametresOsd& parametres) {
    std::string source;
    std::size_t lignesMessages = parametres.messageDefilant.size() + 1;
    lignesMessages += kNombreMessagesCourts * kEntreesMessageCourt;
    source.reserve(kTailleFixeEstimee + lignesMessages * kTailleLigneMessage);

    SortieAsm sortie(&source);
    EcrirePrologue(sortie);
    EcrireTableCaracteres(sortie, parametres.police);
    EcrireRoutinesAffichage(sortie, parametres.posVert, parametres.hauteur, parametres.posHor);
    EcrirePretxt(sortie, parametres.vitesseDef);
    EcrireDonneesTextes(sortie, parametres);
    return source;
}

ResultatGeneration GenererFichiers(const ParametresOsd& parametres, BoiteMessage& boite,
                                   InterpreteurCommandes& interpreteur,
                                   const std::filesystem::path& dossier) {
    std::string source;
    try {
        source = GenererSource(parametres);
    } catch (const ErreurPolice& erreur) {
        boite.Afficher(erreur.what(), Texte(Message::LegendeSourceNonCreee),
                       IconeBoite::Avertissement);
        return ResultatGeneration::EchecEcriture;
    }
    if (!RemplacerSource(dossier / kNomSource, source)) {
        boite.Afficher(Texte(Message::SourceNonCreee), Texte(Message::LegendeSourceNonCreee),
                       IconeBoite::Avertissement);
        return ResultatGeneration::EchecEcriture;
    }
    return AssemblerSource(boite, interpreteur, dossier);
}

}  // namespace kalvix
