// The program as a desktop program: Qt's own texts in French, the keys of the
// platform of origin, characters beyond U+FFFF in the message boxes, the
// console window of asm.bat, and the installed data folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/Assembleur.h"
#include "generator/GenererFichiers.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/aide/Aide.h"
#include "ui/aide/VisionneuseAide.h"
#include "ui/commun/DossierTravailQt.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/DecodageSortie.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

// A text as the user reads it: without the accelerator's '&' and without the
// shortcut that a menu shows after a tab.
QString Lu(QString texte) {
    texte = texte.section(QLatin1Char('\t'), 0, 0);
    return texte.remove(QLatin1Char('&'));
}

class BureauFenetrePrincipale : public ::testing::Test {
  protected:
    void SetUp() override {
        fenetre_.FixerBip(std::make_unique<test::BipCompte>(bips_));
        fenetre_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    }
    template <typename T>
    T* Controle(const char* nom) {
        return test::Controle<T>(fenetre_, nom);
    }

    int bips_ = 0;
    test::MagasinTemporaire magasin_;
    TForm1 fenetre_;
};

// The buttons of the next modal box, as read, then answered with `reponse`.
QStringList BoutonsDeLaBoite(const std::function<void()>& ouvrir,
                             QMessageBox::StandardButton reponse) {
    QStringList textes;
    test::ActionSurModale lecture([&](QWidget* modale) {
        auto* boite = qobject_cast<QMessageBox*>(modale);
        if (boite == nullptr) return;
        for (QAbstractButton* bouton : boite->buttons()) textes << Lu(bouton->text());
        boite->button(reponse)->click();
    });
    ouvrir();
    EXPECT_TRUE(lecture.Faite());
    return textes;
}

TEST_F(BureauFenetrePrincipale, BoitesEtMenuDesZonesDeSaisieEnFrancais) {
    const QStringList ouiNon =
        BoutonsDeLaBoite([&] { fenetre_.BoutonInitParamsClick(); }, QMessageBox::No);
    EXPECT_TRUE(ouiNon.contains(QStringLiteral("Oui"))) << ouiNon.join(u',').toStdString();
    EXPECT_TRUE(ouiNon.contains(QStringLiteral("Non"))) << ouiNon.join(u',').toStdString();
    EXPECT_EQ(ouiNon.size(), 2);

    const QStringList okAnnuler =
        BoutonsDeLaBoite([&] { fenetre_.CommandePurger(); }, QMessageBox::Cancel);
    EXPECT_TRUE(okAnnuler.contains(QStringLiteral("OK"))) << okAnnuler.join(u',').toStdString();
    EXPECT_TRUE(okAnnuler.contains(QStringLiteral("Annuler")))
        << okAnnuler.join(u',').toStdString();
    EXPECT_TRUE(fenetre_.SauvegarderParametres());

    auto* boite = Controle<QLineEdit>("EditMessageDef");
    std::unique_ptr<QMenu> menu(boite->createStandardContextMenu());
    QStringList entrees;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) entrees << Lu(action->text());
    }
    EXPECT_EQ(entrees, (QStringList{"Annuler", "Rétablir", "Couper", "Copier", "Coller",
                                    "Supprimer", "Tout sélectionner"}));
}

