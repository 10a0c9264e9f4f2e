/*
 * Asks the file commands' questions with modal Qt dialogs and turns each outcome into a path, an
 * enum value or a bool. Opening and saving share Demander, and with it the remembered folder
 * dossier_. A dismissed dialog gives the answer that changes nothing: an empty path, Annuler or
 * false.
 */
#include "ui/principale/DialoguesFichierQt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/commun/BoiteErreur.h"
#include "ui/commun/DossierTravailQt.h"
#include "ui/commun/TitreApplication.h"
#include "ui/principale/IconesDialogueFichier.h"
#include "ui/principale/QuestionReprise.h"

namespace kalvix {

std::filesystem::path DialoguesFichierQt::FichierAOuvrir() { return Demander(true); }

std::filesystem::path DialoguesFichierQt::NomPourEnregistrer() { return Demander(false); }

std::filesystem::path DialoguesFichierQt::Demander(bool ouvrir) {
    // Kept until the end of the method: it names the starting folder for Qt and later turns the
    // chosen name back into a path.
    const DossierPourDialogue dossier(dossier_);
    // Declared before the dialog so that it is destroyed after it; QFileDialog uses the provider
    // without owning it.
    IconesDialogueFichier icones;  // "Dossier" in the Type column
    QFileDialog dialogue(
        proprietaire_,
        ouvrir ? tr("Ouvrir une configuration") : tr("Enregistrer la configuration sous"),
        dossier.Nom(), tr("Configurations Kalvix (*.kalvix)"));
    dialogue.setObjectName(QStringLiteral("DialogueConfiguration"));
    dialogue.setIconProvider(&icones);
    if (ouvrir) {
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
        // Added when the typed name has no extension: "essai" becomes "essai.kalvix".
        dialogue.setDefaultSuffix(QStringLiteral("kalvix"));
    }
    // Leaving here keeps dossier_ as it was, so a cancelled dialog does not move the next one.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    std::filesystem::path fichier = dossier.Fichier(dialogue.selectedFiles().constFirst());
    dossier_ = fichier.parent_path();
    return fichier;
}

ChoixModifications DialoguesFichierQt::ModificationsAvantOuverture(const QString& courant,
                                                                   const QString& aOuvrir) {
    return DemanderModifications(proprietaire_, courant, aOuvrir);
}

ChoixModifications DialoguesFichierQt::ModificationsAvantDeQuitter(const QString& courant) {
    return DemanderModificationsAvantDeQuitter(proprietaire_, courant);
}

bool DialoguesFichierQt::ReprendreModifications(const QString& fichier) {
    return DemanderReprise(proprietaire_, fichier);
}

ChoixConflit DialoguesFichierQt::FichierModifieSurDisque(const QString& fichier) {
    QMessageBox boite(QMessageBox::Warning, tr(" Configuration modifiée sur le disque"),
                      tr("« %1 » a été modifié sur le disque depuis son ouverture").arg(fichier),
                      QMessageBox::NoButton, proprietaire_);
    boite.setObjectName(QStringLiteral("QuestionFichierModifie"));
    QPushButton* ecraser = boite.addButton(tr("Écraser"), QMessageBox::DestructiveRole);
    QPushButton* sous = boite.addButton(tr("Enregistrer sous..."), QMessageBox::AcceptRole);
    QPushButton* annuler = boite.addButton(tr("Annuler"), QMessageBox::RejectRole);
    // Nothing is lost by a key pressed without reading.
    boite.setDefaultButton(annuler);
    // Closing the box by Escape or by its title bar counts as a click on this button, so
    // clickedButton() then leads to Annuler below.
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == ecraser) return ChoixConflit::Ecraser;
    if (boite.clickedButton() == sous) return ChoixConflit::EnregistrerSous;
    return ChoixConflit::Annuler;
}

bool DialoguesFichierQt::RechargerFichier(const QString& fichier) {
    QMessageBox boite(
        QMessageBox::Question, tr(" Configuration modifiée sur le disque"),
        tr("« %1 » a été modifié sur le disque.\n\nVoulez-vous le recharger ?").arg(fichier),
        QMessageBox::NoButton, proprietaire_);
    boite.setObjectName(QStringLiteral("QuestionRecharger"));
    QPushButton* recharger = boite.addButton(tr("&Recharger"), QMessageBox::AcceptRole);
    QPushButton* ignorer = boite.addButton(tr("&Ignorer"), QMessageBox::RejectRole);
    // The window holds no edits: reading the file again loses nothing.
    boite.setDefaultButton(recharger);
    // Escape counts as Ignorer, so the method returns false and only an explicit or default
    // Recharger gives true.
    boite.setEscapeButton(ignorer);
    boite.exec();
    return boite.clickedButton() == recharger;
}

void DialoguesFichierQt::Erreur(const QString& texte) {
    AfficherBoiteErreur(proprietaire_, TitreApplication(), texte);
}

}  // namespace kalvix
