/*
 * Locates the data installed with the program and makes the user's working folder the current one.
 * EntrerDossierKalvix prepares that folder from the installed data before entering it. A standard
 * exception on the way ends in a message box, so a QApplication must already exist, and the caller
 * goes on.
 */
#include "ui/DossierTravailQt.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "config/CheminLisible.h"
#include "config/DossierTravail.h"
#include "ui/TForm1.h"
#include "ui/Windows1252.h"

namespace kalvix {

std::filesystem::path DossierDonneesInstallees() {
    // The program's own place as the system gives it: bytes, never decoded.
    std::error_code erreur;
    const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    // An empty path tells the caller that the program's place could not be read.
    if (erreur) return {};
    return DossierDonnees(programme.parent_path());
}

void EntrerDossierKalvix() {
    try {
        const std::filesystem::path dossier =
            DossierKalvixUtilisateur(std::getenv(kVariableDossierTravail), std::getenv("HOME"));
        PreparerDossierTravail(dossier, DossierDonneesInstallees());
        std::error_code erreur;
        // The error_code form does not throw, which lets the message below name the folder in the
        // program's own words.
        std::filesystem::current_path(dossier, erreur);
        if (erreur) {
            throw std::runtime_error("Impossible de travailler dans le dossier '" +
                                     CheminLisible(dossier) + "' : " + MessageSysteme(erreur) +
                                     ".");
        }
    } catch (const std::exception& echec) {
        QMessageBox::critical(nullptr, TitreApplication(), DepuisWindows1252(echec.what()));
    }
}

}  // namespace kalvix
