/*
 * Turns the bytes of a configuration file into a parameter record and back. On the way in,
 * LireOctetsConfiguration fetches a bounded number of bytes, then ChargerConfiguration parses
 * them, gathers the faults of lines and values, and only when there are none runs the settings
 * loader over a store held in memory. On the way out, OctetsConfiguration merges the record into
 * the earlier bytes and EnregistrerConfiguration passes the result to the writer. LireSurDisque
 * and DiffereDe serve the check before a write: they report states instead of throwing for a file
 * that cannot be read.
 */
#include "config/FichierConfiguration.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "config/CheminLisible.h"
#include "config/FichierValeurs.h"
#include "config/FusionValeurs.h"
#include "config/LectureBornee.h"
#include "config/MagasinFichiers.h"
#include "config/MagasinValeurs.h"
#include "config/StockageParametres.h"
#include "config/TexteLisible.h"
#include "config/ValeursParametres.h"
#include "langue/Catalogue.h"
#include "police/TextePolice.h"

namespace kalvix {

namespace {

// So many faults fit in an error box; the rest is counted.
constexpr std::size_t kAnomaliesMontrees = 5;

// "File 'name': fault", in the program's language.
std::string DefautFichier(const std::filesystem::path& fichier, const std::string& defaut) {
    return Texte(Message::FichierDefaut, {CheminLisible(fichier), defaut});
}

std::string TropVolumineux(const std::filesystem::path& fichier, std::uintmax_t taille) {
    return DefautFichier(fichier,
                         Texte(Message::TropGrandPourConfiguration,
                               {std::to_string(taille), std::to_string(kTailleMaxFichierValeurs)}));
}

// The values file's words, as a configuration file's reader knows it.
std::string PourConfiguration(std::string message) {
    // Both names come from the catalogue, so the swap works in the program's language. Only the
    // first occurrence is replaced, and a message without it passes unchanged.
    const std::string valeurs = Texte(Message::GenreFichierValeurs);
    if (const auto place = message.find(valeurs); place != std::string::npos)
        message.replace(place, valeurs.size(), Texte(Message::GenreFichierConfiguration));
    return message;
}

struct Defaut {
    std::size_t ligne;  // 0: the whole file
    std::string message;
};

// The values a configuration sets, with their kinds ("Auteur" sets nothing;
// the origin is accepted and ignored).
struct ValeurAttendue {
    const char* nom;
    bool entier;
};
// ChargerConfiguration checks kinds against this table and takes a match as proof that the file
// holds a parameter. A name missing here is not refused, but its kind goes unchecked and it does
// not count as a parameter. The font is handled apart, since its text must also be parsed.
constexpr ValeurAttendue kValeursAttendues[] = {
    {"X_origine", true},          {"Y_origine", true},
    {"Position_verticale", true}, {"Position_horizontale", true},
    {"Hauteur_lettres", true},    {"Vitesse_defilement", true},
    {"Choix_message", true},      {"Message_defilant", false},
    {"Message_1", false},         {"Message_2", false},
    {"Message_3", false},         {"Message_4", false},
    {"Message_5", false},         {"Message_6", false},
};

std::string Rapport(const std::filesystem::path& fichier, std::vector<Defaut> defauts) {
    std::stable_sort(defauts.begin(), defauts.end(),
                     [](const Defaut& a, const Defaut& b) { return a.ligne < b.ligne; });
    std::string texte;
    for (std::size_t i = 0; i < defauts.size() && i < kAnomaliesMontrees; ++i) {
        if (i > 0) texte += '\n';
        texte += defauts[i].ligne > 0
                     ? Texte(Message::FichierLigneDefaut,
                             {CheminLisible(fichier), std::to_string(defauts[i].ligne),
                              defauts[i].message})
                     : DefautFichier(fichier, defauts[i].message);
    }
    // With 7 faults, 5 are shown and the last line counts the other 2.
    if (defauts.size() > kAnomaliesMontrees)
        texte += "\n" + Texte(Message::AutresAnomalies,
                              {std::to_string(defauts.size() - kAnomaliesMontrees)});
    return texte;
}

}  // namespace

std::string LireOctetsConfiguration(const std::filesystem::path& fichier) {
    LectureBornee lecture = LireFichierBorne(fichier, kTailleMaxFichierValeurs);
    switch (lecture.etat) {
        case LectureBornee::Etat::Lu:
            break;
        case LectureBornee::Etat::Absent:
            throw ErreurConfiguration(DefautFichier(
                fichier, Texte(Message::OuvertureImpossible, {MessageSysteme(lecture.erreur)})));
        case LectureBornee::Etat::PasOrdinaire:
            throw ErreurConfiguration(
                DefautFichier(fichier, Texte(Message::PasUnFichierOrdinaire)));
        case LectureBornee::Etat::TropGrand:
            throw ErreurConfiguration(TropVolumineux(fichier, lecture.taille));
        case LectureBornee::Etat::Illisible:
            throw ErreurConfiguration(DefautFichier(
                fichier, Texte(Message::LectureImpossibleCar, {MessageSysteme(lecture.erreur)})));
    }
    // The move is needed: a member of a local is not moved implicitly by a return, and the whole
    // file would be copied.
    return std::move(lecture.octets);
}

void ChargerConfiguration(std::string_view octets, const std::filesystem::path& fichier,
                          ParametresOsd& parametres, int32_t largeurEcran, int32_t hauteurEcran) {
    ContenuFichierValeurs contenu = LireFichierValeurs(octets);

    std::vector<Defaut> defauts;
    // A wrong first line is the file's own fault: it is reported on line 1.
    const bool enteteRefusee = contenu.valeurs.empty() && contenu.anomalies.size() == 1 &&
                               contenu.anomalies[0].ligne == 0 && !octets.empty();
    for (const AnomalieFichier& anomalie : contenu.anomalies)
        defauts.push_back(
            {enteteRefusee ? 1 : anomalie.ligne, PourConfiguration(anomalie.message)});

    bool unParametre = false;
    for (std::size_t i = 0; i < contenu.valeurs.size(); ++i) {
        const ValeurStockee& valeur = contenu.valeurs[i];
        for (const ValeurAttendue& attendue : kValeursAttendues) {
            if (valeur.nom != attendue.nom) continue;
            unParametre = true;
            // One comparison catches both mistakes, a text where an integer is due and the
            // reverse. Ranges are not checked here; they are left to ChargerParametres.
            if (std::holds_alternative<int32_t>(valeur.donnee) != attendue.entier) {
                defauts.push_back(
                    {contenu.lignes[i],
                     Texte(attendue.entier ? Message::DoitEtreEntier : Message::DoitEtreTexte,
                           {valeur.nom})});
            }
        }
        // The board's font, written only when it is not the built-in one.
        if (valeur.nom == kNomValeurPolice) {
            unParametre = true;
            const auto* texte = std::get_if<std::string>(&valeur.donnee);
            // Preset for the wrong kind: when the value is no text, the test below stops before
            // LirePoliceQuiTient is called and this message is the one reported.
            std::string defaut = Texte(Message::ChaineAttendueEntierTrouve);
            if (texte == nullptr || !LirePoliceQuiTient(*texte, defaut))
                defauts.push_back(
                    {contenu.lignes[i], Texte(Message::ValeurDefaut, {kNomValeurPolice, defaut})});
        }
    }
    // Said only when nothing else is wrong: a damaged file may have lost its parameters to the
    // faults already listed.
    if (defauts.empty() && !unParametre) defauts.push_back({0, Texte(Message::AucunParametre)});
    if (!defauts.empty()) throw ErreurConfiguration(Rapport(fichier, std::move(defauts)));

    // The very load of the stored settings, on the file's values. A
    // configuration is not a window's place: an origin (written by older
    // versions) is read and left aside.
    MagasinValeurs magasin(std::move(contenu.valeurs));
    // The load works on a copy, so a throw halfway leaves the caller's record whole. Starting from
    // the caller's values also supplies those the file does not set.
    ParametresOsd resultat = parametres;
    try {
        ChargerParametres(magasin, resultat, largeurEcran, hauteurEcran);
    } catch (const ErreurMagasin& erreur) {
        throw ErreurConfiguration(DefautFichier(fichier, erreur.what()));
    }
    // Whatever origin the load took from the file is overwritten with the caller's, so opening a
    // configuration does not move the window.
    resultat.xOrigine = parametres.xOrigine;
    resultat.yOrigine = parametres.yOrigine;
    parametres = std::move(resultat);
}

ParametresOsd LireConfiguration(const std::filesystem::path& fichier, ParametresOsd depart,
                                int32_t largeurEcran, int32_t hauteurEcran) {
    // depart was taken by value, so the caller's own record does not change, whether the load
    // succeeds or throws.
    ChargerConfiguration(LireOctetsConfiguration(fichier), fichier, depart, largeurEcran,
                         hauteurEcran);
    return depart;
}

std::string OctetsConfiguration(const ParametresOsd& parametres, std::string_view existant) {
    std::vector<ValeurStockee> valeurs = ValeursParametres(parametres);
    // Taken out before the merge, the origin counts as a name the program does not write: a line
    // for it in existant stays as it was, and a new file gets none.
    std::erase_if(valeurs, [](const ValeurStockee& valeur) {
        return valeur.nom == "X_origine" || valeur.nom == "Y_origine";
    });
    // The font's value is the program's even when the built-in font leaves
    // it out.
    constexpr std::string_view kSiens[] = {kNomValeurPolice};
    return FusionnerValeurs(existant, valeurs, kSiens, "Configuration Kalvix");
}

std::string EnregistrerConfiguration(EcrivainFichier& ecrivain,
                                     const std::filesystem::path& fichier,
                                     const ParametresOsd& parametres, std::string_view existant) {
    // Kept in a variable because the caller gets back the exact bytes written, which DiffereDe can
    // later compare with the disk. Built outside the try, so only a failure of the writer is
    // reported as a failed save.
    std::string octets = OctetsConfiguration(parametres, existant);
    try {
        ecrivain.RemplacerFichier(fichier, octets);
    } catch (const std::exception& erreur) {
        throw ErreurConfiguration(
            DefautFichier(fichier, Texte(Message::EnregistrementImpossible, {erreur.what()})));
    }
    return octets;
}

// An unknown past differs from a known empty one: an empty file on disk gives true for nullopt but
// false for "". An unreadable file gives true even when connu is set, since its content cannot be
// compared.
bool FichierSurDisque::DiffereDe(const std::optional<std::string>& connu) const {
    switch (etat) {
        case Etat::Absent:
        case Etat::PasOrdinaire:
            return false;
        case Etat::Lu:
            return !connu || octets != *connu;
        case Etat::Illisible:
            break;
    }
    return true;
}

FichierSurDisque LireSurDisque(const std::filesystem::path& fichier) {
    LectureBornee lecture = LireFichierBorne(fichier, kTailleMaxFichierValeurs);
    switch (lecture.etat) {
        case LectureBornee::Etat::Lu:
            return {FichierSurDisque::Etat::Lu, std::move(lecture.octets)};
        case LectureBornee::Etat::Absent:
            // Only this error proves that nothing is there. Any other, such as a folder that may
            // not be searched, ends as Illisible, so DiffereDe answers true instead of reporting
            // nothing to lose.
            if (lecture.erreur == std::errc::no_such_file_or_directory)
                return {FichierSurDisque::Etat::Absent, {}};
            break;
        case LectureBornee::Etat::PasOrdinaire:
            return {FichierSurDisque::Etat::PasOrdinaire, {}};
        case LectureBornee::Etat::TropGrand:
        case LectureBornee::Etat::Illisible:
            break;
    }
    return {FichierSurDisque::Etat::Illisible, {}};
}

}  // namespace kalvix
