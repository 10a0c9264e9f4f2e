#pragma once
// The configuration files' commands on the document being edited: open,
// save, save as, a recent file, a dropped file; the question before changes
// go, at an open and at the quit; the recovery copy of a close by signal;
// and what the start opens. The recent files and the file to open at the
// next start are the preferences'.
//
// Changes would go when the document differs from its file (Modifiee()),
// or, without a file, when it holds anything but the first-run values (the
// settings store's configuration is in no file). An open then asks, unless
// the file to open holds exactly the document's record: the file is read
// first, and a file that cannot be read is reported and changes nothing.
// "Ouvrir une configuration..." asks before its file dialog when the
// document is modified. Saving when asked may fail or be cancelled: the
// open or the quit then does not happen.
//
// Each command reports its failures itself (DialoguesFichier::Erreur) and
// tells whether it was done.
//
// The current file's bytes as last read or written here are kept. A save
// into the current file first compares the file on the disk with them: when
// someone else changed it (another window, a hand edit, a sync), the user is
// asked whether to overwrite it, save under another name, or cancel. A save
// writes the configuration into the lines kept (config/FusionValeurs.h): the
// file's comments and values of other names stay. While the file is current
// it is watched: a change by someone else, the window holding no edits, is
// offered to be read again; with edits, the next save asks.

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "config/EcrivainFichier.h"
#include "ui/principale/QuestionModifications.h"

class QMimeData;
class QTimer;

namespace kalvix {

class DialoguesFichier;
class DocumentConfiguration;
class PreferencesProgramme;
class SurveillanceFichier;
struct ParametresOsd;

class CommandesFichier : public QObject {
    Q_OBJECT
  public:
    // `copieSecours`: the recovery copy's file (config/CopieSecours.h,
    // FichierCopieSecours); `ecrivain` writes the configuration files and
    // the copy.
    CommandesFichier(DocumentConfiguration& document, PreferencesProgramme& preferences,
                     DialoguesFichier& dialogues, std::filesystem::path copieSecours,
                     std::shared_ptr<EcrivainFichier> ecrivain, QObject* parent = nullptr);

    // "Ouvrir une configuration..." (Ctrl+O).
    bool Ouvrir();
    // "Enregistrer la configuration" (Ctrl+S): into the current file; without
    // one, asks a name.
    bool Enregistrer();
    // "Enregistrer la configuration sous..." (Ctrl+Shift+S): always asks a name.
    bool EnregistrerSous();
    // Saves into `fichier`, which becomes the current file; a failure is
    // reported and leaves the file as it was.
    bool EnregistrerDans(const std::filesystem::path& fichier);
    // A recent file, a file given to the program: asks when changes would go.
    bool OuvrirFichier(const std::filesystem::path& fichier);
    // Opens `fichier` whatever the changes (the caller asked, or there is
    // nothing to ask); a file that cannot be opened is reported.
    bool OuvrirSansDemander(const std::filesystem::path& fichier) {
        return DemanderPuisOuvrir(fichier, false);
    }
    // A file dropped onto the window: opened as OuvrirFichier does, once the
    // drop is over (the drag's source is not kept waiting on a question).
    void OuvrirDepose(const std::filesystem::path& fichier);

    // Whether the window may close (its close box, Quitter): with changes not
    // saved in the current file, asks to save them, discard them or cancel.
    // No question without a current file: the settings store keeps the
    // configuration. False: the user cancelled, or the save failed. When
    // true, the current file is the one the next start opens, and a recovery
    // copy is no longer needed.
    bool ConfirmerFermeture();
    // A stop signal is about to close the window: nobody can be asked. The
    // changes not saved in the current file go into the recovery copy, and
    // the next ConfirmerFermeture() says yes without asking.
    void FermetureParSignal();

    // At start-up, once the store's configuration is in the document (no
    // file): offers back the recovery copy of a close by signal; else makes
    // the file current at the last close current again (the store's
    // configuration compared with its content), then opens `fichier` (given
    // to the program). Errors are reported, and the store's configuration stays.
    void Demarrer(const std::filesystem::path& fichier);
    // Offers back the recovery copy, when there is one: taken, its record is
    // in the document with its file, the file's content as it was being the
    // reference (the changes show). Taken or declined, the copy goes; a
    // damaged one is reported and goes too. True when taken.
    bool ProposerCopieSecours();

    // Whether the document holds changes that are in no file.
    bool ChangementsAPerdre() const;

    // Looks at the current file on the disk now, as a change seen there
    // does: offers to read it again when someone else changed it and the
    // document holds no edits.
    void VerifierFichierCourant();

  signals:
    // Someone else changed the current file: once for each new content seen,
    // whether reading it again was offered or left to the next save.
    void changeAilleurs();

  private:
    bool DemanderPuisOuvrir(const std::filesystem::path& fichier, bool demander);
    // Saves when asked to; false when cancelled or the save failed.
    bool SuivreChoix(ChoixModifications choix);
    // The current file's name for the questions; empty without one.
    QString NomCourant() const;
    // Reads `fichier` into `parametres` and, when given, its bytes into
    // `octets`; a failure is reported.
    bool LireFichier(const std::filesystem::path& fichier, ParametresOsd& parametres,
                     std::string* octets = nullptr);
    // The document's file now holds `octets`, as read or written here.
    void Connaitre(std::string octets);
    // The current file's bytes as last read or written here. When the
    // document was given its file elsewhere, those on the disk if they hold
    // the record the document is compared with. Else (or without a file)
    // nullopt: not known.
    std::optional<std::string> Connu();

    DocumentConfiguration& document_;
    PreferencesProgramme& preferences_;
    DialoguesFichier& dialogues_;
    std::filesystem::path copieSecours_;
    std::shared_ptr<EcrivainFichier> ecrivain_;
    bool fermetureParSignal_ = false;
    bool copieDeclinee_ = false;  // the recovery copy was offered and declined

    std::filesystem::path fichierConnu_;  // the file `connu_` is the content of
    std::optional<std::string> connu_;
    // A change on the disk already offered (or left to the next save): not
    // asked about twice.
    std::optional<std::string> signale_;
    bool occupe_ = false;  // asking whether to read the file again
    SurveillanceFichier* surveillance_;
    QTimer* reprise_;  // looks again once no box is open
};

// The *.kalvix file that a drag brings (one local file), or nothing.
std::filesystem::path ConfigurationDeposee(const QMimeData* donnees);

}  // namespace kalvix