TEST_F(BureauFenetrePrincipale, EntreeAppuieLeBoutonQuiALeFocus) {
    int aides = 0;
    fenetre_.ouvrirAide = [&](QWidget*) { ++aides; };
    auto* aide = Controle<QPushButton>("BoutonAide");
    aide->setFocus();
    QTest::keyClick(aide, Qt::Key_Return);
    QTest::keyClick(aide, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(aides, 2);

    // Enter on the reset button opens its dialog; Yes applies and beeps.
    auto* init = Controle<QPushButton>("BoutonInitParams");
    Controle<QSlider>("TBhauteur")->setValue(7);
    init->setFocus();
    test::RepondeurBoites repondeur(QMessageBox::Yes);
    QTest::keyClick(init, Qt::Key_Return);
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(Controle<QSlider>("TBhauteur")->value(), 2);
    EXPECT_EQ(bips_, 1);
}

TEST_F(BureauFenetrePrincipale, CurseursHorizontauxCommeSurLaPlateformeDOrigine) {
    for (const char* nom : {"TBposHor", "TBhauteur", "TBvitesseDef"}) {
        auto* curseur = Controle<QSlider>(nom);
        const int milieu = (curseur->minimum() + curseur->maximum()) / 2;
        const int page = curseur->pageStep();
        const std::pair<Qt::Key, int> cas[] = {
            {Qt::Key_Up, -1},    {Qt::Key_Down, +1},      {Qt::Key_Left, -1},
            {Qt::Key_Right, +1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, +page},
        };
        for (const auto& [touche, ecart] : cas) {
            curseur->setValue(milieu);
            curseur->setFocus();
            QTest::keyClick(curseur, touche);
            EXPECT_EQ(curseur->value(), milieu + ecart) << nom << " touche " << touche;
        }
    }
}

TEST_F(BureauFenetrePrincipale, UnEmojiDevientUnSeulCaractereFiltre) {
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    ASSERT_EQ(emoji.size(), 2);
    auto* boite = Controle<QLineEdit>("EditMessage1");

    // Typed: one key press carrying the two halves.
    boite->setText(QStringLiteral("ABC"));
    boite->setCursorPosition(2);
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, emoji);
    QApplication::sendEvent(boite, &appui);
    EXPECT_EQ(boite->text(), QStringLiteral("AB C"));
    EXPECT_EQ(boite->cursorPosition(), 3);

    // Through an input method, into a box with room for one character only.
    boite->setText(QStringLiteral("ABCDEFGHIJ"));
    boite->setCursorPosition(10);
    QInputMethodEvent saisie;
    saisie.setCommitString(emoji + emoji);
    QApplication::sendEvent(boite, &saisie);
    EXPECT_EQ(boite->text(), QStringLiteral("ABCDEFGHIJ "));

    // Pasted, between other characters: each emoji is one space.
    boite->setText(QStringLiteral("AB"));
    boite->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x") + emoji + emoji + QStringLiteral("y"));
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boite->text(), QStringLiteral("AX  YB"));
    EXPECT_EQ(boite->cursorPosition(), 5);
}

TEST(DecodageSortie, Utf8EtOctetsIsolesEnWindows1252) {
    struct Cas {
        std::vector<std::string> morceaux;
        QString attendu;
    };
    const Cas cas[] = {
        {{"gpasm introuvable\r\n"}, QStringLiteral("gpasm introuvable\n")},
        {{"\xC3\xA9t\xC3\xA9"}, QStringLiteral("été")},
        {{"\xE9t\xE9 \x80"}, QStringLiteral("été €")},  // Windows-1252 bytes
        {{"\xC3", "\xA9", "!"}, QStringLiteral("é!")},  // a character cut in two
        {{"\xF0\x9F\x98", "\x80"}, QString::fromUcs4(U"\U0001F600")},
        {{"\xC0\xAF"}, QStringLiteral("À¯")},            // an overlong form is no UTF-8
        {{"\xED\xA0\x80"}, QStringLiteral("í\u00A0€")},  // nor is a surrogate
        {{"a\xC3"}, QStringLiteral("aÃ")},               // cut by the end of the output
    };
    for (const Cas& c : cas) {
        DecodeurSortie decodeur;
        QString texte;
        for (const std::string& morceau : c.morceaux) texte += decodeur.Decoder(morceau);
        texte += decodeur.Terminer();
        EXPECT_EQ(texte, c.attendu) << c.morceaux.front();
    }
}

// Records whether the console window was still on show when the box came.
class BoiteTemoin : public BoiteMessage {
  public:
    explicit BoiteTemoin(QWidget& proprietaire) : proprietaire_(proprietaire) {}
    void Afficher(std::string_view, std::string_view, IconeBoite) override {
        ++boites;
        ConsoleAssemblage* console = InterpreteurAssemblage::Console(&proprietaire_);
        consoleVisible = console != nullptr && console->isVisible();
    }
    int boites = 0;
    bool consoleVisible = false;

  private:
    QWidget& proprietaire_;
};

