/*
 * Writes, reads and removes a backup copy: one values file that holds a configuration beside three
 * values of its own, namely a format version, a file path and a reference record nested as text.
 * Reading goes from the bounded read to the syntax, then the copy's own values, then the two
 * configurations, and the first defect ends it with a worded refusal. An absent file is not a
 * defect. The result receives its copy only when every step has passed.
 */
#include "config/CopieSecours.h"

#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "config/ChampsParametres.h"
#include "config/CheminLisible.h"
#include "config/FichierConfiguration.h"
#include "config/FichierValeurs.h"
#include "config/LectureBornee.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "config/ValeursParametres.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// These names share one flat list with the configuration's values and Trouver returns the first
// match, so none may be the name of a configuration value. Renaming one makes the copies already
// on disk unreadable.
constexpr const char* kValeurVersion = "Copie_secours";
constexpr const char* kValeurFichier = "Fichier";
constexpr const char* kValeurReference = "Reference";

// The configuration itself, and the reference as a string written with its
// quotes and line breaks escaped: twice a configuration at the most.
constexpr std::uintmax_t kTailleMaxCopieSecours = 4 * kTailleMaxFichierValeurs;

std::string DefautFichier(const std::filesystem::path& fichier, const std::string& defaut) {
    return Texte(Message::FichierDefaut, {CheminLisible(fichier), defaut});
}

// Nests two messages: the value's defect becomes the defect reported for the file.
std::string DefautValeur(const std::filesystem::path& fichier, const char* nom,
                         const std::string& defaut) {
    return DefautFichier(fichier, Texte(Message::ValeurDefaut, {nom, defaut}));
}

// The pointer leads into `contenu` and lasts no longer than it; null when no value has that name.
const ValeurStockee* Trouver(const ContenuFichierValeurs& contenu, std::string_view nom) {
    for (const ValeurStockee& valeur : contenu.valeurs)
        if (valeur.nom == nom) return &valeur;
    return nullptr;
}

// Why the file at `chemin` cannot be read as a copy; empty when it can.
std::string DefautLecture(const std::filesystem::path& chemin, const LectureBornee& lecture) {
    switch (lecture.etat) {
        case LectureBornee::Etat::Lu:
        case LectureBornee::Etat::Absent:
            return {};
        case LectureBornee::Etat::PasOrdinaire:
            return DefautFichier(chemin, Texte(Message::PasUnFichierOrdinaire));
        case LectureBornee::Etat::TropGrand:
            return DefautFichier(
                chemin, Texte(Message::TropGrandPourValeurs, {std::to_string(lecture.taille)}));
        case LectureBornee::Etat::Illisible:
            break;
    }
    return DefautFichier(chemin,
                         Texte(Message::LectureImpossibleCar, {MessageSysteme(lecture.erreur)}));
}

// The copy's own values, once the file is whole: an empty text when all is
// well, else what is wrong.
std::string LireValeursPropres(const std::filesystem::path& chemin,
                               const ContenuFichierValeurs& contenu, CopieSecours& copie,
                               std::string& reference) {
    // The version is checked before the rest, so that a copy in another format is refused for that
    // reason and not for a value it lacks.
    const ValeurStockee* version = Trouver(contenu, kValeurVersion);
    if (version == nullptr) return DefautValeur(chemin, kValeurVersion, Texte(Message::Absente));
    const auto* numero = std::get_if<int32_t>(&version->donnee);
    if (numero == nullptr)
        return DefautValeur(chemin, kValeurVersion, Texte(Message::EntierAttenduChaineTrouvee));
    if (*numero != kVersionCopieSecours)
        return DefautFichier(
            chemin, Texte(Message::VersionFormatInconnue,
                          {std::to_string(*numero), std::to_string(kVersionCopieSecours)}));
    // Both strings are checked here, so the Trouver and std::get calls after the loop meet neither
    // a null nor a wrong type.
    for (const char* nom : {kValeurFichier, kValeurReference}) {
        const ValeurStockee* valeur = Trouver(contenu, nom);
        if (valeur == nullptr) return DefautValeur(chemin, nom, Texte(Message::Absente));
        if (!std::holds_alternative<std::string>(valeur->donnee))
            return DefautValeur(chemin, nom, Texte(Message::ChaineAttendueEntierTrouve));
    }
    copie.fichier = std::get<std::string>(Trouver(contenu, kValeurFichier)->donnee);
    if (!copie.fichier.is_absolute())
        return DefautValeur(chemin, kValeurFichier, Texte(Message::NomAbsoluAttendu));
    reference = std::get<std::string>(Trouver(contenu, kValeurReference)->donnee);
    return {};
}

}  // namespace

