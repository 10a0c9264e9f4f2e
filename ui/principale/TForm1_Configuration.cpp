// Configuration files (*.kalvix) in the main window: its commands handed to
// the file controller, the recent files' menu, and the current file's name
// and mark in the title.

#include <QMenu>

#include "ui/commun/PreferencesProgramme.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/FichiersAffiches.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::CommandeOuvrirConfiguration() { commandesFichier_->Ouvrir(); }

void TForm1::CommandeEnregistrerConfiguration() { commandesFichier_->EnregistrerSous(); }

void TForm1::CommandeEnregistrerConfigurationCourante() { commandesFichier_->Enregistrer(); }

bool TForm1::OuvrirConfiguration(const std::filesystem::path& fichier) {
    return commandesFichier_->OuvrirSansDemander(fichier);
}

bool TForm1::DemanderPuisOuvrir(const std::filesystem::path& fichier) {
    return commandesFichier_->OuvrirFichier(fichier);
}

bool TForm1::EnregistrerConfiguration(const std::filesystem::path& fichier) {
    return commandesFichier_->EnregistrerDans(fichier);
}

void TForm1::Demarrer(const std::filesystem::path& fichier) {
    commandesFichier_->Demarrer(fichier);
}

void TForm1::MettreAJourTitre() {
    const QString titre = TitreAvecFichier(titre_, document_.Fichier(), document_.Modifiee());
    if (titre != windowTitle()) setWindowTitle(titre);
}

void TForm1::RemplirMenuRecentes(QMenu* recentes) {
    ::kalvix::RemplirMenuRecentes(recentes, preferences_.Recentes(), [this](const auto& fichier) {
        commandesFichier_->OuvrirFichier(fichier);
    });
}

}  // namespace kalvix
