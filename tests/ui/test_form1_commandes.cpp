// The commands of the main window: help (button and F1), the reset dialog,
// the schematic window and its close paths, Generate with a real asm.bat,
// the window's own menu and the emulated screen.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/TForm1.h"
#include "ui/schema/TForm2.h"

namespace kalvix {
namespace {

// Drives the real main window the way a user would, with clicks and keys sent to its named
// controls, and checks what becomes visible: slider values, message boxes, files in the working
// folder, child windows. The fixture shows a fresh window for each test and replaces its help and
// beep outlets by counters, so tests compare counts before and after an action. Anything that
// opens a modal box needs its responder installed before the click, because the click does not
// return until the box is closed. Tests that generate files first switch to a temporary working
// folder, where the window writes its output and looks for asm.bat.
class Commandes : public ::testing::Test {
  protected:
    // The help hook and the beep are replaced before the window is shown, so that no test can
    // reach the real ones. A failed wait for exposure is fatal here, and GoogleTest then skips the
    // test body.
    void SetUp() override {
        fenetre_.ouvrirAide = [this](QWidget* proprietaire) {
            ++aides_;
            proprietaireAide_ = proprietaire;
        };
        fenetre_.FixerBip(std::make_unique<test::BipCompte>(bips_));
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }

    template <typename T>
    T* Controle(const char* nom) {
        return test::Controle<T>(fenetre_, nom);
    }
    void Choisir(int element) { test::ChoisirAffichage(fenetre_, element); }
    // The order is vertical position, horizontal position, letter height, speed; the arrays the
    // tests compare with must follow it.
    std::array<int, 4> Curseurs() {
        return {Controle<QSlider>("TBposVert")->value(), Controle<QSlider>("TBposHor")->value(),
                Controle<QSlider>("TBhauteur")->value(),
                Controle<QSlider>("TBvitesseDef")->value()};
    }