// The copy lies in the folder the settings store gives to the Kalvix key. An empty path means the
// store gave no folder, and so there is no place for a copy.
std::filesystem::path FichierCopieSecours(const std::filesystem::path& racineMagasin) {
    const auto dossier = MagasinFichiers(racineMagasin).DossierCle(kCleKalvix);
    return dossier ? *dossier / kNomFichierCopieSecours : std::filesystem::path();
}

std::string OctetsCopieSecours(const CopieSecours& copie) {
    // The reference goes in as a whole configuration text inside one string, so its value names
    // cannot mix with those of `parametres`, which are added below as plain values.
    std::vector<ValeurStockee> valeurs = {
        {kValeurVersion, kVersionCopieSecours},
        {kValeurFichier, copie.fichier.string()},
        {kValeurReference, OctetsConfiguration(copie.reference)},
    };
    for (ValeurStockee& valeur : ValeursParametres(SansOrigine(copie.parametres))) {
        // SansOrigine only sets the origin to zero; the two values would still be listed, so they
        // are left out here.
        if (valeur.nom == "X_origine" || valeur.nom == "Y_origine") continue;
        valeurs.push_back(std::move(valeur));
    }
    return EcrireFichierValeurs(valeurs, "Copie de secours Kalvix");
}

void EcrireCopieSecours(EcrivainFichier& ecrivain, const std::filesystem::path& chemin,
                        const CopieSecours& copie) {
    // A folder that cannot be made shows at the write, which names the file.
    std::error_code erreur;
    std::filesystem::create_directories(chemin.parent_path(), erreur);
    ecrivain.RemplacerFichier(chemin, OctetsCopieSecours(copie));
}

LectureCopieSecours LireCopieSecours(const std::filesystem::path& chemin) {
    LectureCopieSecours resultat;
    // Moves `resultat` out to the caller, so a refusal must be returned at once and `resultat` not
    // used after it.
    const auto refus = [&resultat](std::string erreur) {
        resultat.etat = LectureCopieSecours::Etat::Refusee;
        resultat.erreur = std::move(erreur);
        return std::move(resultat);
    };
    LectureBornee lecture = LireFichierBorne(chemin, kTailleMaxCopieSecours);
    // A missing copy gives the result as it was built, with no message.
    if (lecture.etat == LectureBornee::Etat::Absent) return resultat;
    if (!lecture.Lu()) return refus(DefautLecture(chemin, lecture));

    const ContenuFichierValeurs contenu = LireFichierValeurs(lecture.octets);
    // A single anomaly refuses the whole copy, so a damaged file is not restored in part. Only the
    // first one is reported, and a line of 0 means there is no line number to show.
    if (!contenu.anomalies.empty()) {
        const AnomalieFichier& premiere = contenu.anomalies.front();
        return refus(
            premiere.ligne == 0
                ? DefautFichier(chemin, premiere.message)
                : Texte(Message::FichierLigneDefaut,
                        {CheminLisible(chemin), std::to_string(premiere.ligne), premiere.message}));
    }
    // Filled apart from `resultat`, so that a refusal in a later step does not hand back a
    // half-read copy.
    CopieSecours copie;
    std::string reference;
    if (std::string defaut = LireValeursPropres(chemin, contenu, copie, reference); !defaut.empty())
        return refus(std::move(defaut));
    // What either configuration does not hold takes its first-run value; a
    // copy holds no place on the screen, which plays no part.
    try {
        // The same bytes are read a second time, now as a configuration. The copy's own three
        // values are still among them, so this relies on the loader letting names it does not know
        // pass.
        ChargerConfiguration(lecture.octets, chemin, copie.parametres, 0, 0);
    } catch (const ErreurConfiguration& erreur) {
        return refus(erreur.what());
    }
    try {
        ChargerConfiguration(reference, chemin, copie.reference, 0, 0);
    } catch (const ErreurConfiguration& erreur) {
        // Names the reference value, to tell this defect from one in the configuration loaded just
        // before under the same path.
        return refus(DefautValeur(chemin, kValeurReference, erreur.what()));
    }
    // Set last: Lue promises that both configurations were loaded.
    resultat.etat = LectureCopieSecours::Etat::Lue;
    resultat.copie = std::move(copie);
    return resultat;
}

// std::filesystem::remove reports no error for a file that is not there, so true means that no
// copy is left, whether or not there was one.
bool SupprimerCopieSecours(const std::filesystem::path& chemin) {
    std::error_code erreur;
    std::filesystem::remove(chemin, erreur);
    return !erreur;
}

}  // namespace kalvix
