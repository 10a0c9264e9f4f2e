// What a user does with the mouse and the keyboard, sent as real X events
// (xdotool, through the X server) to the real windows on a real display with
// a window manager: each click and key goes through the window system and
// the application's whole event routing, native window first, as a user's
// do. Run by tests/bureau/evenements_x.sh under Xvfb with openbox; skipped
// elsewhere (offscreen, the tests' usual platform, has no X server).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "config/PlaceFenetre.h"
#include "config/StockagePlaceFenetre.h"
#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

bool SurUnVraiBureau() {
    return QGuiApplication::platformName() == QStringLiteral("xcb") &&
           qEnvironmentVariableIsSet("KALVIX_EVENEMENTS_X");
}

#define SAUF_SUR_UN_VRAI_BUREAU() \
    if (!SurUnVraiBureau())       \
    GTEST_SKIP() << "needs an X display with a window manager: tests/bureau/evenements_x.sh"

void Xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(' ').toStdString();
}

// Waits until the window manager and the program have put `fenetre` at its
// place: the same frame seen at twenty looks in a row.
bool Immobile(QWidget* fenetre) {
    QRect avant;
    int pareilles = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect maintenant = fenetre->frameGeometry();
            pareilles = maintenant == avant ? pareilles + 1 : 0;
            avant = maintenant;
            return pareilles >= 20;
        },
        10000);
}

// A left click at `point` of `widget` (its centre by default), from the X server.
void Cliquer(QWidget* widget, QPoint point = QPoint(-1, -1)) {
    if (point.x() < 0) point = widget->rect().center();
    const QPoint ecran = widget->mapToGlobal(point);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
             QString::number(ecran.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void Touche(const QString& touche) {
    Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), touche});
}

// Asks the window manager to activate `fenetre`, as a click on its title would.
void Activer(QWidget* fenetre) {
    Xdotool({QStringLiteral("windowactivate"), QString::number(fenetre->winId())});
}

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

// Steps run one after the other from the event loop, each until it answers
// true: the test's hand while the script's run holds the loop.
class Etapes {
  public:
    explicit Etapes(std::vector<std::function<bool()>> etapes) : etapes_(std::move(etapes)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            if (suivante_ < etapes_.size() && etapes_[suivante_]()) ++suivante_;
            if (suivante_ == etapes_.size()) minuterie_.stop();
        });
        minuterie_.start(20);
    }
    bool Finies() const { return suivante_ == etapes_.size(); }
    std::size_t Faites() const { return suivante_; }

  private:
    std::vector<std::function<bool()>> etapes_;
    std::size_t suivante_ = 0;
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

