// asm.bat that never ends, or that floods: the user is never trapped. The
// console's close box, its "Arrêter" button, SIGTERM and SIGINT each stop a
// real script (and what it started); meanwhile the main window refuses to
// close, saying why, and takes no input; afterwards it has every edit and
// takes input again. A flood of output stays bounded while the windows are
// served.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/ArretSurSignal.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

// No terminal on the error channel while it lives: asm.bat's output goes to
// the console window, as when started from the desktop menu.
class SansTerminal {
  public:
    SansTerminal() : ancien_(dup(STDERR_FILENO)) {
        const int nul = open("/dev/null", O_WRONLY);
        dup2(nul, STDERR_FILENO);
        close(nul);
    }
    ~SansTerminal() {
        dup2(ancien_, STDERR_FILENO);
        close(ancien_);
    }

  private:
    int ancien_;
};

// Calls `etape` every few milliseconds from the event loop until it answers
// true: a test's hand while a nested loop (the script's run) is going on.
class Sonde {
  public:
    explicit Sonde(std::function<bool()> etape) : etape_(std::move(etape)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            if (etape_()) minuterie_.stop();
        });
        minuterie_.start(10);
    }

  private:
    std::function<bool()> etape_;
    QTimer minuterie_;
};

pid_t LirePid(const std::filesystem::path& fichier) {
    std::ifstream flux(fichier);
    pid_t pid = 0;
    return flux >> pid ? pid : 0;
}

bool Vivant(pid_t pid) {
    waitpid(pid, nullptr, WNOHANG);
    return pid > 0 && kill(pid, 0) == 0;
}

TEST(ArretAsmBat, UnScriptSansFinSArreteEtLaFenetreGardeTout) {
    // ClicFenetre: the click goes to the console's native window, which hands
    // it to the button, as the window system's clicks do.
    enum class Arret { CaseConsole, BoutonArreter, ClicFenetre, Sigint, Sigterm };
    for (const Arret arret : {Arret::CaseConsole, Arret::BoutonArreter, Arret::ClicFenetre,
                              Arret::Sigint, Arret::Sigterm}) {
        SCOPED_TRACE(int(arret));
        test::MagasinTemporaire magasin;
        test::DossierTemporaire travail;
        const test::DossierCourant courant(travail.Chemin());
        // A HEX written before it hangs: stopped, the run still counts for nothing.
        test::EcrireFichier(travail / "asm.bat",
                            "cp Kalvix.ASM Kalvix.HEX\nsleep 300 &\necho $! > petit.pid\n"
                            "echo attente\nwait\n");
        const SansTerminal sansTerminal;
        test::RepondeurBoites boites;
        TForm1 fenetre;
        new ArretSurSignal(&fenetre);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        auto* message = test::Controle<QLineEdit>(fenetre, "EditMessage1");
        message->setText(QStringLiteral("GARDE"));
        test::Controle<QSlider>(fenetre, "TBposVert")->setValue(77);

        bool fermetureRefusee = false;
        bool fait = false;
        Sonde sonde([&] {
            ConsoleAssemblage* console = InterpreteurAssemblage::Console(&fenetre);
            if (!console || !console->Texte().contains(QStringLiteral("attente"))) return false;
            fermetureRefusee = !fenetre.close();
            QTest::keyClicks(message, QStringLiteral("XYZ"));  // dropped
            switch (arret) {
                case Arret::CaseConsole:
                    console->close();
                    break;
                case Arret::BoutonArreter:
                    test::Controle<QPushButton>(*console, "BoutonArreter")->click();
                    break;
                case Arret::ClicFenetre: {
                    auto* bouton = test::Controle<QPushButton>(*console, "BoutonArreter");
                    QTest::mouseClick(console->windowHandle(), Qt::LeftButton, {},
                                      bouton->mapTo(console, bouton->rect().center()));
                    break;
                }
                case Arret::Sigint:
                    kill(getpid(), SIGINT);
                    break;
                case Arret::Sigterm:
                    kill(getpid(), SIGTERM);
                    break;
            }
            fait = true;
            return true;
        });
        QTest::mouseClick(test::Controle<QPushButton>(fenetre, "BoutonGenerer"), Qt::LeftButton);

        ASSERT_TRUE(fait);
        EXPECT_TRUE(fermetureRefusee);
        EXPECT_TRUE(boites.boites.empty());  // no success box
        EXPECT_FALSE(Vivant(LirePid(travail / "petit.pid")));
        EXPECT_EQ(message->text(), QStringLiteral("GARDE"));
        ConsoleAssemblage* console = InterpreteurAssemblage::Console(&fenetre);
        ASSERT_NE(console, nullptr);
        EXPECT_TRUE(
            console->Texte().contains(InterpreteurAssemblage::TexteFermetureRefusee(false)));
        EXPECT_TRUE(console->Texte().contains(QStringLiteral("asm.bat a été arrêté avant sa fin.")))
            << console->Texte().toStdString();

        const std::filesystem::path valeurs = magasin.DossierCle() / "valeurs.txt";
        if (arret == Arret::Sigterm) {
            // The end of the session: the window closes as its close box does, saving.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !fenetre.isVisible(); }, 20000));
        } else {
            // The window takes input again, and closes when asked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(fenetre.isVisible());
            message->setFocus();
            QTest::keyClicks(message, QStringLiteral("S"));
            EXPECT_EQ(message->text(), QStringLiteral("GARDES"));
            EXPECT_TRUE(fenetre.close());
        }
        const std::string enregistre = test::LireFichier(valeurs);
        EXPECT_NE(enregistre.find("\"Position_verticale\"=entier:77"), std::string::npos);
        EXPECT_NE(enregistre.find("GARDE"), std::string::npos);
    }
}

