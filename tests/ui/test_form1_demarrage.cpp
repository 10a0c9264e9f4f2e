// Start-up and close of the main window with a real settings store in a
// temporary folder: every close path saves and the next start restores, the
// load rules and errors, a failed save keeps the window open, and the purge.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/TitreApplication.h"
#include "ui/principale/QuestionsFenetre.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

using test::Controle;

// Writes values straight into the store, as a hand edit or an older run would.
void Stocker(const std::function<void(MagasinCles&)>& ecrire) {
    // The root is worked out when Stocker runs, so a MagasinTemporaire must already be alive in
    // the calling test. Without one, the values would go wherever the environment points at that
    // moment.
    MagasinFichiers magasin(RacineMagasinUtilisateur());
    // A failed ASSERT_TRUE returns from this helper alone, which is why it returns void; the
    // calling test still goes on.
    ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, true));
    ecrire(magasin);
    // The key is closed before the helper returns, so the window built next opens a store that
    // nobody else holds.
    magasin.FermerCle(true);
}

// A function rather than a constant, because primaryScreen() needs the running QGuiApplication,
// which does not exist yet when globals are initialised.
QSize Ecran() { return QGuiApplication::primaryScreen()->geometry().size(); }

TEST(DemarrageEtFermeture, ChaqueFermetureSauveEtLeDemarrageSuivantRestaure) {
    // Each entry must leave the window closed by the time it returns, since the loop checks the
    // signal and the visibility straight afterwards.
    const std::pair<const char*, std::function<void(TForm1&)>> chemins[] = {
        {"bouton Quitter",
         [](TForm1& f) {
             QTest::mouseClick(Controle<QPushButton>(f, "BoutonQuitter"), Qt::LeftButton);
         }},
        {"Alt+Q",
         [](TForm1& f) {
             // The accelerator presses the button as a short animated click.
             QTest::keyClick(f.windowHandle(), 'q', Qt::AltModifier);
             // The close comes from the event loop after keyClick has returned, so the loop must
             // turn until the window hides. Otherwise the checks after the call would run too
             // early.
             EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 10000));
         }},
        {"case de fermeture ou Alt+F4", [](TForm1& f) { f.windowHandle()->close(); }},
    };
    for (const auto& [nom, fermer] : chemins) {
        // A new store for each path: what the second window restores can then come from this close
        // alone, not from the previous round.
        test::MagasinTemporaire magasin;
        {
            TForm1 fenetre;
            fenetre.show();
            // The window must be active before the close, because Qt hands a button's Alt shortcut
            // to the active window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre, 10000));
            // The slider values differ from those of a first run (12, 10, 2 and 25), so a restore
            // that did nothing would fail below.
            Controle<QSlider>(fenetre, "TBposVert")->setValue(77);
            Controle<QSlider>(fenetre, "TBposHor")->setValue(30);
            Controle<QSlider>(fenetre, "TBhauteur")->setValue(7);
            Controle<QSlider>(fenetre, "TBvitesseDef")->setValue(40);
            auto* liste = Controle<QComboBox>(fenetre, "ComboBoxAff");
            liste->setCurrentIndex(0);
            // setCurrentIndex() emits no activated() signal; it is sent by hand so that the window
            // reacts as it does to a user's choice.
            emit liste->activated(0);
            Controle<QLineEdit>(fenetre, "EditMessageDef")->setText(QStringLiteral("SALUT"));
            Controle<QLineEdit>(fenetre, "EditMessage6")->setText(QStringLiteral("12.5 MHz"));
            fenetre.move(33, 44);
            QSignalSpy fermee(&fenetre, &TForm1::fermee);
            fermer(fenetre);
            EXPECT_EQ(fermee.count(), 1) << nom;
            EXPECT_FALSE(fenetre.isVisible()) << nom;
        }
        // A start alone does not create this folder, as the end of the purge test checks, so its
        // presence shows that the close wrote the settings.
        ASSERT_TRUE(std::filesystem::exists(magasin.DossierCle())) << nom;

        // This window is not shown: the values checked below must be in place as soon as the
        // constructor returns.
        TForm1 suivante;
        EXPECT_EQ(Controle<QSlider>(suivante, "TBposVert")->value(), 77) << nom;
        EXPECT_EQ(Controle<QSlider>(suivante, "TBposHor")->value(), 30) << nom;
        EXPECT_EQ(Controle<QSlider>(suivante, "TBhauteur")->value(), 7) << nom;
        EXPECT_EQ(Controle<QSlider>(suivante, "TBvitesseDef")->value(), 40) << nom;
        EXPECT_EQ(Controle<QComboBox>(suivante, "ComboBoxAff")->currentIndex(), 0) << nom;
        EXPECT_EQ(Controle<QLineEdit>(suivante, "EditMessageDef")->text(), QStringLiteral("SALUT"));
        EXPECT_EQ(Controle<QLineEdit>(suivante, "EditMessage6")->text(),
                  QStringLiteral("12.5 MHz"));
        EXPECT_EQ(suivante.pos(), QPoint(33, 44)) << nom;
        // Stored selection 0: the scroll runs from the start.
        EXPECT_TRUE(suivante.Minuterie()->isActive()) << nom;
        // Tied to the stored speed of 40: the restored value must reach the timer, not just the
        // slider.
        EXPECT_EQ(suivante.Minuterie()->interval(), 800) << nom;
        EXPECT_EQ(suivante.Defilement().debutFenetre, 0) << nom;
    }
}