// While asm.bat runs: a click on the main window brings the console forward
// and changes nothing; the console's "Fermer après un succès", "Copier" and
// "Arrêter" answer real clicks; the status bar says why the main window
// waits. Then a second run, stopped by Escape in the console.
TEST(EvenementsX, LaConsoleRepondAuxClicsEtAEchapPendantAsmBat) {
    SAUF_SUR_UN_VRAI_BUREAU();
    test::MagasinTemporaire magasin;
    test::DossierTemporaire travail;
    const test::DossierCourant courant(travail.Chemin());
    // A script that ends by itself after a while: a step that fails to
    // stop it fails the test then, not the test's time limit.
    test::EcrireFichier(travail / "asm.bat",
                        "sleep 100 &\necho $! > petit.pid\necho attente\nwait\n");
    const SansTerminal sansTerminal;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    ASSERT_TRUE(Immobile(&fenetre));
    auto* message = test::Controle<QLineEdit>(fenetre, "EditMessage1");
    message->setText(QStringLiteral("GARDE"));
    auto* panneau = fenetre.findChild<PanneauCentral*>(QStringLiteral("PanneauCentral"));
    ASSERT_NE(panneau, nullptr);
    auto* generer = test::Controle<QPushButton>(fenetre, "BoutonGenerer");

    ConsoleAssemblage* console = nullptr;
    const auto enAttente = [&] {
        console = InterpreteurAssemblage::Console(&fenetre);
        return console != nullptr && console->isVisible() && console->EnCours() &&
               console->Texte().contains(QStringLiteral("attente")) &&
               console->windowHandle() != nullptr && console->windowHandle()->isExposed();
    };
    QString occupation;
    bool caseAvant = false;
    Etapes premiere({
        [&] {
            if (!enAttente()) return false;
            occupation = panneau->TexteAffiche();
            Activer(&fenetre);
            return true;
        },
        [&] {
            if (QApplication::activeWindow() != &fenetre) return false;
            Cliquer(message);  // refused: the console comes forward
            return true;
        },
        [&] {
            if (QApplication::activeWindow() != console) return false;
            auto* caseSucces = test::Controle<QCheckBox>(*console, "CaseFermerApresSucces");
            caseAvant = caseSucces->isChecked();
            Cliquer(caseSucces, QPoint(8, caseSucces->height() / 2));
            return true;
        },
        [&] {
            if (test::Controle<QCheckBox>(*console, "CaseFermerApresSucces")->isChecked() ==
                caseAvant)
                return false;
            QGuiApplication::clipboard()->clear();
            Cliquer(test::Controle<QPushButton>(*console, "BoutonCopier"));
            return true;
        },
        [&] {
            if (QGuiApplication::clipboard()->text() != console->Texte()) return false;
            Cliquer(test::Controle<QPushButton>(*console, "BoutonArreter"));
            return true;
        },
    });
    Activer(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    Cliquer(generer);
    // The run ends only when "Arrêter" has been clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return premiere.Finies() && !console->EnCours(); }, 60000))
        << "steps done: " << premiere.Faites()
        << ", console: " << (console ? console->Texte().toStdString() : std::string("none"));
    EXPECT_EQ(occupation, QStringLiteral("asm.bat en cours — Arrêter dans la console"));
    EXPECT_EQ(message->text(), QStringLiteral("GARDE"));  // the refused click typed nothing
    EXPECT_TRUE(caseAvant);
    EXPECT_FALSE(fenetre.Preferences().FermerConsoleApresSucces());
    EXPECT_TRUE(console->Texte().contains(QStringLiteral("asm.bat a été arrêté avant sa fin.")))
        << console->Texte().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Vivant(LirePid(travail / "petit.pid")); }, 10000));
    EXPECT_TRUE(panneau->Occupation().isEmpty());

    // The main window takes real clicks again: the second run.
    std::filesystem::remove(travail / "petit.pid");
    Etapes seconde({
        [&] {
            if (!enAttente()) return false;
            if (QApplication::activeWindow() != console) {
                Activer(console);
                return false;
            }
            Touche(QStringLiteral("Escape"));
            return true;
        },
    });
    Activer(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    Cliquer(generer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seconde.Finies() && !console->EnCours(); }, 60000));
    EXPECT_FALSE(console->isVisible());  // Escape closed it, which stopped the script
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Vivant(LirePid(travail / "petit.pid")); }, 10000));
    EXPECT_EQ(message->text(), QStringLiteral("GARDE"));
}

// The emulated screen, opened and closed again and again (closed by a real
// Escape): the place it keeps is the same after each close, and so is the
// window it opens as.
TEST(EvenementsX, LEcranEmuleGardeSaPlaceDOuvertureEnOuverture) {
    SAUF_SUR_UN_VRAI_BUREAU();
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    std::vector<RectangleEcran> gardees;
    std::vector<QRect> ouvertes;
    for (int fois = 0; fois < 4; ++fois) {
        SCOPED_TRACE(fois);
        fenetre.CommandeEcranEmule();
        QPointer<FenetreEmulation> ecran = fenetre.EcranEmule();
        ASSERT_NE(ecran, nullptr);
        // Framed by the window manager, then left alone for a moment.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return ecran->isVisible() && QApplication::activeWindow() == ecran &&
                       ecran->frameGeometry().size() != ecran->size();
            },
            10000));
        ASSERT_TRUE(Immobile(ecran));
        ouvertes.push_back(ecran->geometry());
        Touche(QStringLiteral("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ecran.isNull(); }, 10000));
        const std::optional<RectangleEcran> gardee =
            LirePlaceFenetre(*OuvrirMagasinUtilisateur(), kCleEcranEmule);
        ASSERT_TRUE(gardee.has_value());
        gardees.push_back(*gardee);
        std::printf("ouverture %d : %d,%d %dx%d ; gardée : %d,%d %dx%d\n", fois,
                    ouvertes.back().x(), ouvertes.back().y(), ouvertes.back().width(),
                    ouvertes.back().height(), gardee->x, gardee->y, gardee->largeur,
                    gardee->hauteur);
    }
    for (std::size_t i = 1; i < gardees.size(); ++i) {
        EXPECT_EQ(gardees[i], gardees[0]) << i;
        EXPECT_EQ(ouvertes[i].size(), ouvertes[0].size()) << i;
    }
    for (std::size_t i = 2; i < ouvertes.size(); ++i) EXPECT_EQ(ouvertes[i], ouvertes[1]) << i;
}

}  // namespace
}  // namespace kalvix