TEST(ConsoleAssemblage, SeFermeSurUnNouveauHexResteOuverteSinon) {
    QWidget proprietaire;
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "Kalvix.ASM", "source\n");

    // A failed run: the window stays, with all of the output and why.
    test::EcrireFichier(dossier / "Kalvix.HEX", "ancien\n");
    test::EcrireFichier(dossier / "asm.bat",
                        "echo 'asm.bat : gpasm introuvable : installez le paquet gputils.' >&2\n"
                        "printf 'd\\351j\\303\\240 vu\\n'\n"
                        "exit 127\n");
    {
        BoiteTemoin boite(proprietaire);
        InterpreteurAssemblage interpreteur(&proprietaire, false);
        EXPECT_EQ(AssemblerSource(boite, interpreteur, dossier.Chemin()),
                  ResultatGeneration::PasDeHex);
        EXPECT_EQ(boite.boites, 0);
        EXPECT_FALSE(std::filesystem::exists(dossier / "Kalvix.HEX"));
    }
    ConsoleAssemblage* console = InterpreteurAssemblage::Console(&proprietaire);
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->isVisible());
    EXPECT_EQ(console->windowTitle(), ConsoleAssemblage::Titre());
    EXPECT_EQ(console->Texte(),
              QStringLiteral("asm.bat : gpasm introuvable : installez le paquet gputils.\n"
                             "déjà vu\n\n"
                             "asm.bat s'est terminé avec le code 127.\nAucun nouveau fichier "
                             "'Kalvix.HEX' n'a été produit.\n"));
    console->grab().save(test::DossierCaptures() + QStringLiteral("/console-echec.png"));

    // A successful run: the same window, emptied, closes before the box.
    test::EcrireFichier(dossier / "asm.bat", "echo assemblage\ncp Kalvix.ASM Kalvix.HEX\n");
    BoiteTemoin boite(proprietaire);
    InterpreteurAssemblage interpreteur(&proprietaire, false);
    EXPECT_EQ(AssemblerSource(boite, interpreteur, dossier.Chemin()),
              ResultatGeneration::HexDisponible);
    EXPECT_EQ(boite.boites, 1);
    EXPECT_FALSE(boite.consoleVisible);
    EXPECT_EQ(InterpreteurAssemblage::Console(&proprietaire), console);
    EXPECT_FALSE(console->isVisible());
    EXPECT_EQ(console->Texte(), QStringLiteral("assemblage\n"));
}

// Without asm.bat nothing is run: the console says so in the program's
// words, naming the folder (here a Latin-1 name, not UTF-8), and copies the
// installed example there on request; the next run uses it. A copy that
// fails says why; without an installed example, no button.
TEST(ConsoleAssemblage, SansAsmBatLeDossierEstNommeEtLExempleCopie) {
    QWidget proprietaire;
    test::DossierTemporaire racine;
    const std::filesystem::path dossier = racine / "essai \xE9t\xE9";
    std::filesystem::create_directory(dossier);
    test::EcrireFichier(dossier / "Kalvix.ASM", "source\n");
    const std::filesystem::path exemple = racine / "donnees" / "asm.bat";
    std::filesystem::create_directory(exemple.parent_path());
    test::EcrireFichier(exemple, "echo exemple\ncp Kalvix.ASM Kalvix.HEX\n");
    InterpreteurAssemblage interpreteur(&proprietaire, false);
    interpreteur.exemple = exemple;

    interpreteur.ExecuterEtAttendre(dossier, "asm.bat");
    EXPECT_FALSE(interpreteur.Dernier().demarre);
    ConsoleAssemblage* console = InterpreteurAssemblage::Console(&proprietaire);
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->isVisible());
    EXPECT_FALSE(console->EnCours());
    const QString texte = console->Texte();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Pas de fichier asm.bat dans le dossier ") +
                                 QString::fromLocal8Bit(dossier.c_str()) +
                                 QStringLiteral(" : rien n'a été assemblé.")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromLocal8Bit(exemple.c_str()))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("cannot open")));
    auto* copier = test::Controle<QPushButton>(*console, "BoutonExemple");
    ASSERT_TRUE(copier->isVisible());
    console->grab().save(test::DossierCaptures() + QStringLiteral("/console-sans-asm-bat.png"));

    QTest::mouseClick(copier, Qt::LeftButton);
    EXPECT_EQ(test::LireFichier(dossier / "asm.bat"), test::LireFichier(exemple));
    EXPECT_FALSE(copier->isVisible());
    EXPECT_TRUE(console->Texte().contains(QStringLiteral("asm.bat copié dans le dossier ")))
        << console->Texte().toStdString();

    interpreteur.ExecuterEtAttendre(dossier, "asm.bat");
    EXPECT_EQ(interpreteur.Dernier().statut, 0);
    EXPECT_TRUE(std::filesystem::exists(dossier / "Kalvix.HEX"));

    // A folder that cannot be made (a file stands in its path): the copy says why.
    test::EcrireFichier(racine / "fichier", "");
    const std::filesystem::path impossible = racine / "fichier" / "sous";
    interpreteur.ExecuterEtAttendre(impossible, "asm.bat");
    ASSERT_TRUE(copier->isVisible());
    QTest::mouseClick(copier, Qt::LeftButton);
    EXPECT_TRUE(copier->isVisible());
    const QString echec = console->Texte().section(QLatin1Char('\n'), -2, -2);
    EXPECT_TRUE(echec.contains(QStringLiteral("fichier/sous"))) << echec.toStdString();

    // No example installed: the help is named, no button.
    interpreteur.exemple = racine / "absent" / "asm.bat";
    interpreteur.ExecuterEtAttendre(racine / "absent", "asm.bat");
    EXPECT_FALSE(copier->isVisible());
    EXPECT_TRUE(console->Texte().contains(QStringLiteral("l'aide (F1)")))
        << console->Texte().toStdString();
    // And F1 there opens it, beside the console.
    QTest::keyClick(console, Qt::Key_F1);
    auto* aide = console->findChild<VisionneuseAide*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->isVisible());
    aide->close();
}

