#include "generator/Assembleur.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "config/CheminLisible.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// An existing file that is not a directory.
bool FichierExiste(const std::filesystem::path& chemin) {
    std::error_code erreur;
    const auto etat = std::filesystem::status(chemin, erreur);
    return !erreur && std::filesystem::exists(etat) && !std::filesystem::is_directory(etat);
}

// What tells one Kalvix.HEX from another: its date, its size and its bytes.
struct EmpreinteFichier {
    std::filesystem::file_time_type date;
    std::string contenu;
    bool operator==(const EmpreinteFichier&) const = default;
};

std::optional<EmpreinteFichier> Empreinte(const std::filesystem::path& chemin) {
    std::error_code erreur;
    EmpreinteFichier empreinte;
    empreinte.date = std::filesystem::last_write_time(chemin, erreur);
    if (erreur) return std::nullopt;
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return std::nullopt;
    empreinte.contenu.assign(std::istreambuf_iterator<char>(fichier),
                             std::istreambuf_iterator<char>());
    if (fichier.bad()) return std::nullopt;
    return empreinte;
}

// The folder as the user knows it: absolute, without "." or a trailing '/'.
std::filesystem::path Dossier(const std::filesystem::path& dossier) {
    std::error_code erreur;
    std::filesystem::path absolu = std::filesystem::absolute(dossier, erreur);
    if (erreur) return dossier;
    absolu = absolu.lexically_normal();
    if (!absolu.has_filename() && absolu.has_relative_path()) absolu = absolu.parent_path();
    return absolu;
}

}  // namespace

ResultatGeneration AssemblerSource(BoiteMessage& boite, InterpreteurCommandes& interpreteur,
                                   const std::filesystem::path& dossier) {
    if (!FichierExiste(dossier / kNomSource)) return ResultatGeneration::SourceAbsente;

    const std::filesystem::path hex = dossier / kNomHex;
    // When the old file stays (read-only, locked), remember what it was.
    std::optional<EmpreinteFichier> ancien;
    bool ancienInconnu = false;
    if (FichierExiste(hex)) {
        std::error_code erreur;
        std::filesystem::remove(hex, erreur);
        if (FichierExiste(hex)) {
            ancien = Empreinte(hex);
            ancienInconnu = !ancien.has_value();
        }
    }

    interpreteur.ExecuterEtAttendre(dossier, kNomScript);
    // A run stopped half-way may have left a HEX file half-written.
    if (interpreteur.Arrete()) return ResultatGeneration::Arrete;

    if (!FichierExiste(hex)) return ResultatGeneration::PasDeHex;
    if (ancienInconnu) return ResultatGeneration::PasDeHex;
    if (ancien && Empreinte(hex) == ancien) return ResultatGeneration::PasDeHex;

    // The box's own words, then the folder where the file is.
    const std::string texte =
        Texte(Message::SourceAssemblee) + "\n" +
        Texte(Message::DossierSourceAssemblee, {CheminLisible(Dossier(dossier))});
    boite.Afficher(texte, Texte(Message::LegendeSourceAssemblee), IconeBoite::Information);
    return ResultatGeneration::HexDisponible;
}

}  // namespace kalvix