    // Declared before the window so that it is built first and destroyed last: the window then
    // lives wholly within the lifetime of the temporary store.
    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
    int aides_ = 0;
    QWidget* proprietaireAide_ = nullptr;
    // The beep object given to the window in SetUp counts into this field, so the tests read it
    // directly.
    int bips_ = 0;
};

TEST_F(Commandes, F1AvecOuSansModificateurDepuisUneBoiteOuUnCurseurOuvreLAide) {
    // Five modifier states over the seventeen controls below make 85 key presses, each of which
    // must open the help exactly once.
    const Qt::KeyboardModifiers modificateurs[] = {
        Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
    int attendu = 0;
    // Every control that can take the focus.
    for (const char* nom : {"BoutonGenerer", "TBposVert", "TBposHor", "TBhauteur", "TBvitesseDef",
                            "ComboBoxAff", "EditMessageDef", "EditMessage1", "EditMessage2",
                            "EditMessage3", "EditMessage4", "EditMessage5", "EditMessage6",
                            "BoutonAide", "BoutonSchema", "BoutonQuitter", "BoutonInitParams"}) {
        auto* controle = Controle<QWidget>(nom);
        ASSERT_NE(controle, nullptr) << nom;
        controle->setFocus();
        for (Qt::KeyboardModifiers modificateur : modificateurs) {
            QTest::keyClick(controle, Qt::Key_F1, modificateur);
            // Both counters advance in step: after the first press both are 1. A key handled by
            // the control and again by the window would give 2 against 1, which is why the exact
            // count is compared.
            EXPECT_EQ(aides_, ++attendu) << nom << " " << int(modificateur);
        }
    }
    EXPECT_TRUE(fenetre_.isVisible());  // nothing else happened: no close, no dialog

    // Also with the list dropped down: the help opens and the list folds up.
    auto* liste = Controle<QComboBox>("ComboBoxAff");
    liste->setFocus();
    liste->showPopup();
    ASSERT_TRUE(liste->view()->isVisible());
    // The key goes to the list's view, since an open popup receives the keyboard in place of the
    // combo box.
    QTest::keyClick(liste->view(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(aides_, ++attendu);
    EXPECT_FALSE(liste->view()->isVisible());
    // The popup is a window of its own, yet the help must still be given the main window as its
    // owner.
    EXPECT_EQ(proprietaireAide_, &fenetre_);
    // The counter-check: a neighbouring function key leaves the count alone.
    QTest::keyClick(Controle<QWidget>("TBposHor"), Qt::Key_F2);
    EXPECT_EQ(aides_, attendu);
    // The box still has its initial text, so none of the keys sent to it were taken as input.
    EXPECT_EQ(Controle<QLineEdit>("EditMessage3")->text(), QStringLiteral("MESSAGE 3 *"));

    QTest::mouseClick(Controle<QPushButton>("BoutonAide"), Qt::LeftButton);
    EXPECT_EQ(aides_, attendu + 1);
}

TEST_F(Commandes, DialogueDesValeursParDefautNonPuisOui) {
    // The four values all differ from the defaults 12, 10, 2 and 25, so a slider that the reset
    // forgot would show up.
    Controle<QSlider>("TBposVert")->setValue(50);
    Controle<QSlider>("TBposHor")->setValue(20);
    Controle<QSlider>("TBhauteur")->setValue(5);
    Controle<QSlider>("TBvitesseDef")->setValue(40);
    // The list choice and the message below are set to be found unchanged after the reset, which
    // concerns the sliders alone.
    Choisir(0);
    Controle<QLineEdit>("EditMessage1")->setText(QStringLiteral("GARDE"));
    const int debut = fenetre_.Defilement().debutFenetre;

    {
        // The block ends this responder's life before the loop installs one that answers Yes.
        test::RepondeurBoites repondeur(QMessageBox::No);
        QTest::mouseClick(Controle<QPushButton>("BoutonInitParams"), Qt::LeftButton);
        ASSERT_EQ(repondeur.boites.size(), 1u);
        const auto& boite = repondeur.boites[0];
        EXPECT_EQ(boite.legende, QStringLiteral(" Initialisation des paramètres : "));
        EXPECT_EQ(boite.texte,
                  QStringLiteral("Voici les valeurs par défaut des paramètres :\n\n- Position "
                                 "verticale = 12\n- Position horizontale = 10\n- Hauteur des "
                                 "lettres = taille 2\n- Vitesse de défilement = 2 car/s\n\n"
                                 "Souhaitez-vous appliquer ces valeurs ?"));
        EXPECT_EQ(boite.icone, QMessageBox::Question);
        EXPECT_EQ(boite.boutons, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_EQ(Curseurs(), (std::array<int, 4>{50, 20, 5, 40}));
    EXPECT_EQ(bips_, 0);

    // On the second pass the sliders already hold the defaults, and a QSlider set to its current
    // value emits no valueChanged. The redraw and the beep must therefore not depend on that
    // signal.
    for (int fois = 1; fois <= 2; ++fois) {  // the second time the values are already there
        test::RepondeurBoites repondeur(QMessageBox::Yes);
        const int dessins = fenetre_.NombreDessins();
        QTest::mouseClick(Controle<QPushButton>("BoutonInitParams"), Qt::LeftButton);
        EXPECT_EQ(Curseurs(), (std::array<int, 4>{12, 10, 2, 25}));
        // One redraw for the whole reset, even on the first pass where all four sliders move; a
        // redraw per slider would give dessins + 4.
        EXPECT_EQ(fenetre_.NombreDessins(), dessins + 1);
        EXPECT_EQ(bips_, fois);
    }
    EXPECT_EQ(Controle<QLabel>("LVD")->text(), QStringLiteral("2 car/s"));
    // The slider position 25 is not the speed itself: the label says 2 characters per second,
    // which is one step every 1000 / 2 = 500 ms.
    EXPECT_EQ(fenetre_.Minuterie()->interval(), 500);
    // Neither the messages nor the list moved; the scroll was not rewound.
    EXPECT_EQ(Controle<QLineEdit>("EditMessage1")->text(), QStringLiteral("GARDE"));
    EXPECT_EQ(Controle<QComboBox>("ComboBoxAff")->currentIndex(), 0);
    EXPECT_TRUE(fenetre_.Minuterie()->isActive());
    // Compared with >= rather than equality because the scroll timer is still running and may have
    // advanced the position.
    EXPECT_GE(fenetre_.Defilement().debutFenetre, debut);
}

TEST_F(Commandes, ChaqueFermetureDuSchemaRameneLaFenetreASaPlace) {
    fenetre_.CreerFenetreSchema();
    fenetre_.move(37, 45);
    // Wherever the window system puts it, that is the place to come back to.
    (void)QTest::qWaitFor([&] { return fenetre_.pos() == QPoint(37, 45); }, 2000);
    const QPoint place = fenetre_.pos();
    // Each path reaches the close differently: a click on the button, Return on the button, a
    // close through the QWindow as the window system does it, and Escape sent to the dialog.
    const std::pair<const char*, std::function<void(TForm2*)>> fermetures[] = {
        {"bouton Fermer", [](TForm2* f) { f->BoutonFermerSchema->click(); }},
        {"Entrée", [](TForm2* f) { QTest::keyClick(f->BoutonFermerSchema, Qt::Key_Return); }},
        {"case de fermeture", [](TForm2* f) { f->windowHandle()->close(); }},
        {"Échap", [](TForm2* f) { QTest::keyClick(f, Qt::Key_Escape); }},
    };
    for (const auto& [nom, fermer] : fermetures) {
        bool principaleCachee = false;
        // Installed before the click, which blocks while the schematic is modal. The init capture
        // copies the function because C++17 does not let a lambda capture a structured binding
        // directly.
        test::ActionSurModale action([&, fermer = fermer](QWidget* modale) {
            // Has to be recorded while the schematic is open; by the time the click returns, the
            // main window is visible again.
            principaleCachee = !fenetre_.isVisible();
            auto* schema = qobject_cast<TForm2*>(modale);
            // A fatal assertion returns from this lambda alone, not from the test, so the checks
            // after the click still run.
            ASSERT_NE(schema, nullptr);
            fermer(schema);
        });
        QTest::mouseClick(Controle<QPushButton>("BoutonSchema"), Qt::LeftButton);
        EXPECT_TRUE(action.Faite()) << nom;
        EXPECT_TRUE(principaleCachee) << nom;
        EXPECT_TRUE(fenetre_.isVisible()) << nom;
        EXPECT_FALSE(fenetre_.FenetreSchema()->isVisible()) << nom;
        EXPECT_EQ(fenetre_.pos(), place) << nom;
    }
}

TEST_F(Commandes, GenererEcritLeSourceEtLAssembleAvecAsmBat) {
    test::DossierTemporaire dossier;
    std::filesystem::copy_file(std::filesystem::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat",
                               dossier / "asm.bat");
    // Declared after the folder, so the working directory is switched back before the folder is
    // deleted.
    test::DossierCourant courant(dossier.Chemin());
    // An unusual value, so that finding D'145' in the source shows that the slider's setting
    // reached the file.
    Controle<QSlider>("TBposVert")->setValue(145);
    // The emulated screen on the file source, open before any HEX exists,
    // stands still.
    fenetre_.CommandeEcranEmule();
    ASSERT_NE(fenetre_.EcranEmule(), nullptr);
    fenetre_.EcranEmule()->ChoisirSource(SourceEcran::FichierHex);
    EXPECT_FALSE(fenetre_.EcranEmule()->EnMarche());

    test::RepondeurBoites repondeur;
    QTest::mouseClick(Controle<QPushButton>("BoutonGenerer"), Qt::LeftButton);

    const std::string source = test::LireFichier(dossier / "Kalvix.ASM");
    // The 21 characters are 5 for the two line ends with a space between them, then 16 of the
    // comment line. Comparing bytes also pins the CR LF endings.
    EXPECT_EQ(source.substr(0, 21), std::string("\r\n \r\n; LE 13/02/1999 "));
    EXPECT_NE(source.find("D'145'"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(dossier / "Kalvix.HEX"));
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].legende,
              QStringLiteral(" Création et assemblage du fichier 'Kalvix.ASM' :"));
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Le fichier ASM a été créé et assemblé : 'Kalvix.HEX' est "
                             "disponible.\nDossier : ") +
                  QString::fromStdString(std::filesystem::current_path().string()));
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Information);
    // The new Kalvix.HEX is loaded into the open emulated screen.
    EXPECT_TRUE(fenetre_.EcranEmule()->EnMarche())
        << fenetre_.EcranEmule()->TexteEtat().toStdString();
}

TEST_F(Commandes, GenererSansHexNeMontreRienEtRetireLAncienHex) {
    test::DossierTemporaire dossier;
    // The script sees the complete source, in its own folder.
    test::EcrireFichier(dossier / "asm.bat",
                        "pwd > dossier.txt\nwc -c < Kalvix.ASM > taille.txt\n");
    // The script never touches this file, so its absence at the end means that Generate itself
    // removed it.
    test::EcrireFichier(dossier / "Kalvix.HEX", "ancien");
    test::DossierCourant courant(dossier.Chemin());

    test::RepondeurBoites repondeur;
    QTest::mouseClick(Controle<QPushButton>("BoutonGenerer"), Qt::LeftButton);

    EXPECT_TRUE(repondeur.boites.empty());
    EXPECT_FALSE(std::filesystem::exists(dossier / "Kalvix.HEX"));
    std::string dossierDuScript = test::LireFichier(dossier / "dossier.txt");
    dossierDuScript.pop_back();  // the line end of pwd
    // Both sides are made canonical because pwd and the test may name the same folder through
    // different links.
    EXPECT_EQ(std::filesystem::canonical(dossierDuScript),
              std::filesystem::canonical(dossier.Chemin()));
    // Equal sizes show that the source was completely written out before the script started; text
    // still in a buffer would make the script's count smaller.
    EXPECT_EQ(std::stoul(test::LireFichier(dossier / "taille.txt")),
              std::filesystem::file_size(dossier / "Kalvix.ASM"));
}

TEST_F(Commandes, GenererSourceImpossibleAvertitEtNeLancePasAsmBat) {
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "asm.bat", "touch lance.txt\n");
    // A directory of that name makes opening for writing fail even for root, which a read-only
    // file would not.
    std::filesystem::create_directory(dossier / "Kalvix.ASM");  // cannot be opened as a file
    test::DossierCourant courant(dossier.Chemin());

    test::RepondeurBoites repondeur;
    QTest::mouseClick(Controle<QPushButton>("BoutonGenerer"), Qt::LeftButton);

    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].legende, QStringLiteral(" Erreur de création du fichier ASM :"));
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Impossible de créer le fichier ASM ; disque plein ou verrouillé ?"));
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Warning);
    EXPECT_EQ(repondeur.boites[0].boutons, QMessageBox::Ok);
    // The script would leave this marker, so its absence shows that asm.bat was not run.
    EXPECT_FALSE(std::filesystem::exists(dossier / "lance.txt"));
}

