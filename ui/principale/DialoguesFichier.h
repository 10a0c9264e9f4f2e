#pragma once
// What the file commands ask the user (ui/principale/CommandesFichier.h):
// a file to open, a name to save under, the questions before changes go,
// those about a file changed on the disk by someone else, and the errors.
// The window gives the Qt dialogs (DialoguesFichierQt); tests give answers
// of their own.

#include <QString>
#include <filesystem>

#include "ui/principale/QuestionModifications.h"

namespace kalvix {

// The current file changed on the disk since it was read or written, and a
// save would replace it: replace it all the same, save under another name,
// or cancel (the default).
enum class ChoixConflit { Ecraser, EnregistrerSous, Annuler };

class DialoguesFichier {
  public:
    virtual ~DialoguesFichier() = default;

    // The configuration file to open; empty when the user cancelled.
    virtual std::filesystem::path FichierAOuvrir() = 0;
    // The name to save the configuration under; empty when cancelled.
    virtual std::filesystem::path NomPourEnregistrer() = 0;

    // Changes would go: save, discard or cancel. Names, not paths:
    // `courant` the current file's (empty: none), `aOuvrir` the file about
    // to be opened (empty: one still to be chosen).
    virtual ChoixModifications ModificationsAvantOuverture(const QString& courant,
                                                           const QString& aOuvrir) = 0;
    // The same before the program quits, `courant` holding changes.
    virtual ChoixModifications ModificationsAvantDeQuitter(const QString& courant) = 0;
    // Whether to take back the changes to `fichier` (a name) that the last
    // run, closed by a stop signal, could not save.
    virtual bool ReprendreModifications(const QString& fichier) = 0;

    // The current file (`fichier`, a name) changed on the disk since it was
    // opened or saved, and is about to be saved over.
    virtual ChoixConflit FichierModifieSurDisque(const QString& fichier) = 0;
    // The current file changed on the disk and the window holds no edits of
    // its own: whether to read it again.
    virtual bool RechargerFichier(const QString& fichier) = 0;

    // Reports a failure; returns once the user has seen it.
    virtual void Erreur(const QString& texte) = 0;
};

}  // namespace kalvix
