#pragma once
// The console window of asm.bat: what the script and the assembler write,
// shown while it runs, read-only, in a monospace font. Stands for the
// command interpreter's own window when the program has no terminal (started
// from the desktop menu).
//
// It keeps a bounded tail of the output (QueueSortie), says on its first
// line how much was left out, and draws on a timer: a flood of output costs
// the window a bounded share of its time. Its close box, its "Arrêter" or
// "Fermer" button, or Escape, stops a script under way. "Copier" puts the
// whole text on the clipboard. After a run that made Kalvix.HEX it closes by
// itself unless "Fermer après un succès" (remembered by the program) is off.
// When the folder has no asm.bat, it says so and offers to copy there the
// example installed with the program. It opens beside the main window; F1
// opens the help at its section on asm.bat.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string_view>

#include "processus/QueueSortie.h"
#include "ui/console/DecodageSortie.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kalvix {

class PreferencesProgramme;

class ConsoleAssemblage : public QWidget {
    Q_OBJECT
  public:
    // "Fermer après un succès" is read from and kept in `preferences`; without
    // them, the window keeps its own choice, ticked at first.
    explicit ConsoleAssemblage(QWidget* parent = nullptr,
                               PreferencesProgramme* preferences = nullptr);

    static QString Titre();

    // Empties the window and shows it for a new run.
    void Commencer();
    // Takes bytes as the script writes them; they are drawn shortly after.
    void AjouterOctets(std::string_view octets);
    // Adds a line of the program's own (at once, after the output so far).
    void AjouterLigne(const QString& ligne);
    // The run is over: with a new Kalvix.HEX the window closes; otherwise it
    // stays open (unless the user closed it) with the output and a last
    // line saying why.
    void Terminer(bool hexProduit, bool demarre, int statut, bool arrete);

    // The folder `dossier` has no asm.bat: says so, with a button that
    // copies `exemple` there when that file exists. Ends the run.
    void ScriptAbsent(const std::filesystem::path& dossier, const std::filesystem::path& exemple);
    // What the console says of a folder without asm.bat.
    static QString TexteScriptAbsent(const std::filesystem::path& dossier);

    // Whether the user asked to stop the script under way (close box or button).
    bool ArretDemande() const { return arretDemande_; }
    bool EnCours() const { return enCours_; }

    // What the window shows, the note of what was left out included.
    QString Texte() const;
    // Puts Texte() on the clipboard.
    void Copier();

    // "Fermer après un succès".
    bool FermerApresSucces() const;
    // The last lines after the output of a Windows batch file run by /bin/sh,
    // naming the example installed as `exemple`.
    static QString TexteScriptWindows(const std::filesystem::path& exemple);
    // The example asm.bat installed with the program.
    static std::filesystem::path ExempleInstalle();

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

  private:
    void DemanderArret();
    void CopierExemple();
    void Dessiner();
    QString Note() const;
    QString PourDocument(std::string_view octets);

    QLabel* Omis = nullptr;
    QPlainTextEdit* Sortie = nullptr;
    QPushButton* BoutonArreter = nullptr;
    QPushButton* BoutonCopier = nullptr;
    QPushButton* BoutonFermer = nullptr;
    QPushButton* BoutonExemple = nullptr;
    QCheckBox* CaseFermerApresSucces = nullptr;
    PreferencesProgramme* preferences_;
    bool fermerApresSucces_ = true;  // without preferences
    QueueSortie queue_;
    QueueSortie::Marque dessine_;
    DecodeurSortie decodeur_;
    QTimer minuterie_;
    QElapsedTimer depuisDessin_;
    qint64 coutDessinMs_ = 0;
    bool enCours_ = false;
    bool arretDemande_ = false;
    std::filesystem::path dossierSansScript_;  // for "Copier l'exemple ici"
    std::filesystem::path exemple_;
};

}  // namespace kalvix