// A working folder named in Latin-1: asm.bat runs there all the same; a FIFO
// named Kalvix.ASM gets the warning at once instead of freezing the window.
TEST_F(Commandes, GenererDansUnDossierLatin1PuisSurUneFifo) {
    test::DossierTemporaire racine;
    // The lone byte E9 is not valid UTF-8. The path is built from raw bytes, as a round trip
    // through QString would lose it.
    const std::filesystem::path dossier = racine.Chemin() / std::string("Caf\xE9");
    std::filesystem::create_directory(dossier);
    // An empty Kalvix.HEX is enough for the success box: it depends on the file being there, not
    // on its content.
    test::EcrireFichier(dossier / "asm.bat", "pwd > ici.txt\ntouch Kalvix.HEX\n");
    test::DossierCourant courant(dossier);
    {
        test::RepondeurBoites repondeur;
        QTest::mouseClick(Controle<QPushButton>("BoutonGenerer"), Qt::LeftButton);
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Information);
    }
    EXPECT_EQ(test::LireFichier(dossier / "ici.txt"),
              std::filesystem::canonical(dossier).string() + "\n");

    // mkfifo fails if the name exists, so the source from the first run has to go. The HEX goes
    // too, so that finding one later would mean the script had run again.
    std::filesystem::remove(dossier / "Kalvix.ASM");
    std::filesystem::remove(dossier / "Kalvix.HEX");
    // Opening a FIFO for writing normally blocks until a reader appears, and none does here.
    ASSERT_EQ(mkfifo((dossier / "Kalvix.ASM").c_str(), 0600), 0);
    test::RepondeurBoites repondeur;
    QTest::mouseClick(Controle<QPushButton>("BoutonGenerer"), Qt::LeftButton);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Warning);
    EXPECT_FALSE(std::filesystem::exists(dossier / "Kalvix.HEX"));
}

