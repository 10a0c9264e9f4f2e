#include "ui/principale/DialoguesFichierQt.h"

#include <QFileDialog>

#include "ui/commun/BoiteErreur.h"
#include "ui/commun/DossierTravailQt.h"
#include "ui/commun/TitreApplication.h"
#include "ui/principale/IconesDialogueFichier.h"
#include "ui/principale/QuestionReprise.h"

namespace kalvix {

std::filesystem::path DialoguesFichierQt::FichierAOuvrir() { return Demander(true); }

std::filesystem::path DialoguesFichierQt::NomPourEnregistrer() { return Demander(false); }

std::filesystem::path DialoguesFichierQt::Demander(bool ouvrir) {
    const DossierPourDialogue dossier(dossier_);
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
        dialogue.setDefaultSuffix(QStringLiteral("kalvix"));
    }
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

void DialoguesFichierQt::Erreur(const QString& texte) {
    AfficherBoiteErreur(proprietaire_, TitreApplication(), texte);
}

}  // namespace kalvix
