// The commands of the main window: generate, help, reset, schematic, purge,
// the emulated screen, the font window, the language and the "about" box;
// the menus that offer them.

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <exception>
#include <filesystem>

#include "generator/GenererFichiers.h"
#include "ui/commun/CentrageFenetre.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PlateformeQt.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/Windows1252.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/emulation/PlaceEcranEmule.h"
#include "ui/police/FenetrePolice.h"
#include "ui/principale/MenuLangue.h"
#include "ui/principale/MenusPrincipaux.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/QuestionsFenetre.h"
#include "ui/principale/TForm1.h"
#include "ui/schema/TForm2.h"

namespace kalvix {

void TForm1::BoutonQuitterClick() { close(); }

void TForm1::BoutonGenererClick() {
    BoiteMessageQt boite(this);
    // From a terminal, asm.bat writes to it; without one, to the console window.
    InterpreteurAssemblage interpreteur(this, TerminalAttache(), &preferences_);
    // Why the window takes no input while asm.bat runs.
    interpreteur.surExecution = [this](const QString& texte) {
        PanneauMilieu->FixerOccupation(texte);
    };
    // Kalvix.ASM and Kalvix.HEX live in the working folder, which asm.bat
    // inherits as it is (its name may be in any encoding). Until asm.bat has
    // ended, the window takes no input.
    const ResultatGeneration resultat = GenererFichiers(Parametres(), boite, interpreteur, ".");
    // The emulated screen is reloaded only when this run has left a usable HEX; after any other
    // result it keeps what it was running. The pointer is tested before isVisible() because
    // ecranEmule_ turns null by itself once that window has been closed and deleted.
    if (resultat == ResultatGeneration::HexDisponible && ecranEmule_ && ecranEmule_->isVisible()) {
        ecranEmule_->Recharger();
    }
}

// Swaps the main window for the schematic: exec() returns only when the dialog is closed, and the
// main window stays hidden until then. CreerFenetreSchema() comes first because schema_ may still
// be empty if the command arrives before the first paint. The position is read before hide() and
// put back before show(), since a window system may otherwise choose a new place for a window that
// is shown again.
void TForm1::BoutonSchemaClick() {
    CreerFenetreSchema();
    const QPoint place = pos();
    hide();
    schema_->exec();
    move(place);
    show();
}

void TForm1::BoutonAideClick() {
    if (ouvrirAide) ouvrirAide(this);
}

// Refusing the question leaves everything as it is, without the beep. If even one of the four
// values differs, say only vitesseDef, the document applies the defaults and the redraw follows
// from its change; if all four match there is no change to follow, so the redraw is called
// directly.
void TForm1::BoutonInitParamsClick() {
    if (!DemanderValeursParDefaut(this)) return;
    // Values already there: no step, but the preview is drawn as after any reset.
    if (document_.Parametres().posVert == kPosVertDefaut &&
        document_.Parametres().posHor == kPosHorDefaut &&
        document_.Parametres().hauteur == kHauteurDefaut &&
        document_.Parametres().vitesseDef == kVitesseDefDefaut)
        ParametreChange(this);
    else
        document_.AppliquerDefauts();
    bip_->Sonner();
}

void TForm1::CommandePurger() {
    if (!DemanderPurge(this)) return;
    // Lowered before close(), which delivers the close event before it returns: the flag must
    // already be false when the closing is handled.
    sauvegarderParametres_ = false;
    close();
}

// The window deletes itself on close and the QPointer then reads null, so the next call builds a
// new one; while it is open, the call only brings it forward. The working folder is read at
// creation, and it is the same folder BoutonGenererClick names as ".".
void TForm1::CommandeEcranEmule() {
    if (!ecranEmule_) {
        ecranEmule_ = new FenetreEmulation(document_, std::filesystem::current_path(), this);
        ecranEmule_->setAttribute(Qt::WA_DeleteOnClose);
        ecranEmule_->ouvrirAide = ouvrirAide;
        PlacerEcranEmule(*ecranEmule_, *this);
        ecranEmule_->garderPlace = true;
    }
    MontrerAuPremierPlan(ecranEmule_);
}

void TForm1::CommandePoliceCarte() {
    if (!fenetrePolice_) {
        fenetrePolice_ = new FenetrePolice(document_, this);
        fenetrePolice_->setAttribute(Qt::WA_DeleteOnClose);
        // The lambda reads ouvrirAide when help is asked for, so a function replaced after this
        // window was opened is the one that runs.
        connect(fenetrePolice_, &FenetrePolice::aideDemandee, this,
                [this] { ouvrirAide(fenetrePolice_); });
    }
    MontrerAuPremierPlan(fenetrePolice_);
}

// Picking the current choice again, including "nothing" twice, writes nothing and shows no note.
// Opening the store is inside the try as well, so a store that cannot be opened is reported like
// one that cannot be written, and the note appears only after success.
void TForm1::ChoisirLangue(std::optional<Langue> langue) {
    if (langue == preferences_.LangueChoisie()) return;
    try {
        preferences_.ChoisirLangue(*OuvrirMagasinUtilisateur(), langue);
    } catch (const std::exception& erreur) {
        AfficherErreur(DepuisWindows1252(erreur.what()));
        return;
    }
    PanneauMilieu->MontrerNote(tr("La langue changera au prochain démarrage."));
}

std::optional<Langue> TForm1::LangueChoisie() const { return preferences_.LangueChoisie(); }

// Must run before CreerMenuFenetre(), which dereferences actions_. The local and the stored copy
// hold the same QAction pointers, so one connection per action serves both the menu bar and the
// window's own menu.
void TForm1::CreerMenus() {
    ActionsPrincipales actions = CreerActionsPrincipales(this, document_);
    actions_ = std::make_unique<ActionsPrincipales>(actions);
    const std::pair<QAction*, void (TForm1::*)()> commandes[] = {
        {actions.ouvrir, &TForm1::CommandeOuvrirConfiguration},
        {actions.enregistrer, &TForm1::CommandeEnregistrerConfigurationCourante},
        {actions.enregistrerSous, &TForm1::CommandeEnregistrerConfiguration},
        {actions.generer, &TForm1::BoutonGenererClick},
        {actions.purger, &TForm1::CommandePurger},
        {actions.quitter, &TForm1::BoutonQuitterClick},
        {actions.defauts, &TForm1::BoutonInitParamsClick},
        {actions.ecranEmule, &TForm1::CommandeEcranEmule},
        {actions.police, &TForm1::CommandePoliceCarte},
        {actions.schema, &TForm1::BoutonSchemaClick},
        {actions.aide, &TForm1::BoutonAideClick},
        {actions.aPropos, &TForm1::CommandeAPropos},
    };
    // Each command goes through Proteger so that no exception travels up into Qt's event loop. The
    // init-capture copies the member pointer, because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [action, commande] : commandes) {
        connect(action, &QAction::triggered, this,
                [this, commande = commande] { Proteger(commande); });
    }
    barreMenus_ = CreerBarreMenus(
        this, actions, [this](QMenu* menu) { RemplirMenuRecentes(menu); },
        [this](QMenu* menu) { AjouterMenuLangue(menu); });
}

void TForm1::AjouterMenuLangue(QMenu* menu) {
    menu->addMenu(new MenuLangue(
        LangueChoisie(), [this](std::optional<Langue> langue) { ChoisirLangue(langue); }, menu));
}

// Builds a new menu on every call, so the recent files and the language choice are current; the
// caller has to see to its deletion.
QMenu* TForm1::CreerMenuFenetre() {
    return CreerMenuContexte(
        this, *actions_, [this](QMenu* menu) { RemplirMenuRecentes(menu); },
        [this](QMenu* menu) { AjouterMenuLangue(menu); });
}

void TForm1::CommandeAPropos() { MontrerAPropos(this); }

// popup() returns while the menu is still open, so the menu lives on the heap and deletes itself
// when closed. Accepting the event keeps it from going on to a parent widget.
void TForm1::contextMenuEvent(QContextMenuEvent* evenement) {
    QMenu* menu = CreerMenuFenetre();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evenement->globalPos());
    evenement->accept();
}

}  // namespace kalvix