// From a terminal, the same words go to the error channel, with the
// installed example's place.
TEST(ConsoleAssemblage, VersLeTerminalSansAsmBatLeDossierEstNomme) {
    QWidget proprietaire;
    test::DossierTemporaire dossier;
    const std::filesystem::path exemple = dossier / "asm.bat.exemple";
    test::EcrireFichier(exemple, "touch Kalvix.HEX\n");
    std::filesystem::create_directory(dossier / "travail");
    const std::filesystem::path erreurs = dossier / "erreurs.txt";
    const int ancien = dup(STDERR_FILENO);
    const int fichier = open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fichier, STDERR_FILENO);
    close(fichier);
    InterpreteurAssemblage interpreteur(&proprietaire, true);
    interpreteur.exemple = exemple;
    interpreteur.ExecuterEtAttendre(dossier / "travail", "asm.bat");
    dup2(ancien, STDERR_FILENO);
    close(ancien);
    EXPECT_FALSE(interpreteur.Dernier().demarre);
    EXPECT_EQ(InterpreteurAssemblage::Console(&proprietaire), nullptr);
    EXPECT_EQ(test::LireFichier(erreurs),
              "Pas de fichier asm.bat dans le dossier " + (dossier / "travail").string() +
                  " : rien n'a \xC3\xA9t\xC3\xA9 assembl\xC3\xA9.\nL'exemple install\xC3\xA9 "
                  "avec Kalvix, pour gpasm : " +
                  exemple.string() + "\n");
}

TEST(ConsoleAssemblage, VersLeTerminalAucuneFenetre) {
    QWidget proprietaire;
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "asm.bat", "touch Kalvix.HEX\n");
    InterpreteurAssemblage interpreteur(&proprietaire, true);
    interpreteur.ExecuterEtAttendre(dossier.Chemin(), "asm.bat");
    EXPECT_EQ(InterpreteurAssemblage::Console(&proprietaire), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dossier / "Kalvix.HEX"));
    EXPECT_EQ(interpreteur.Dernier().statut, 0);
}

// The installed data folder, found as the window program finds it from its
// folder libexec/kalvix, here from the test program's folder <build>/tests/ui:
// <build>/share/kalvix, made for this one test and removed after it (one test
// only, as the tests may run side by side).
class DonneesInstallees : public ::testing::Test {
  protected:
    void SetUp() override {
        donnees_ = DossierDonneesInstallees();
        ASSERT_FALSE(std::filesystem::exists(donnees_)) << donnees_;
        std::filesystem::create_directories(donnees_);
        test::EcrireFichier(donnees_ / "kalvix.hlp", "<html>installee</html>");
        test::EcrireFichier(donnees_ / "asm.bat", "exemple\n");
    }
    void TearDown() override {
        std::filesystem::remove_all(donnees_);
        std::filesystem::remove(donnees_.parent_path());  // share/, when empty
    }
    std::filesystem::path donnees_;
};

TEST_F(DonneesInstallees, AidePuisDossierKalvixDepuisLeMenu) {
    const QDir programme(QCoreApplication::applicationDirPath());
    EXPECT_EQ(QString::fromStdString(DossierDonneesInstallees().lexically_normal().string()),
              QDir::cleanPath(programme.filePath(QStringLiteral("../../share/kalvix"))));

    // The help: the working folder first, then the installed data.
    {
        test::DossierTemporaire travail;
        const test::DossierCourant ici(travail.Chemin());
        EXPECT_EQ(CheminFichierAide(), DossierDonneesInstallees() / "kalvix.hlp");
        test::EcrireFichier(travail / "kalvix.hlp", "<html>locale</html>");
        EXPECT_EQ(CheminFichierAide(), std::filesystem::current_path() / "kalvix.hlp");
    }

    // Started from the menu: the Kalvix folder is made, with the example.

    test::DossierTemporaire racine;
    const std::filesystem::path kalvix = racine / "mes essais" / "Kalvix";
    const test::DossierCourant ici(racine.Chemin());
    qputenv("KALVIX_WORKDIR", QByteArray::fromStdString(kalvix.string()));
    EntrerDossierKalvix();
    qunsetenv("KALVIX_WORKDIR");
    EXPECT_EQ(std::filesystem::current_path(), kalvix);
    EXPECT_EQ(test::LireFichier(kalvix / "asm.bat"), "exemple\n");
}

}  // namespace
}  // namespace kalvix
