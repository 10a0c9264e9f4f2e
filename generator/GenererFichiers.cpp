#include "generator/GenererFichiers.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "config/EcritureComplete.h"
#include "generator/Assembleur.h"
#include "generator/DonneesTextes.h"
#include "generator/Prologue.h"
#include "generator/RoutinePretxt.h"
#include "generator/RoutinesAffichage.h"
#include "generator/TableCaracteres.h"

namespace kalvix {

namespace {

// Size of the file for an empty scrolling message, rounded up, and the most
// an encoder line takes ("\r\n        RETLW   CarZmin ").
constexpr std::size_t kTailleFixeEstimee = 48 * 1024;
constexpr std::size_t kTailleLigneMessage = 26;

constexpr const char* kTexteEchec =
    "Impossible de cr\xE9"
    "er le fichier ASM ; disque plein ou verrouill\xE9 ?";
constexpr const char* kLegendeEchec =
    " Erreur de cr\xE9"
    "ation du fichier ASM :";

// Writes all the bytes to a new file `temporaire` and closes it; false (and
// nothing left behind) if any step failed, so that a full disk never passes
// for a complete source. `droits`: those of the source it replaces, kept as
// the user set them; without one, the usual rights less the umask.
bool EcrireNouveau(const std::filesystem::path& temporaire, std::string_view octets,
                   std::optional<mode_t> droits) {
    const int descripteur = open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descripteur < 0) return false;
    if (droits) fchmod(descripteur, *droits);
    bool ok = EcrireTout(descripteur, octets);
    ok = (close(descripteur) == 0) && ok;
    if (!ok) unlink(temporaire.c_str());
    return ok;
}

// A name beside `cible` for the new source, while it is being written.
std::filesystem::path NomTemporaire(const std::filesystem::path& cible) {
    std::filesystem::path nom = cible;
    nom += ".kalvix-" + std::to_string(getpid()) + ".tmp";
    return nom;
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

    const std::filesystem::path temporaire = NomTemporaire(cible);
    if (!EcrireNouveau(temporaire, source, droits)) return false;
    if (rename(temporaire.c_str(), cible.c_str()) != 0) {
        unlink(temporaire.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string GenererSource(const ParametresOsd& parametres) {
    std::string source;
    std::size_t lignesMessages = parametres.messageDefilant.size() + 1;
    lignesMessages += kNombreMessagesCourts * kEntreesMessageCourt;
    source.reserve(kTailleFixeEstimee + lignesMessages * kTailleLigneMessage);

    SortieAsm sortie(&source);
    EcrirePrologue(sortie);
    EcrireTableCaracteres(sortie);
    EcrireRoutinesAffichage(sortie, parametres.posVert, parametres.hauteur, parametres.posHor);
    EcrirePretxt(sortie, parametres.vitesseDef);
    EcrireDonneesTextes(sortie, parametres);
    return source;
}

ResultatGeneration GenererFichiers(const ParametresOsd& parametres, BoiteMessage& boite,
                                   InterpreteurCommandes& interpreteur,
                                   const std::filesystem::path& dossier) {
    const std::string source = GenererSource(parametres);
    if (!RemplacerSource(dossier / kNomSource, source)) {
        boite.Afficher(kTexteEchec, kLegendeEchec, IconeBoite::Avertissement);
        return ResultatGeneration::EchecEcriture;
    }
    return AssemblerSource(boite, interpreteur, dossier);
}

}  // namespace kalvix
