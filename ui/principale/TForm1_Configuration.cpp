// Configuration files (*.kalvix) in the main window: its commands handed to
// the file controller, the recent files' menu, a file dropped onto the
// window, and the current file's name and mark in the title.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>

#include "ui/commun/PreferencesProgramme.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/EditMessageQt.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

namespace {

QString NomAffiche(const std::filesystem::path& fichier) {
    return QFile::decodeName(QByteArray::fromStdString(fichier.string()));
}

}  // namespace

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
    QString titre = titre_;
    if (!document_.Fichier().empty()) {
        titre += QStringLiteral(" \u2014 ") + NomAffiche(document_.Fichier().filename());
        if (document_.Modifiee()) titre += QStringLiteral(" *");
    }
    if (titre != windowTitle()) setWindowTitle(titre);
}

void TForm1::RemplirMenuRecentes(QMenu* recentes) {
    int numero = 0;
    for (const std::filesystem::path& fichier : preferences_.Recentes()) {
        ++numero;
        QAction* action = recentes->addAction(
            QStringLiteral("&%1  %2").arg(numero).arg(
                NomAffiche(fichier).replace(QLatin1Char('&'), QStringLiteral("&&"))),
            this, [this, fichier] { commandesFichier_->OuvrirFichier(fichier); });
        // A file gone since (moved, deleted, on a drive not there) is greyed.
        std::error_code erreur;
        action->setEnabled(std::filesystem::is_regular_file(fichier, erreur));
    }
    recentes->setEnabled(numero > 0);
}

std::filesystem::path TForm1::FichierDepose(const QMimeData* donnees, QPoint position) const {
    // The message boxes refuse drops, whatever is dragged.
    for (QWidget* sous = childAt(position); sous != nullptr && sous != this;
         sous = sous->parentWidget()) {
        if (qobject_cast<EditMessageQt*>(sous) != nullptr) return {};
    }
    return ConfigurationDeposee(donnees);
}

void TForm1::dragEnterEvent(QDragEnterEvent* evenement) {
    if (FichierDepose(evenement->mimeData(), evenement->position().toPoint()).empty()) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* evenement) {
    if (FichierDepose(evenement->mimeData(), evenement->position().toPoint()).empty()) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* evenement) {
    const std::filesystem::path fichier =
        FichierDepose(evenement->mimeData(), evenement->position().toPoint());
    if (fichier.empty()) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
    commandesFichier_->OuvrirDepose(fichier);
}

}  // namespace kalvix
