/*
 * Reads and writes a font kept alone in a values file, as one text value named kNomValeurPolice.
 * LireFichierPolice takes bounded bytes from LireOctetsPolice, parses them and converts the first
 * value of that name; EnregistrerPolice sends the bytes of OctetsPolice through the writer. File
 * and content faults are thrown as ErreurConfiguration, naming the file and, when known, the line.
 */
#include "config/FichierPolice.h"

#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include "config/CheminLisible.h"
#include "config/FichierValeurs.h"
#include "config/LectureBornee.h"
#include "config/MagasinFichiers.h"
#include "langue/Catalogue.h"
#include "police/TextePolice.h"

namespace kalvix {

namespace {

// "File 'name', line n: fault"; without a line, the whole file's.
std::string DefautFichier(const std::filesystem::path& fichier, std::size_t ligne,
                          const std::string& defaut) {
    if (ligne == 0) return Texte(Message::FichierDefaut, {CheminLisible(fichier), defaut});
    return Texte(Message::FichierLigneDefaut,
                 {CheminLisible(fichier), std::to_string(ligne), defaut});
}

// The bytes of `fichier`: only a regular file, and only when it is no larger
// than a values file can be.
std::string LireOctetsPolice(const std::filesystem::path& fichier) {
    // The limit is the one for configuration files, since both share the values file form. Each
    // state but Lu throws, so the return below is reached only with a file read whole.
    LectureBornee lecture = LireFichierBorne(fichier, kTailleMaxFichierValeurs);
    switch (lecture.etat) {
        case LectureBornee::Etat::Lu:
            break;
        case LectureBornee::Etat::TropGrand:
            throw ErreurConfiguration(DefautFichier(
                fichier, 0,
                Texte(Message::TropGrandPourPolice,
                      {std::to_string(lecture.taille), std::to_string(kTailleMaxFichierValeurs)})));
        case LectureBornee::Etat::Absent:
            throw ErreurConfiguration(DefautFichier(
                fichier, 0, Texte(Message::OuvertureImpossible, {MessageSysteme(lecture.erreur)})));
        case LectureBornee::Etat::PasOrdinaire:
            throw ErreurConfiguration(
                DefautFichier(fichier, 0, Texte(Message::PasUnFichierOrdinaire)));
        case LectureBornee::Etat::Illisible:
            throw ErreurConfiguration(DefautFichier(
                fichier, 0,
                Texte(Message::LectureImpossibleCar, {MessageSysteme(lecture.erreur)})));
    }
    return std::move(lecture.octets);
}

}  // namespace

std::string OctetsPolice(const Police& police) {
    return EcrireFichierValeurs({{std::string(kNomValeurPolice), TextePolice(police)}},
                                "Police Kalvix");
}

Police LireFichierPolice(const std::filesystem::path& fichier) {
    // Kept for the whole function: refus and the texte pointer below both refer into it.
    const ContenuFichierValeurs contenu = LireFichierValeurs(LireOctetsPolice(fichier));
    for (std::size_t i = 0; i < contenu.valeurs.size(); ++i) {
        // Values of other names are skipped, not refused, so a configuration file that carries a
        // font can be read here too. The first match decides: the loop returns its font or throws,
        // and a later duplicate is not looked at.
        if (contenu.valeurs[i].nom != kNomValeurPolice) continue;
        auto refus = [&](const std::string& defaut) {
            return ErreurConfiguration(
                DefautFichier(fichier, contenu.lignes[i],
                              Texte(Message::ValeurDefaut, {kNomValeurPolice, defaut})));
        };
        const auto* texte = std::get_if<std::string>(&contenu.valeurs[i].donnee);
        if (texte == nullptr) throw refus(Texte(Message::ChaineAttendueEntierTrouve));
        std::string defaut;
        const std::optional<Police> police = LirePolice(*texte, defaut);
        if (!police) throw refus(defaut);
        // Anomalies on other lines are not consulted once the font reads well, unlike in
        // ChargerConfiguration, where one damaged line refuses the file.
        return *police;
    }
    if (contenu.anomalies.empty())
        throw ErreurConfiguration(DefautFichier(fichier, 0, Texte(Message::AucunePolice)));
    // With no font found but lines damaged, the font may have been on one of them, so the first
    // fault is reported rather than a plain absence of font.
    const AnomalieFichier& premiere = contenu.anomalies.front();
    throw ErreurConfiguration(DefautFichier(fichier, premiere.ligne, premiere.message));
}

void EnregistrerPolice(EcrivainFichier& ecrivain, const std::filesystem::path& fichier,
                       const Police& police) {
    try {
        // The file is replaced with the font alone: nothing is merged from an earlier one, so
        // comments or other values in it are lost. Building the bytes inside the try means a
        // failure there is also reported as a failed save.
        ecrivain.RemplacerFichier(fichier, OctetsPolice(police));
    } catch (const std::exception& erreur) {
        throw ErreurConfiguration(
            DefautFichier(fichier, 0, Texte(Message::EnregistrementImpossible, {erreur.what()})));
    }
}

}  // namespace kalvix
