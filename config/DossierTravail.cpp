/*
 * Settles which folder the user works in, then makes it ready on disk. DossierKalvixUtilisateur
 * only computes a path from the two strings it is given and touches no disk;
 * PreparerDossierTravail creates the folder and seeds it with the example script from the data
 * folder, whose place DossierDonnees derives from the program's own.
 */
#include "config/DossierTravail.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "config/CheminLisible.h"
#include "langue/Catalogue.h"

#ifndef KALVIX_DONNEES_RELATIF
#define KALVIX_DONNEES_RELATIF "../share/kalvix"
#endif

namespace kalvix {

namespace {

constexpr const char* kNomScript = "asm.bat";

std::runtime_error Echec(Message quoi, const std::filesystem::path& chemin,
                         const std::error_code& erreur) {
    return std::runtime_error(Texte(quoi, {CheminLisible(chemin), MessageSysteme(erreur)}));
}

}  // namespace

std::filesystem::path DossierKalvixUtilisateur(const char* dossierChoisi,
                                               const char* dossierPersonnel) {
    const std::string_view choisi = dossierChoisi ? dossierChoisi : "";
    const std::string_view personnel = dossierPersonnel ? dossierPersonnel : "";
    const std::filesystem::path maison(personnel);
    if (!choisi.empty()) {
        const std::filesystem::path chemin(choisi);
        // With "/home/a" as home, "travail" gives "/home/a/travail" and "/srv/k" stays as it is.
        // Without a home a relative choice is returned unchanged, so it depends on the current
        // directory.
        if (chemin.is_absolute() || personnel.empty()) return chemin;
        return maison / chemin;
    }
    if (personnel.empty()) {
        throw std::runtime_error(Texte(Message::DossierTravailInconnu));
    }
    return maison / "Kalvix";
}

void PreparerDossierTravail(const std::filesystem::path& dossier,
                            const std::filesystem::path& dossierDonnees) {
    std::error_code erreur;
    std::filesystem::create_directories(dossier, erreur);
    if (erreur) throw Echec(Message::CreationDossierTravailImpossible, dossier, erreur);
    if (!std::filesystem::is_directory(dossier, erreur)) {
        // The reason is made by hand because is_directory sets no error when the path exists as
        // another kind of file.
        throw Echec(Message::DossierTravailPasUnDossier, dossier,
                    std::make_error_code(std::errc::not_a_directory));
    }

    const std::filesystem::path script = dossier / kNomScript;
    const std::filesystem::path exemple = dossierDonnees / kNomScript;
    // A dangling link or anything else already named asm.bat is the user's.
    if (std::filesystem::exists(std::filesystem::symlink_status(script, erreur))) return;
    if (!std::filesystem::is_regular_file(exemple, erreur)) return;
    // skip_existing covers an asm.bat that appears after the check above: it is kept, and no error
    // is set.
    std::filesystem::copy_file(exemple, script, std::filesystem::copy_options::skip_existing,
                               erreur);
    if (erreur) throw Echec(Message::CopieExempleImpossible, dossier, erreur);
}

std::filesystem::path DossierDonnees(const std::filesystem::path& dossierProgramme) {
    // The ".." is resolved on the text alone, following no link: "/usr/bin" with the default gives
    // "/usr/share/kalvix".
    return (dossierProgramme / KALVIX_DONNEES_RELATIF).lexically_normal();
}

}  // namespace kalvix