TEST(DemarrageEtFermeture, ValeursStockeesSontBorneesEtFiltrees) {
    test::MagasinTemporaire magasin;
    // Stores values outside the limits beside valid ones. The expected results show the rule for
    // each: some go to the nearest limit, others fall back to the first-run value.
    Stocker([](MagasinCles& m) {
        m.EcrireEntier("X_origine", -50);
        m.EcrireEntier("Y_origine", 5000);
        m.EcrireEntier("Position_verticale", 200);
        m.EcrireEntier("Hauteur_lettres", 0);
        // One past the end of the list, whose eight entries have indexes 0 to 7; 7 is expected.
        m.EcrireEntier("Choix_message", 8);
        // 36 is the slider's upper limit and must come back unchanged: the limit itself is
        // allowed.
        m.EcrireEntier("Position_horizontale", 36);
        m.EcrireChaine("Message_1", "abc");
        // The accented letters are single bytes, not UTF-8. Loading must read them as such, drop
        // the accents, put the text in capitals and still write the unit as "MHz".
        m.EcrireChaine("Message_defilant", "No\xEBl \xE0 10 mhz");
    });
    TForm1 fenetre;
    // X goes from -50 to 0, and Y from 5000 to 40 pixels above the bottom edge: 1040 on a screen
    // 1080 pixels high.
    EXPECT_EQ(fenetre.pos(), QPoint(0, Ecran().height() - 40));
    // 200 is above the maximum of 145, yet the result is 12 and not 145: this value is not brought
    // to the nearest limit.
    EXPECT_EQ(Controle<QSlider>(fenetre, "TBposVert")->value(), 12);
    // 0 gives 2, the first-run height, although the slider itself goes down to 1.
    EXPECT_EQ(Controle<QSlider>(fenetre, "TBhauteur")->value(), 2);
    EXPECT_EQ(Controle<QSlider>(fenetre, "TBposHor")->value(), 36);
    EXPECT_EQ(Controle<QComboBox>(fenetre, "ComboBoxAff")->currentIndex(), 7);
    EXPECT_EQ(Controle<QLineEdit>(fenetre, "EditMessage1")->text(), QStringLiteral("ABC"));
    EXPECT_EQ(Controle<QLineEdit>(fenetre, "EditMessageDef")->text(),
              QStringLiteral("NOEL A 10 MHz"));
    // Message_3 was not stored, so it keeps its first-run text beside the loaded ones.
    EXPECT_EQ(Controle<QLineEdit>(fenetre, "EditMessage3")->text(), QStringLiteral("MESSAGE 3 *"));
    EXPECT_FALSE(fenetre.Minuterie()->isActive());
}

