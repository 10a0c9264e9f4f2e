// The main window's languages: its texts in English, whole in the fixed
// layout, and the choice of language in its menu, kept in the settings store
// for the next start.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <memory>

#include "config/MagasinFichiers.h"
#include "config/PreferenceLangue.h"
#include "langue/Langue.h"
#include "tests/ui/AideTestsUi.h"
#include "tests/ui/AnglaisTestsUi.h"
#include "ui/commun/TitreApplication.h"
#include "ui/commun/TraductionsQt.h"
#include "ui/principale/NoteCaracteres.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

QMenu* SousMenuLangue(QMenu& menu) { return menu.findChild<QMenu*>(QStringLiteral("MenuLangue")); }

QAction* ActionLangue(QMenu& menu, const char* nom) {
    QMenu* langue = SousMenuLangue(menu);
    return langue == nullptr ? nullptr : langue->findChild<QAction*>(QString::fromLatin1(nom));
}

// The window built with the program speaking English, as a desktop in
// another language or --langue en has it.
class FenetreEnAnglais : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(anglais_.TraductionsChargees());
        fenetre_ = std::make_unique<TForm1>();
        fenetre_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
    }
    void TearDown() override { fenetre_.reset(); }
    template <typename T>
    T* Controle(const char* nom) {
        return test::Controle<T>(*fenetre_, nom);
    }

    test::ProgrammeEnAnglais anglais_;
    test::MagasinTemporaire magasin_;
    std::unique_ptr<TForm1> fenetre_;
};

TEST_F(FenetreEnAnglais, TextesEnAnglaisEtEntiersDansLaFenetre) {
    EXPECT_EQ(fenetre_->windowTitle(),
              QStringLiteral(" N0CALL-type OSD configuration - by N0CLUB."));
    EXPECT_EQ(Controle<QAbstractButton>("BoutonGenerer")->text(),
              QStringLiteral("&Generate the ASM and HEX files"));
    auto* liste = Controle<QComboBox>("ComboBoxAff");
    EXPECT_EQ(liste->itemText(3), QStringLiteral("   <-  Show message 3"));
    EXPECT_EQ(Controle<QGroupBox>("GroupBox1")->title(), QStringLiteral(" Settings: "));
    EXPECT_EQ(TitreApplication(), QStringLiteral("Settings program for N0CALL's text overlay"));
    // The core's values keep their place in the sentences.
    EXPECT_EQ(NoteCaracteresEffaces(QStringLiteral("a\u00E7")),
              QStringLiteral("\u201C\u00E7\u201D is not on the board: replaced by a space"));
    EXPECT_EQ(NoteCaracteresEffaces(QStringLiteral("\u00E7\u00F1")),
              QStringLiteral("\u201C\u00E7\u201D, \u201C\u00F1\u201D are not on the board: "
                             "replaced by spaces"));

    EXPECT_TRUE(test::TextesCoupes(*fenetre_).isEmpty())
        << test::TextesCoupes(*fenetre_).join(u'\n').toStdString();
    fenetre_->grab().save(test::DossierCaptures() + QStringLiteral("/fenetre_principale_en.png"));
}

TEST_F(FenetreEnAnglais, MenuDeLaFenetreEtSesLangues) {
    std::unique_ptr<QMenu> menu(fenetre_->CreerMenuFenetre());
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 12);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Emulated board screen..."));
    EXPECT_EQ(actions[4]->text(), QStringLiteral("Open a configuration..."));
    EXPECT_EQ(actions[9]->text(), QStringLiteral("Language"));
    QMenu* langues = SousMenuLangue(*menu);
    ASSERT_NE(langues, nullptr);
    QStringList textes;
    for (QAction* action : langues->actions()) textes << action->text();
    // Each language named in its own words, whatever the program speaks.
    EXPECT_EQ(textes, (QStringList{QStringLiteral("Desktop language"), QStringLiteral("Français"),
                                   QStringLiteral("English")}));

    // The note of a choice, whole in the status bar.
    langues->actions()[1]->trigger();
    auto* panneau = fenetre_->findChild<PanneauCentral*>(QStringLiteral("PanneauCentral"));
    EXPECT_EQ(panneau->Note(), QStringLiteral("The language will change at the next start."));
    EXPECT_TRUE(panneau->toolTip().isEmpty()) << "cut: " << panneau->text().toStdString();

    // What the user sees: the menu open over the window, its language
    // submenu beside it.
    menu->adjustSize();
    langues->adjustSize();
    QImage image(fenetre_->width() + 260, fenetre_->height() + 120, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter peintre(&image);
    peintre.drawPixmap(0, 0, fenetre_->grab());
    const QPoint ouverture(200, 60);
    peintre.drawPixmap(ouverture, menu->grab());
    const QRect entree = menu->actionGeometry(actions[9]);
    peintre.drawPixmap(ouverture + QPoint(menu->width() - 4, entree.top()), langues->grab());
    peintre.end();
    image.save(test::DossierCaptures() + QStringLiteral("/menu_fenetre_en.png"));
}

