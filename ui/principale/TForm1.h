#pragma once
// The main window: a view of the configuration being edited (the document).
// Its controls edit the document through its setters and show it as it
// changes; the live preview over the test card, the commands in the menu bar
// and the window's own menu, and the start-up and close of the program.

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "config/Bip.h"
#include "config/ParametresOsd.h"
#include "langue/Langue.h"
#include "preview/Apercu.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/police/FenetrePolice.h"
#include "ui/principale/ControlesPrincipaux.h"

class QMenu;
class QMenuBar;
class QTimer;

namespace kalvix {

class ActionsPrincipales;
class CarteApercu;
class CommandesFichier;
class DialoguesFichierQt;
class DocumentConfiguration;
class EditMessageQt;
class FiltreFenetrePrincipale;
class PreferencesProgramme;
class TForm2;

class TForm1 : public QWidget, private ControlesPrincipaux {
    Q_OBJECT
  public:
    // The window on `document` and the program's `preferences`; without
    // them, on its own.
    explicit TForm1(QWidget* parent = nullptr);
    TForm1(DocumentConfiguration& document, PreferencesProgramme& preferences,
           QWidget* parent = nullptr);
    ~TForm1() override;

    DocumentConfiguration& Document() const { return document_; }
    PreferencesProgramme& Preferences() const { return preferences_; }
    // Creates the schematic window, hidden. Done once, when this window has
    // been painted for the first time (or at the first use, if sooner).
    void CreerFenetreSchema();

    // The document's record with the window's outer top-left corner as origin.
    ParametresOsd Parametres() const;

    // The one redraw of the preview; only the list as `sender` starts, stops
    // or rewinds the scroll.
    void ParametreChange(QObject* sender);
    void Timer1Timer();

    void BoutonQuitterClick();
    void BoutonGenererClick();
    void BoutonSchemaClick();
    void BoutonAideClick();
    void BoutonInitParamsClick();
    // The purge command: asks, then closes without saving and removes the
    // stored settings.
    void CommandePurger();
    // Shows the emulated board's screen (one window, raised when already open).
    void CommandeEcranEmule();
    // Shows the board's font and its editor (one window, raised when already open).
    void CommandePoliceCarte();
    // The window's own menu (right click where no control has a menu of its
    // own), built from the menu bar's actions.
    QMenu* CreerMenuFenetre();
    QMenuBar* BarreMenus() const { return barreMenus_; }
    // The language of the next start (nothing: the desktop's), kept at once
    // in the settings store; a note says when it takes effect. A store that
    // cannot be written is reported and the choice stays as it was.
    void ChoisirLangue(std::optional<Langue> langue);
    std::optional<Langue> LangueChoisie() const;

    // Configuration files (*.kalvix), through the file controller
    // (CommandesFichier): each asks before changes not saved would go, and
    // reports what fails. True when done.
    void CommandeOuvrirConfiguration();
    void CommandeEnregistrerConfiguration();  // "sous...": always asks a name
    // Saves into the current file; without one, asks a name.
    void CommandeEnregistrerConfigurationCourante();
    // Opens `fichier` whatever the changes; DemanderPuisOuvrir asks first
    // when changes would go, as the commands do.
    bool OuvrirConfiguration(const std::filesystem::path& fichier);
    bool DemanderPuisOuvrir(const std::filesystem::path& fichier);
    bool EnregistrerConfiguration(const std::filesystem::path& fichier);
    // At start-up: the recovery copy of a close by signal, the file current
    // at the last close, then `fichier` given to the program (may be empty).
    void Demarrer(const std::filesystem::path& fichier);
    CommandesFichier& Fichiers() const { return *commandesFichier_; }

    // Opens the help; replaceable so that tests can watch it.
    std::function<void(QWidget*)> ouvrirAide;
    void FixerBip(std::unique_ptr<Bip> bip);

    // What tests and measurements look at.
    const QImage& ImageApercu() const;
    int NombreDessins() const { return nombreDessins_; }
    const EtatDefilement& Defilement() const { return defilement_; }
    bool SauvegarderParametres() const { return sauvegarderParametres_; }
    QTimer* Minuterie() const { return Timer1; }
    TForm2* FenetreSchema() const { return schema_.get(); }
    FenetreEmulation* EcranEmule() const { return ecranEmule_; }
    CarteApercu* CarteDuApercu() const { return carteApercu_; }
    FenetrePolice* FenetrePoliceCarte() const { return fenetrePolice_; }

    // The faithful preview: the board's own picture in the preview (on), or
    // the desktop font's (off).
    void FixerApercuFidele(bool oui);
    bool ApercuFidele() const;

  signals:
    // Emitted once the window has accepted to close: the program ends.
    void fermee();

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;

  private:
    TForm1(std::unique_ptr<DocumentConfiguration> documentPropre,
           std::unique_ptr<PreferencesProgramme> preferencesPropres,
           DocumentConfiguration* document, PreferencesProgramme* preferences, QWidget* parent);
    void RelierControles();
    void FormCreate();
    // The menu bar above the client area, from the window's actions.
    void CreerMenus();
    void AjouterMenuLangue(QMenu* menu);
    void CommandeAPropos();
    // The document changed: the controls show it, the preview redraws.
    void SuivreDocument(Champs champs);
    // The window's own title, then the current file's name and the mark.
    void MettreAJourTitre();
    void RemplirMenuRecentes(QMenu* menu);
    void EditMessageChange(EditMessageQt* sender);
    void DessinerApercu(const Apercu& apercu);
    void AfficherErreur(const QString& texte);
    // The board behind the preview: the faithful picture and the warnings
    // for every message.
    void PreparerCarteApercu();
    void MontrerProblemes();
    bool DessinerApercuFidele();
    // Runs a command; an error escaping it is shown in the default error box
    // and the program goes on with the next event.
    void Proteger(void (TForm1::*commande)());

    std::unique_ptr<DocumentConfiguration> documentPropre_;
    std::unique_ptr<PreferencesProgramme> preferencesPropres_;
    DocumentConfiguration& document_;
    PreferencesProgramme& preferences_;
    std::unique_ptr<DialoguesFichierQt> dialogues_;
    CommandesFichier* commandesFichier_ = nullptr;
    QWidget* client_ = nullptr;  // the specified layout, under the menu bar
    QMenuBar* barreMenus_ = nullptr;
    std::unique_ptr<ActionsPrincipales> actions_;
    FiltreFenetrePrincipale* filtre_ = nullptr;

    QImage mirefond_;
    QFont policeApercu_;
    EtatDefilement defilement_;
    bool sauvegarderParametres_ = true;
    bool schemaPrevu_ = false;
    bool saisieMessage_ = false;  // inside a message box's change handler
    int nombreDessins_ = 0;
    std::unique_ptr<Bip> bip_;
    std::unique_ptr<TForm2> schema_;
    QPointer<FenetreEmulation> ecranEmule_;
    QString titre_;  // the window's own title, without a file
    CarteApercu* carteApercu_ = nullptr;
    QPointer<FenetrePolice> fenetrePolice_;
};

}  // namespace kalvix
