#pragma once
// The file commands' dialogs on the desktop: Qt's file dialogs for
// configurations (*.kalvix), opening where the last one was left, the
// questions' boxes and the program's error box, all owned by a window.

#include <QCoreApplication>
#include <filesystem>

#include "ui/principale/DialoguesFichier.h"

class QWidget;

namespace kalvix {

class DialoguesFichierQt : public DialoguesFichier {
    Q_DECLARE_TR_FUNCTIONS(kalvix::DialoguesFichierQt)

  public:
    explicit DialoguesFichierQt(QWidget* proprietaire) : proprietaire_(proprietaire) {}

    std::filesystem::path FichierAOuvrir() override;
    std::filesystem::path NomPourEnregistrer() override;
    ChoixModifications ModificationsAvantOuverture(const QString& courant,
                                                   const QString& aOuvrir) override;
    ChoixModifications ModificationsAvantDeQuitter(const QString& courant) override;
    bool ReprendreModifications(const QString& fichier) override;
    ChoixConflit FichierModifieSurDisque(const QString& fichier) override;
    bool RechargerFichier(const QString& fichier) override;
    void Erreur(const QString& texte) override;

  private:
    std::filesystem::path Demander(bool ouvrir);

    QWidget* proprietaire_;
    // Where the next dialog opens, as bytes; empty: the working folder.
    std::filesystem::path dossier_;
};

}  // namespace kalvix
