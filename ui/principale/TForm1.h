#pragma once
// The main window: the editors of the live configuration, the live preview
// over the test card, the commands, and the start-up and close of the program.

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "config/Bip.h"
#include "config/ConfigurationCourante.h"
#include "config/ParametresOsd.h"
#include "langue/Langue.h"
#include "preview/Apercu.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/police/FenetrePolice.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QSlider;
class QStatusBar;
class QTimer;

namespace kalvix {

class CarteApercu;
class EditMessageQt;
class MagasinCles;
class PanneauCentral;
class SurfaceApercu;
class TForm2;

// Shown on the task bar and as the caption of the default error box.
QString TitreApplication();

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Creates the schematic window, hidden. Done once, when this window has
    // been painted for the first time (or at the first use, if sooner).
    void CreerFenetreSchema();

    // The record as the controls hold it now; the origin is the window's
    // outer top-left corner.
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
    // Shows the board's font and its editor (one window, raised when already
    // open); the font drawn there becomes the configuration's at once.
    void CommandePoliceCarte();
    // The window's own menu (right click where no control has a menu of its
    // own): the emulated screen, the font, the language, the configuration
    // files and the purge command.
    QMenu* CreerMenuFenetre();
    // The language of the next start (nothing: the desktop's), kept at once
    // in the settings store; a note says when it takes effect. A store that
    // cannot be written is reported and the choice stays as it was.
    void ChoisirLangue(std::optional<Langue> langue);
    std::optional<Langue> LangueChoisie() const { return langueChoisie_; }

    // Configuration files (*.kalvix): the commands ask for a file, then
    // open or save it. Opening applies the file as the start-up applies the
    // stored settings (the window stays where it is); a file that cannot be
    // opened or saved is reported and changes nothing. True when done. The
    // file opened or saved last is the current one: its name is in the
    // title, with a mark while the window holds changes not saved in it.
    void CommandeOuvrirConfiguration();
    void CommandeEnregistrerConfiguration();  // "sous...": always asks a name
    // Saves into the current file; without one, asks a name.
    void CommandeEnregistrerConfigurationCourante();
    bool OuvrirConfiguration(const std::filesystem::path& fichier);
    bool EnregistrerConfiguration(const std::filesystem::path& fichier);
    // Opens `fichier` as the commands do: unsaved changes are offered to be
    // saved first (the user may cancel). True when the file was opened.
    bool DemanderPuisOuvrir(const std::filesystem::path& fichier);
    const ConfigurationCourante& Courante() const { return courante_; }
    bool ConfigurationModifiee() const { return courante_.Modifiee(Parametres()); }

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

    // The faithful preview: the board's own picture in the preview (on), or
    // the desktop font's (off).
    void FixerApercuFidele(bool oui);
    bool ApercuFidele() const;
    FenetrePolice* FenetrePoliceCarte() const { return fenetrePolice_; }

    // The configuration being edited, which the font window, the emulated
    // screen and the preview's board follow.
    DocumentConfiguration& Document() { return document_; }

  signals:
    // Emitted once the window has accepted to close: the program ends.
    void fermee();
    // The record changed (a slider, a message, the list; not the window's place).
    void parametresModifies();