TEST_F(Commandes, MenuDeLaFenetreEtEcranEmuleUnique) {
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(fenetre_.CreerMenuFenetre());
    const auto actions = menu->actions();
    // The menu's entries in order; an empty text is a separator.
    const QString attendues[] = {
        QStringLiteral("Écran émulé de la carte..."),
        QStringLiteral("Aperçu fidèle (image de la carte)"),
        QStringLiteral("Police de la carte (jeu de caractères)..."),
        QString(),
        QStringLiteral("Ouvrir une configuration..."),
        QStringLiteral("Configurations récentes"),
        QStringLiteral("Enregistrer la configuration"),
        QStringLiteral("Enregistrer la configuration sous..."),
        QString(),
        QStringLiteral("Langue"),
        QString(),
        QStringLiteral("P&urger le registre et quitter"),
    };
    // Fatal, because the loop indexes both lists by the same position.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(attendues)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->isSeparator(), attendues[i].isEmpty()) << i;
        EXPECT_EQ(actions[i]->text(), attendues[i]) << i;
    }
    EXPECT_TRUE(actions[1]->isCheckable());

    // A right click where no control has a menu of its own opens it.
    auto* etiquette = Controle<QLabel>("LPV");
    // The event carries the point twice, in the label's coordinates and on the screen. The label
    // leaves it unhandled, so Qt passes it up to the parent.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2),
                           etiquette->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(etiquette, &clic);
    // The menu can be inspected here because the window opens it without waiting for a choice;
    // sendEvent has already returned.
    auto* ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(ouvert, nullptr);
    EXPECT_EQ(ouvert->actions().size(), actions.size());
    ouvert->close();

    test::DossierTemporaire dossier;
    test::DossierCourant courant(dossier.Chemin());
    actions[0]->trigger();
    FenetreEmulation* ecran = fenetre_.EcranEmule();
    ASSERT_NE(ecran, nullptr);
    EXPECT_TRUE(ecran->isVisible());
    // A second trigger must reuse the open screen. The same pointer and a single child of that
    // type rule out both a replacement and a hidden duplicate.
    actions[0]->trigger();
    EXPECT_EQ(fenetre_.EcranEmule(), ecran);
    EXPECT_EQ(fenetre_.findChildren<FenetreEmulation*>().size(), 1);
}

}  // namespace
}  // namespace kalvix
