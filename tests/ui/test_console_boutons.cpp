// The console window's buttons and keys: Copier, Fermer, Escape, and
// "Fermer après un succès", off so that a successful run's warnings can be
// read, remembered in the settings store; and the last line after the
// output of a Windows batch file run by /bin/sh.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "config/MagasinFichiers.h"
#include "config/PreferencesFenetres.h"
#include "generator/Assembleur.h"
#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

using test::Controle;

// Stands in for the program's message box: it counts the calls and returns at once, so a run
// cannot block on a modal window. The words and the icon are dropped, so a test can check how many
// boxes there were but not what they said.
class BoiteMuette : public BoiteMessage {
  public:
    void Afficher(std::string_view, std::string_view, IconeBoite) override { ++boites; }
    int boites = 0;
};

TEST(ConsoleAssemblage, ScriptWindowsCopierEtEchapOuFermer) {
    QWidget proprietaire;
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "Kalvix.ASM", "source\n");
    test::EcrireFichier(dossier / "asm.bat",
                        "@echo off\r\nREM Assemblage avec MPASM\r\nmpasmwin /q Kalvix.ASM\r\n");
    BoiteMuette boite;
    InterpreteurAssemblage interpreteur(&proprietaire, false);
    // /bin/sh takes `@echo`, `REM` and `mpasmwin` for commands it does not know, so nothing writes
    // a HEX file and the result is PasDeHex.
    EXPECT_EQ(AssemblerSource(boite, interpreteur, dossier.Chemin()), ResultatGeneration::PasDeHex);
    ConsoleAssemblage* console = InterpreteurAssemblage::Console(&proprietaire);
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(console->isVisible());
    const QString texte = console->Texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("@echo: not found"))) << texte.toStdString();
    // The hint about Windows scripts has to be the very last thing, with one newline after it. The
    // shell's own messages come before it, and just one fragment of them is checked above.
    EXPECT_TRUE(
        texte.endsWith(ConsoleAssemblage::TexteScriptWindows(ConsoleAssemblage::ExempleInstalle()) +
                       QStringLiteral("\n")))
        << texte.toStdString();
    console->resize(900, console->height());
    console->grab().save(test::DossierCaptures() + QStringLiteral("/console-script-windows.png"));

    // Emptied first, so that the comparison cannot pass on text that was already in the clipboard.
    QApplication::clipboard()->clear();
    QTest::mouseClick(Controle<QPushButton>(*console, "BoutonCopier"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), texte);

    // Escape hides the console without destroying it: the same pointer is used again after the
    // next run.
    QTest::keyClick(console, Qt::Key_Escape);
    EXPECT_FALSE(console->isVisible());

    // An ordinary failure: no word about Windows.
    test::EcrireFichier(dossier / "asm.bat", "echo 'Kalvix.ASM:3:Error' >&2\nexit 1\n");
    // The second run goes to the same console. Since its text held the hint a moment ago, its
    // absence below also shows that a new run starts from cleared text.
    AssemblerSource(boite, interpreteur, dossier.Chemin());
    ASSERT_TRUE(console->isVisible());
    EXPECT_FALSE(console->Texte().contains(
        ConsoleAssemblage::TexteScriptWindows(ConsoleAssemblage::ExempleInstalle())));
    QTest::mouseClick(Controle<QPushButton>(*console, "BoutonFermer"), Qt::LeftButton);
    EXPECT_FALSE(console->isVisible());
}

// Unticked, the console stays open after a success, with its warnings and a
// last line; the choice outlives the window through the settings store.
TEST(ConsoleAssemblage, FermerApresUnSuccesDecocheeResteOuverteEtRetenue) {
    // Declared before both windows, so that the store is there when each one reads its preferences
    // and is still there after the first is gone.
    test::MagasinTemporaire magasin;
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "Kalvix.ASM", "source\n");
    test::EcrireFichier(dossier / "asm.bat",
                        "echo 'Warning[205] Kalvix.ASM 12 : Found directive in column 1.'\n"
                        "cp Kalvix.ASM Kalvix.HEX\n");
    {
        // The block destroys this window before the store is read, so the value found afterwards
        // cannot come from its memory.
        TForm1 fenetre;
        EXPECT_TRUE(fenetre.Preferences().FermerConsoleApresSucces());  // ticked at first
        BoiteMuette boite;
        InterpreteurAssemblage interpreteur(&fenetre, false, &fenetre.Preferences());
        // The script copies the source to Kalvix.HEX, which counts as a success; with the box
        // ticked, the console must be hidden once the run is over.
        AssemblerSource(boite, interpreteur, dossier.Chemin());
        ConsoleAssemblage* console = InterpreteurAssemblage::Console(&fenetre);
        ASSERT_NE(console, nullptr);
        EXPECT_FALSE(console->isVisible());
        auto* caseFermer = Controle<QCheckBox>(*console, "CaseFermerApresSucces");
        ASSERT_NE(caseFermer, nullptr);
        EXPECT_EQ(caseFermer->text(), QStringLiteral("Fermer après un &succès"));
        EXPECT_TRUE(caseFermer->isChecked());
        // The preference follows the click at once, without waiting for the console or the window
        // to close.
        caseFermer->click();
        EXPECT_FALSE(fenetre.Preferences().FermerConsoleApresSucces());

        // Kalvix.HEX is already there from the first run, and the copy writes it again: the run
        // must still count as having produced a new file.
        EXPECT_EQ(AssemblerSource(boite, interpreteur, dossier.Chemin()),
                  ResultatGeneration::HexDisponible);
        EXPECT_EQ(boite.boites, 2);
        ASSERT_TRUE(console->isVisible());
        // The whole text is compared, so the warning must appear once even though both runs
        // printed it. An empty line separates the script's output from the program's last line.
        EXPECT_EQ(console->Texte(),
                  QStringLiteral("Warning[205] Kalvix.ASM 12 : Found directive in column 1.\n\n"
                                 "asm.bat a produit un nouveau fichier 'Kalvix.HEX'.\n"));
        console->grab().save(test::DossierCaptures() + QStringLiteral("/console-succes.png"));
        console->close();
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        fenetre.close();
    }
    {
        // Read through a separate store object on the same folder, so what is checked is what was
        // really written there.
        MagasinFichiers stocke(magasin.Racine());
        EXPECT_FALSE(ChargerPreferences(stocke).fermerConsoleApresSucces);
    }
    TForm1 suivante;
    EXPECT_FALSE(suivante.Preferences().FermerConsoleApresSucces());
}

}  // namespace
}  // namespace kalvix
