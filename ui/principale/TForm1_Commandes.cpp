// The commands of the main window: generate, help, reset, schematic, purge
// and the emulated screen.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSlider>
#include <filesystem>

#include "generator/GenererFichiers.h"
#include "ui/commun/PlateformeQt.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/emulation/PlaceEcranEmule.h"
#include "ui/principale/MenuLangue.h"
#include "ui/principale/TForm1.h"
#include "ui/schema/TForm2.h"

namespace kalvix {

void TForm1::BoutonQuitterClick() { close(); }

void TForm1::BoutonGenererClick() {
    BoiteMessageQt boite(this);
    // From a terminal, asm.bat writes to it; without one, to the console window.
    InterpreteurAssemblage interpreteur(this);
    // Kalvix.ASM and Kalvix.HEX live in the working folder, which asm.bat
    // inherits as it is (its name may be in any encoding). Until asm.bat has
    // ended, the window takes no input.
    const ResultatGeneration resultat = GenererFichiers(Parametres(), boite, interpreteur, ".");
    if (resultat == ResultatGeneration::HexDisponible && ecranEmule_ && ecranEmule_->isVisible()) {
        ecranEmule_->Recharger();
    }
}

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

void TForm1::BoutonInitParamsClick() {
    QMessageBox boite(QMessageBox::Question, tr(" Initialisation des paramètres : "),
                      tr("Voici les valeurs par défaut des paramètres :\n\n"
                         "- Position verticale = 12\n"
                         "- Position horizontale = 10\n"
                         "- Hauteur des lettres = taille 2\n"
                         "- Vitesse de défilement = 2 car/s\n\n"
                         "Souhaitez-vous appliquer ces valeurs ?"),
                      QMessageBox::Yes | QMessageBox::No, this);
    if (boite.exec() != QMessageBox::Yes) return;
    const std::pair<QSlider*, int32_t> valeurs[] = {{TBposVert, kPosVertDefaut},
                                                    {TBposHor, kPosHorDefaut},
                                                    {TBhauteur, kHauteurDefaut},
                                                    {TBvitesseDef, kVitesseDefDefaut}};
    for (const auto& [curseur, valeur] : valeurs) {
        const QSignalBlocker bloqueur(curseur);
        curseur->setValue(valeur);
    }
    ParametreChange(this);
    bip_->Sonner();
}

void TForm1::CommandePurger() {
    QMessageBox boite(
        QMessageBox::Warning, tr(" Purger le registre et quitter..."),
        tr("Clef  [HKEY_CURRENT_USER\\Software\\Tevrane\\Kalvix]\n\n"
           "Le programme sauvegarde ses paramètres dans la base de registre de Windows ; si vous "
           "décidez de ne plus l'utiliser, cette option vous permet de le quitter en retirant "
           "toutes les informations qui ont été placées dans la base. En cas d'utilisation "
           "ultérieure, le programme utilisera simplement ses paramètres par défaut, comme lors "
           "du premier lancement.\n\n"
           "Voulez-vous quitter le programme en purgeant la base de registre ?"),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    if (boite.exec() != QMessageBox::Ok) return;
    sauvegarderParametres_ = false;
    close();
}

void TForm1::CommandeEcranEmule() {
    if (!ecranEmule_) {
        // It follows the document; the preview's warnings are the
        // configuration's own (CarteApercu), never those of a file the
        // screen may be showing.
        ecranEmule_ = new FenetreEmulation(document_, std::filesystem::current_path(), this);
        ecranEmule_->setAttribute(Qt::WA_DeleteOnClose);
        ecranEmule_->ouvrirAide = ouvrirAide;
        PlacerEcranEmule(*ecranEmule_, *this);
        ecranEmule_->garderPlace = true;
    }
    ecranEmule_->show();
    ecranEmule_->raise();
    ecranEmule_->activateWindow();
}

void TForm1::CreerActionEcranEmule() {
    actionEcranEmule_ = new QAction(tr("Écran émulé de la carte..."), this);
    actionEcranEmule_->setObjectName(QStringLiteral("ActionEcranEmule"));
    actionEcranEmule_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actionEcranEmule_->setShortcutContext(Qt::WindowShortcut);
    connect(actionEcranEmule_, &QAction::triggered, this,
            [this] { Proteger(&TForm1::CommandeEcranEmule); });
    addAction(actionEcranEmule_);
}

QMenu* TForm1::CreerMenuFenetre() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuFenetre"));
    menu->addAction(actionEcranEmule_);
    menu->addAction(actionApercuFidele_);
    menu->addAction(tr("Police de la carte (jeu de caractères)..."), this,
                    [this] { Proteger(&TForm1::CommandePoliceCarte); });
    menu->addSeparator();
    menu->addAction(actionOuvrirConfiguration_);
    RemplirMenuRecentes(menu);
    menu->addAction(actionEnregistrerCourante_);
    menu->addAction(actionEnregistrerConfiguration_);
    menu->addSeparator();
    menu->addMenu(new MenuLangue(
        langueChoisie_, [this](std::optional<Langue> langue) { ChoisirLangue(langue); }, menu));
    menu->addSeparator();
    menu->addAction(tr("P&urger le registre et quitter"), this,
                    [this] { Proteger(&TForm1::CommandePurger); });
    return menu;
}

void TForm1::contextMenuEvent(QContextMenuEvent* evenement) {
    QMenu* menu = CreerMenuFenetre();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evenement->globalPos());
    evenement->accept();
}

}  // namespace kalvix