TEST(ArretAsmBat, UnDelugeDeSortieResteBorneEtLesFenetresSontServies) {
    test::DossierTemporaire travail;
    test::EcrireFichier(travail / "Kalvix.ASM", "source\n");
    // 400,000 lines, then a line of a megabyte, then an orphan that keeps writing.
    test::EcrireFichier(travail / "asm.bat",
                        "yes 'ligne de sortie' | head -n 400000\n"
                        "head -c 1000000 /dev/zero | tr '\\0' y\necho\n"
                        "(while :; do echo orphelin; done) &\necho $! > orphelin.pid\n");
    const SansTerminal sansTerminal;
    QWidget proprietaire;
    int tics = 0;
    QTimer horloge;
    QObject::connect(&horloge, &QTimer::timeout, [&] { ++tics; });
    horloge.start(5);
    InterpreteurAssemblage interpreteur(&proprietaire, false);
    interpreteur.ExecuterEtAttendre(travail.Chemin(), "asm.bat");
    horloge.stop();

    EXPECT_EQ(interpreteur.Dernier().statut, 0);
    EXPECT_FALSE(Vivant(LirePid(travail / "orphelin.pid")));
    EXPECT_GE(tics, 3);  // the event loop ran during the flood
    ConsoleAssemblage* console = InterpreteurAssemblage::Console(&proprietaire);
    ASSERT_NE(console, nullptr);
    console->grab().save(test::DossierCaptures() + QStringLiteral("/console-deluge.png"));
    const QString texte = console->Texte();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("["))) << texte.left(200).toStdString();
    EXPECT_TRUE(
        texte.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("ne sont plus affichées")));
    EXPECT_LE(texte.count(QLatin1Char('\n')), int(QueueSortie::kLignesMax) + 10);
    EXPECT_LE(texte.size(), int(QueueSortie::kOctetsMax) + 1000);
    EXPECT_TRUE(texte.contains(QString(int(QueueSortie::kLongueurLigneMax), QLatin1Char('y'))));
    EXPECT_TRUE(texte.endsWith(QStringLiteral("n'a été produit.\n")));
}

}  // namespace
}  // namespace kalvix

namespace kalvix {
namespace {

// An environment variable set while it lives.
class Variable {
  public:
    Variable(const char* nom, const std::string& valeur) : nom_(nom) {
        if (const char* ancienne = getenv(nom)) ancienne_ = ancienne;
        avait_ = getenv(nom) != nullptr;
        setenv(nom, valeur.c_str(), 1);
    }
    ~Variable() {
        if (avait_)
            setenv(nom_, ancienne_.c_str(), 1);
        else
            unsetenv(nom_);
    }

  private:
    const char* nom_;
    std::string ancienne_;
    bool avait_ = false;
};

// SIGTERM while the emulated screen's gpasm runs (a slow one, behind a
// wrapper): the window closes saving its settings, gpasm and what it
// started are stopped, and no private folder is left.
TEST(ArretAsmBat, SigtermPendantGpasmNeLaisseNiProcessusNiDossier) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire travail;
    const test::DossierCourant courant(travail.Chemin());
    test::DossierTemporaire temporaire;
    test::DossierTemporaire bin;
    const std::filesystem::path pid = bin / "gpasm.pid";
    test::EcrireFichier(bin / "gpasm", "#!/bin/sh\nsleep 300 &\necho $! > '" + pid.string() +
                                           "'\ntouch partiel\nwait\n");
    std::filesystem::permissions(bin / "gpasm", std::filesystem::perms::owner_all);
    const Variable chemin("PATH", bin.Chemin().string() + ":/usr/bin:/bin");
    const Variable tmpdir("TMPDIR", temporaire.Chemin().string());
    const Variable assembleur("KALVIX_ASSEMBLEUR", "gpasm");
    {
        TForm1 fenetre;
        new ArretSurSignal(&fenetre);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.CommandeEcranEmule();
        ASSERT_TRUE(QTest::qWaitFor([&] { return LirePid(pid) > 0; }, 20000));
        kill(getpid(), SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fenetre.isVisible(); }, 20000));
    }
    EXPECT_FALSE(Vivant(LirePid(pid)));
    EXPECT_TRUE(std::filesystem::is_empty(temporaire.Chemin()));
    EXPECT_TRUE(std::filesystem::exists(magasin.DossierCle() / "valeurs.txt"));
}

}  // namespace
}  // namespace kalvix