TEST(DemarrageEtFermeture, SeuleLOrigineXStockeeGardeLeHautCentre) {
    test::MagasinTemporaire magasin;
    Stocker([](MagasinCles& m) { m.EcrireEntier("X_origine", 5); });
    TForm1 fenetre;
    const int hauteurCadre = fenetre.frameGeometry().height();
    // Y is centred with the frame included: a frame 480 pixels high on a screen of 1080 starts at
    // (1080 - 480) / 2 = 300. The stored X is used although Y is missing.
    EXPECT_EQ(fenetre.pos(), QPoint(5, (Ecran().height() - hauteurCadre) / 2));
}

TEST(DemarrageEtFermeture, ValeurDeMauvaiseNatureSignaleeEtLeDemarrageContinue) {
    test::MagasinTemporaire magasin;
    Stocker([](MagasinCles& m) {
        m.EcrireEntier("X_origine", 10);
        // Text under a name that is loaded as an integer. The entries around it are valid and show
        // how far the loading went.
        m.EcrireChaine("Position_verticale", "haut");
        m.EcrireEntier("Hauteur_lettres", 5);
    });
    // Must exist before the window, because the box opens inside the constructor and would
    // otherwise wait there for an answer.
    test::RepondeurBoites repondeur;
    TForm1 fenetre;
    // One box and no more, since loading stops at the first bad value. ASSERT, because the next
    // lines index the list.
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].legende, TitreApplication());
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
    EXPECT_TRUE(repondeur.boites[0].texte.contains(QStringLiteral("Position_verticale")))
        << repondeur.boites[0].texte.toStdString();
    // Read before the failure: applied; after it: not read.
    EXPECT_EQ(fenetre.pos().x(), 10);
    // The first-run value, not the stored 5.
    EXPECT_EQ(Controle<QSlider>(fenetre, "TBhauteur")->value(), 2);
    EXPECT_GE(fenetre.NombreDessins(), 1);  // the first preview is drawn all the same
}

TEST(DemarrageEtFermeture, SauvegardeImpossibleLaisseLaFenetreOuverte) {
    test::MagasinTemporaire magasin;
    test::DossierTemporaire autre;
    // An ordinary file where a folder is needed makes creation fail even for a user with full
    // rights, which removing permissions would not.
    test::EcrireFichier(autre / "pas-un-dossier", "x");
    // Built while the store is still usable, so that only the save at closing can fail.
    TForm1 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QSignalSpy fermee(&fenetre, &TForm1::fermee);

    // The configuration folder is a file: the key cannot be created.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((autre / "pas-un-dossier").string()));
    {
        test::RepondeurBoites repondeur;
        fenetre.close();
        ASSERT_EQ(repondeur.boites.size(), 1u);
        EXPECT_EQ(repondeur.boites[0].legende, TitreApplication());
        EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
    }
    // The refused close leaves the window as it was, and fermee must stay silent because nothing
    // has ended.
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 0);

    // Once the folder is usable again, the next close saves and ends.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(magasin.Racine().string()));
    // This works because the save looks up the folder again each time; a path kept from start-up
    // would not follow the variable.
    fenetre.close();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fermee.count(), 1);
    EXPECT_TRUE(std::filesystem::exists(magasin.DossierCle()));
}