// In French, the program of today: the choice goes to the store at once and
// is the next start's; this run keeps its language.
TEST(LangueFenetre, LeChoixDuMenuEstGardePourLeProchainDemarrage) {
    test::MagasinTemporaire magasin;
    const auto stockee = [&] {
        MagasinFichiers fichiers(magasin.Racine());
        return ChargerPreferenceLangue(fichiers);
    };
    TForm1 fenetre;
    auto* panneau = fenetre.findChild<PanneauCentral*>(QStringLiteral("PanneauCentral"));
    ASSERT_NE(panneau, nullptr);
    {
        std::unique_ptr<QMenu> menu(fenetre.CreerMenuFenetre());
        ASSERT_NE(ActionLangue(*menu, "ActionLangueBureau"), nullptr);
        EXPECT_TRUE(ActionLangue(*menu, "ActionLangueBureau")->isChecked());
        EXPECT_EQ(SousMenuLangue(*menu)->title(), QStringLiteral("Langue"));
        EXPECT_EQ(ActionLangue(*menu, "ActionLangueBureau")->text(),
                  QStringLiteral("Langue du bureau"));
        ActionLangue(*menu, "ActionLangueAnglais")->trigger();
    }
    EXPECT_EQ(stockee(), Langue::Anglais);
    EXPECT_EQ(panneau->Note(), QStringLiteral("La langue changera au prochain démarrage."));
    EXPECT_TRUE(panneau->toolTip().isEmpty()) << "cut: " << panneau->text().toStdString();
    EXPECT_EQ(LangueProgramme(), Langue::Francais);
    EXPECT_EQ(test::Controle<QAbstractButton>(fenetre, "BoutonQuitter")->text(),
              QStringLiteral("&Quitter"));
    {
        // A window of a later start shows the stored choice.
        TForm1 suivante;
        std::unique_ptr<QMenu> menu(suivante.CreerMenuFenetre());
        EXPECT_TRUE(ActionLangue(*menu, "ActionLangueAnglais")->isChecked());
        EXPECT_FALSE(ActionLangue(*menu, "ActionLangueBureau")->isChecked());
        ActionLangue(*menu, "ActionLangueFrancais")->trigger();
    }
    EXPECT_EQ(stockee(), Langue::Francais);
    {
        std::unique_ptr<QMenu> menu(fenetre.CreerMenuFenetre());
        ActionLangue(*menu, "ActionLangueBureau")->trigger();
    }
    EXPECT_EQ(stockee(), std::nullopt);
}

TEST(LangueFenetre, MagasinInutilisableSignaleEtChoixInchange) {
    test::MagasinTemporaire magasin;
    TForm1 fenetre;
    // A file where the store's folder goes: no key can be made, even by root.
    fs::remove_all(magasin.Racine() / "Tevrane");
    test::EcrireFichier(magasin.Racine() / "Tevrane", "");
    test::RepondeurBoites repondeur;
    {
        std::unique_ptr<QMenu> menu(fenetre.CreerMenuFenetre());
        ActionLangue(*menu, "ActionLangueAnglais")->trigger();
    }
    QTRY_COMPARE_WITH_TIMEOUT(repondeur.boites.size(), std::size_t{1}, 10000);
    EXPECT_EQ(repondeur.boites[0].icone, QMessageBox::Critical);
    EXPECT_EQ(fenetre.LangueChoisie(), std::nullopt);
    std::unique_ptr<QMenu> menu(fenetre.CreerMenuFenetre());
    EXPECT_TRUE(ActionLangue(*menu, "ActionLangueBureau")->isChecked());
}

}  // namespace
}  // namespace kalvix