  protected:
    void closeEvent(QCloseEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // A *.kalvix file dropped onto the window opens it (not onto a message box).
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dragMoveEvent(QDragMoveEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

  private:
    void CreerControles();
    void CreerBarreEtat();
    void FixerOrdreTabulation();
    void FormCreate();
    void CreerActionsConfiguration();
    // The recent files and the console's choice, from and to the store.
    void ChargerPreferencesFenetres();
    void SauverPreferencesFenetres(MagasinCles& magasin) const;
    // The window's own title, then the current file's name and the mark.
    void MettreAJourTitre();
    // Whether the window's changes may go: asks when there are any, saves
    // them when the user says so; false when the user cancelled or the save
    // failed. `aOuvrir` is the file about to replace them.
    bool ConfirmerAbandon(const std::filesystem::path& aOuvrir);
    void RemplirMenuRecentes(QMenu* menu);
    // The save dialog, then the save; true when saved.
    bool DemanderNomEtEnregistrer();
    // The whole frame on the screen when the display is scaled.
    void GarderCadreDansEcran(ParametresOsd& parametres) const;
    // The emulated screen's command, with its shortcut (Ctrl+E).
    void CreerActionEcranEmule();
    // The *.kalvix file a drag brings at `position`, or nothing.
    std::filesystem::path ConfigurationDeposee(const QMimeData* donnees, QPoint position) const;
    void AppliquerParametres(const ParametresOsd& parametres);
    // Takes a font given by a configuration (the font window follows the document).
    void MontrerPolice(const Police& police);
    void EditMessageChange(EditMessageQt* sender);
    void DessinerApercu(const Apercu& apercu);
    // Live emulation and placing the text with the mouse (TForm1_Direct.cpp).
    void SignalerParametres();
    void PreparerGlisser();
    void AfficherErreur(const QString& texte);
    // The board behind the preview: the faithful picture and the warnings
    // for every message (TForm1_ApercuFidele.cpp).
    void PreparerCarteApercu();
    void MontrerProblemes();
    bool DessinerApercuFidele();
    // The error box of a save that cannot work in this run, with a second
    // button to leave without saving; true when the user chose to leave.
    bool ProposerQuitterSansEnregistrer(std::string_view erreur);
    // Runs a command; an error escaping it is shown in the default error box
    // and the program goes on with the next event.
    void Proteger(void (TForm1::*commande)());

    SurfaceApercu* ImageMire = nullptr;
    EditMessageQt* EditMessage1 = nullptr;
    EditMessageQt* EditMessage2 = nullptr;
    EditMessageQt* EditMessage3 = nullptr;
    EditMessageQt* EditMessage4 = nullptr;
    EditMessageQt* EditMessage5 = nullptr;
    EditMessageQt* EditMessage6 = nullptr;
    EditMessageQt* EditMessageDef = nullptr;
    QSlider* TBposHor = nullptr;
    QSlider* TBposVert = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The middle panel: the caption, or the warnings line, or a brief note.
    PanneauCentral* PanneauMilieu = nullptr;
    QSlider* TBhauteur = nullptr;
    QSlider* TBvitesseDef = nullptr;
    QPushButton* BoutonQuitter = nullptr;
    QPushButton* BoutonGenerer = nullptr;
    QComboBox* ComboBoxAff = nullptr;
    QPushButton* BoutonSchema = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BoutonAide = nullptr;
    QLabel* LPV = nullptr;
    QLabel* LPH = nullptr;
    QLabel* LHL = nullptr;
    QLabel* LVD = nullptr;
    QPushButton* BoutonInitParams = nullptr;
    QTimer* Timer1 = nullptr;

    // The seven boxes as the message filter sees them: the scrolling one first.
    std::array<EditMessageQt*, 7> boitesMessages_{};

    QImage mirefond_;
    QFont policeApercu_;
    EtatDefilement defilement_;
    bool sauvegarderParametres_ = true;
    bool schemaPrevu_ = false;
    int nombreDessins_ = 0;
    std::unique_ptr<Bip> bip_;
    std::unique_ptr<TForm2> schema_;
    QPointer<FenetreEmulation> ecranEmule_;
    QAction* actionOuvrirConfiguration_ = nullptr;
    QAction* actionEnregistrerConfiguration_ = nullptr;
    QAction* actionEnregistrerCourante_ = nullptr;
    QString titre_;  // the window's own title, without a file
    ConfigurationCourante courante_;
    QAction* actionEcranEmule_ = nullptr;
    QAction* actionApercuFidele_ = nullptr;
    CarteApercu* carteApercu_ = nullptr;
    // Where the configuration dialogs open next, as bytes; empty: the working
    // folder.
    std::filesystem::path dossierConfigurations_;
    std::optional<ParametresOsd> parametresSignales_;
    // The board's font: no control holds it, the font window edits it.
    Police police_ = PoliceIntegree();
    // Temporary glue until this window edits the document itself: the
    // controls' record is put into it at each change (SignalerParametres),
    // and its font (the font window's edits and their undoing) comes back.
    DocumentConfiguration document_;
    QPointer<FenetrePolice> fenetrePolice_;
    // The language chosen in the menu, as the store holds it.
    std::optional<Langue> langueChoisie_;
};

}  // namespace kalvix