// Sets an environment variable (unsets it for nullptr) while it lives.
class Variable {
  public:
    // The members are initialised before the body runs, so the old state is read before the
    // variable changes. The name is kept as a bare pointer and must outlive the object; string
    // literals do.
    Variable(const char* nom, const char* valeur)
        : nom_(nom), avait_(qEnvironmentVariableIsSet(nom)), ancien_(qgetenv(nom)) {
        if (valeur)
            qputenv(nom, valeur);
        else
            qunsetenv(nom);
    }
    ~Variable() {
        // avait_ tells a variable that was unset from one that was empty: writing an empty value
        // back would leave it set.
        if (avait_)
            qputenv(nom_, ancien_);
        else
            qunsetenv(nom_);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

  private:
    const char* nom_;
    bool avait_;
    QByteArray ancien_;
};

// The purge's box names the settings' folder as a user writes it.
TEST(DemarrageEtFermeture, LaPurgeNommeLeDossierDesParametres) {
    test::DossierTemporaire maison;
    // These strings must outlive the table below, which holds pointers into them.
    const std::string racine = maison.Chemin().string();
    const std::string conf = racine + "/conf";
    const std::string ailleurs = racine + "/ailleurs";
    const struct {
        const char* home;
        // Null means that the variable is unset, which selects the ".config" folder under the home
        // folder.
        const char* xdg;
        QString attendu;
    } cas[] = {
        {racine.c_str(), nullptr, QStringLiteral("~/.config/Tevrane/Kalvix")},
        {racine.c_str(), conf.c_str(), QStringLiteral("~/conf/Tevrane/Kalvix")},
        {"/nulle-part", ailleurs.c_str(),
         QFile::decodeName(ailleurs.c_str()) + QStringLiteral("/Tevrane/Kalvix")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu.toStdString());
        // Both variables last for one round and are put back, in reverse order, before the next
        // case sets its own.
        const Variable home("HOME", c.home);
        const Variable xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(DossierParametresAffiche(), c.attendu);
    }
}

TEST(DemarrageEtFermeture, PurgerRetireLaCleEtTermineAnnulerNeChangeRien) {
    test::MagasinTemporaire magasin;
    {
        TForm1 premiere;
        Controle<QSlider>(premiere, "TBhauteur")->setValue(9);
        // close() sends the close event even to a window that was not shown, so this is enough to
        // fill the store.
        premiere.close();
    }
    ASSERT_TRUE(std::filesystem::exists(magasin.DossierCle()));

    {
        // Declared before the window, because the beep object given to the window counts into it.
        int bips = 0;
        TForm1 fenetre;
        fenetre.FixerBip(std::make_unique<test::BipCompte>(bips));
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        QSignalSpy fermee(&fenetre, &TForm1::fermee);
        {
            // Ends with its block, so this Cancel is gone before the Ok further down is set up.
            test::RepondeurBoites repondeur(QMessageBox::Cancel);
            fenetre.CommandePurger();
            ASSERT_EQ(repondeur.boites.size(), 1u);
            const auto& boite = repondeur.boites[0];
            EXPECT_EQ(boite.legende, QStringLiteral(" Purger le registre et quitter..."));
            // The folder that holds the settings, where XDG_CONFIG_HOME puts it.
            EXPECT_TRUE(boite.texte.startsWith(
                QStringLiteral("Dossier  [") + QFile::decodeName(magasin.DossierCle().c_str()) +
                QStringLiteral("]\n\nLe programme sauvegarde ses paramètres dans ce dossier ; ")))
                << boite.texte.toStdString();
            EXPECT_FALSE(boite.texte.contains(QStringLiteral("registre")));
            EXPECT_TRUE(boite.texte.endsWith(QStringLiteral(
                "\n\nVoulez-vous quitter le programme en purgeant ses paramètres ?")));
            EXPECT_EQ(boite.icone, QMessageBox::Warning);
            EXPECT_EQ(boite.boutons, QMessageBox::Ok | QMessageBox::Cancel);
        }
        EXPECT_TRUE(fenetre.isVisible());
        // After a cancelled purge, saving must still work: the refusal may not leave the window in
        // a state that skips it.
        EXPECT_TRUE(fenetre.SauvegarderParametres());
        EXPECT_EQ(bips, 0);

        test::RepondeurBoites repondeur(QMessageBox::Ok);
        // The purge also closes the window, and a close normally saves. That save must not happen
        // here, or the folder just removed would come back.
        fenetre.CommandePurger();
        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_EQ(fermee.count(), 1);
        EXPECT_EQ(bips, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(magasin.DossierCle()));
    // The purge removes the key's own folder and leaves the one above it.
    EXPECT_TRUE(std::filesystem::exists(magasin.DossierCle().parent_path()));

    // The next start shows the first-run values and creates nothing.
    TForm1 suivante;
    // 2 and not the 9 saved by the first window, so nothing survived the purge.
    EXPECT_EQ(Controle<QSlider>(suivante, "TBhauteur")->value(), 2);
    EXPECT_EQ(Controle<QComboBox>(suivante, "ComboBoxAff")->currentIndex(), 7);
    EXPECT_FALSE(std::filesystem::exists(magasin.DossierCle()));
}

}  // namespace
}  // namespace kalvix
