// The secondary windows in English: the emulated screen, the assembly
// console, the font window, the schematic and the help viewer speak English
// when the program does, with sentences built around numbers and the core's
// words in English order, and no text cut short by its control. Pictures
// go to <build>/captures, named *_en.png.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "generator/Assembleur.h"
#include "langue/Langue.h"
#include "police/Police.h"
#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "tests/ui/AnglaisTestsUi.h"
#include "ui/aide/VisionneuseAide.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/console/InterpreteurAssemblage.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/EcranTele.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/police/CartePolice.h"
#include "ui/police/FenetrePolice.h"
#include "ui/schema/TForm2.h"

namespace kalvix {
namespace {

using test::Controle;

// The program in English for one test, French again afterwards.
class EnAnglais : public ::testing::Test {
  protected:
    // Members are built before SetUp runs, so the change of language has already been tried here.
    // A fatal failure in SetUp makes gtest skip the test body: missing translations show as one
    // clear failure, not as a long list of French sentences.
    void SetUp() override { ASSERT_TRUE(anglais_.TraductionsChargees()); }

    // Renders the widget itself with grab(), so nothing lying over the window gets into the
    // picture; the suffix of `nom` selects the image format. The result of save() is not looked
    // at: the pictures are for people to see, and no check rests on them.
    static void Capturer(QWidget& fenetre, const char* nom) {
        fenetre.grab().save(test::DossierCaptures() + QLatin1Char('/') + QLatin1String(nom));
    }

    // gtest builds a new fixture for each test, and a test's local variables are destroyed before
    // the fixture's members. Windows declared in a test body therefore live and die while the
    // program is still in English.
    test::ProgrammeEnAnglais anglais_;
};

// Waits until the newest live build asked for is on the screen.
bool AttendreImage(FenetreEmulation& ecran) {
    // qWaitFor keeps the event loop turning while it waits. The first condition matters before any
    // request: two numbers both at 0 would be equal and pass for a finished build. After 20
    // seconds without a match the answer is false, which the caller asserts on.
    return QTest::qWaitFor(
        [&] { return ecran.NumeroDemande() > 0 && ecran.NumeroMontre() == ecran.NumeroDemande(); },
        20000);
}

// The window must be exposed and its first build shown before anything is read, since the status
// sentence checked below tells the outcome of that build.
TEST_F(EnAnglais, EcranEmule) {
    test::DossierTemporaire dossier;
    DocumentConfiguration document;
    FenetreEmulation ecran(document, dossier.Chemin());
    // Sized before it is shown: the check for cut texts, the names asked for at the picture's size
    // and the capture all depend on the window's dimensions.
    ecran.resize(760, 640);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    ASSERT_TRUE(AttendreImage(ecran));

    EXPECT_EQ(ecran.windowTitle(), QStringLiteral(" Emulated board screen"));
    EXPECT_EQ(Controle<QCheckBox>(ecran, "CaseZonesSures")->text(), QStringLiteral("&Safe areas"));
    auto* source = Controle<QComboBox>(ecran, "ComboBoxSource");
    EXPECT_EQ(source->itemText(0), QStringLiteral("Current configuration"));
    EXPECT_EQ(source->itemText(1), QStringLiteral("Folder's Kalvix.HEX"));
    auto* selecteur = Controle<QComboBox>(ecran, "ComboBoxSelecteur");
    // The number at the head of an entry equals its index: entry 7 starts with "7: " and entry 1
    // with "1: ". For entry 1 the words after the number are left open.
    EXPECT_EQ(selecteur->itemText(7), QStringLiteral("7: no text (inputs open)"));
    EXPECT_TRUE(selecteur->itemText(1).startsWith(QStringLiteral("1: ")))
        << selecteur->itemText(1).toStdString();
    // Built around the core's name of the assembler and a number.
    EXPECT_TRUE(ecran.TexteEtat().startsWith(QStringLiteral("Current configuration assembled by ")))
        << ecran.TexteEtat().toStdString();
    // Just the two ends of the sentence are compared. The assembler's name and the word count in
    // the middle may change with the program without breaking this test.
    EXPECT_TRUE(
        ecran.TexteEtat().endsWith(QStringLiteral(" program words): the board is running.")))
        << ecran.TexteEtat().toStdString();
    // A decimal point, the English way.
    const QStringList labels = [&] {
        // findChildren goes down through nested widgets, so a label is found by its text wherever
        // it sits in the window, and needs no object name.
        QStringList textes;
        for (auto* label : ecran.findChildren<QLabel*>()) textes << label->text();
        return textes;
    }();
    EXPECT_TRUE(labels.contains(QStringLiteral("0.40 µs per cycle")))
        << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Text width:")));

    // The safe areas' names drawn on the picture.
    // (No meta-object of its own: found by name.)
    auto* tele = static_cast<EcranTele*>(ecran.findChild<QWidget*>(QStringLiteral("EcranTele")));
    // A static_cast keeps a null pointer null, so this also catches a widget that was not found.
    // The cast does not check the type: the object name alone vouches for it.
    ASSERT_NE(tele, nullptr);
    QStringList noms;
    // The names are gathered in the order given, and the comparison below depends on it: action
    // first, then title.
    for (const auto& nom : tele->NomsZones(tele->size())) noms << nom.nom;
    EXPECT_EQ(noms, QStringList({QStringLiteral("action 90%"), QStringLiteral("title 80%")}));

    EXPECT_EQ(test::TextesCoupes(ecran), QStringList());
    Capturer(ecran, "ecran_emule_en.png");
}

// One run of asm.bat in the console window of `proprietaire`.
ConsoleAssemblage* Executer(QWidget& proprietaire, const std::filesystem::path& dossier,
                            const std::string& script,
                            PreferencesProgramme* preferences = nullptr) {
    // The source is written before the script because a script may copy it to Kalvix.HEX, which is
    // how a test here imitates a successful assembly.
    test::EcrireFichier(dossier / "Kalvix.ASM", "source\n");
    test::EcrireFichier(dossier / "asm.bat", script);
    // The interpreter is local and is gone when this function returns. The console is looked up
    // through its owner and stays usable afterwards, so `proprietaire` must outlive the pointer
    // handed back.
    InterpreteurAssemblage interpreteur(&proprietaire, false, preferences);
    interpreteur.ExecuterEtAttendre(dossier, "asm.bat");
    return InterpreteurAssemblage::Console(&proprietaire);
}

// Two runs share one owner and one folder. The Kalvix.HEX left by the first is still there during
// the second, which must nevertheless report that no new file was produced: the verdict is about a
// new file, not about one being present.
TEST_F(EnAnglais, ConsoleApresUnSuccesEtApresUnEchec) {
    PreferencesProgramme preferences;
    // With this preference on, a successful run would close the console, and the text and buttons
    // checked next need it open.
    preferences.FixerFermerConsoleApresSucces(false);
    test::DossierTemporaire dossier;
    QWidget proprietaire;

    ConsoleAssemblage* console =
        Executer(proprietaire, dossier.Chemin(),
                 "echo 'Warning[205] Kalvix.ASM 12 : Found directive in column 1.'\n"
                 "cp Kalvix.ASM Kalvix.HEX\n",
                 &preferences);
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(console->isVisible());
    EXPECT_EQ(console->windowTitle(), QStringLiteral(" Assembling Kalvix.ASM: asm.bat"));
    EXPECT_TRUE(console->Texte().endsWith(
        QStringLiteral("\n\nasm.bat has produced a new 'Kalvix.HEX' file.\n")))
        << console->Texte().toStdString();
    // The texts are compared with their ampersands, which mark the shortcut letters. These must
    // differ within one window: S, C, L and O here, which is why "Close" is underlined on its
    // second letter.
    const struct {
        const char* nom;
        QString texte;
    } controles[] = {{"BoutonArreter", QStringLiteral("&Stop")},
                     {"BoutonCopier", QStringLiteral("&Copy")},
                     {"BoutonFermer", QStringLiteral("C&lose")},
                     {"CaseFermerApresSucces", QStringLiteral("Close &on success")}};
    // QAbstractButton is the common base of push buttons and check boxes, so one loop reads both
    // kinds.
    for (const auto& c : controles)
        EXPECT_EQ(Controle<QAbstractButton>(*console, c.nom)->text(), c.texte) << c.nom;
    EXPECT_EQ(test::TextesCoupes(*console), QStringList());
    Capturer(*console, "console_succes_en.png");

    // This script writes to the error channel and copies nothing. Its exit code, 3, must come back
    // in the closing sentence. The console is fetched again rather than assumed to be the same
    // window.
    console = Executer(proprietaire, dossier.Chemin(),
                       "echo 'Kalvix.ASM:3:Error[113] Symbol not previously defined' >&2\n"
                       "exit 3\n");
    ASSERT_TRUE(console->isVisible());
    EXPECT_TRUE(console->Texte().endsWith(
        QStringLiteral("\nasm.bat exited with code 3.\nNo new 'Kalvix.HEX' file was produced.\n")))
        << console->Texte().toStdString();
    Capturer(*console, "console_echec_en.png");
    console->close();
}

// The note over a long output groups its numbers the English way.
TEST_F(EnAnglais, ConsoleNoteDesLignesOmises) {
    test::DossierTemporaire dossier;
    QWidget proprietaire;
    // seq writes 12345 lines, enough for the console to drop the oldest ones.
    ConsoleAssemblage* console = Executer(proprietaire, dossier.Chemin(), "seq 1 12345\nexit 1\n");
    ASSERT_NE(console, nullptr);
    // Takes the first line alone, where the note stands. The prefix "[2,3" pins the comma after
    // the thousands and leaves the last two digits of the count open.
    const QString premiere = console->Texte().section(u'\n', 0, 0);
    EXPECT_TRUE(premiere.startsWith(QStringLiteral("[2,3")) &&
                premiere.endsWith(QStringLiteral(" bytes) are no longer shown]")))
        << premiere.toStdString();
    console->close();
}

// Static functions supply these texts, so they are checked without opening a window or running a
// script.
TEST_F(EnAnglais, ExplicationsDeLaConsoleEtDeLaFermetureRefusee) {
    // The console is 80 columns wide.
    for (const QString& ligne :
         ConsoleAssemblage::TexteScriptWindows("/usr/share/kalvix/asm.bat").split(u'\n'))
        EXPECT_LE(ligne.size(), 80) << ligne.toStdString();
    EXPECT_TRUE(ConsoleAssemblage::TexteScriptWindows("/usr/share/kalvix/asm.bat")
                    .startsWith(QStringLiteral(
                        "The “not found” lines above come from a Windows batch file:")));
    // The argument chooses the advice: true for a run followed in a terminal, where Ctrl+C stops
    // it, false for one shown in the console window, which has a Stop button.
    EXPECT_EQ(InterpreteurAssemblage::TexteFermetureRefusee(true),
              QStringLiteral("Kalvix stays open while asm.bat runs: Ctrl+C in this terminal "
                             "stops it."));
    EXPECT_EQ(InterpreteurAssemblage::TexteFermetureRefusee(false),
              QStringLiteral("Kalvix stays open while asm.bat runs: close this window or click "
                             "Stop to stop it."));
}

TEST_F(EnAnglais, FenetrePolice) {
    DocumentConfiguration document;
    FenetrePolice fenetre(document);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Board font (character set)"));
    EXPECT_EQ(Controle<QPushButton>(fenetre, "BoutonImporter")->text(),
              QStringLiteral("Import a font..."));
    EXPECT_TRUE(fenetre.TexteTable().startsWith(QStringLiteral("Character table: ")))
        << fenetre.TexteTable().toStdString();
    EXPECT_TRUE(fenetre.TexteTable().endsWith(QStringLiteral(" free before address $0FF.")));

    // The glyph's name, its label, and the word for an edited one.
    const int espace = [] {
        // Looks the space up by its character, so the test does not depend on its place in the
        // font. The -1 for "not found" is stopped by the assertion before it could be used as a
        // glyph number.
        for (int g = 0; g < kNombreGlyphes; ++g)
            if (CaractereGlyphe(g) == ' ') return g;
        return -1;
    }();
    ASSERT_GE(espace, 0);
    fenetre.ChoisirGlyphe(espace);
    auto* glyphe = Controle<QLabel>(fenetre, "LabelGlyphe");
    EXPECT_TRUE(glyphe->text().startsWith(QStringLiteral("Character “space” (")))
        << glyphe->text().toStdString();
    // Shifting a glyph is an edit, and the label must say so at once. `glyphe` is not fetched
    // again: the window rewrites the text of the same label.
    fenetre.ChoisirGlyphe(0);
    fenetre.Decaler(Sens::Bas);
    EXPECT_TRUE(glyphe->text().endsWith(QStringLiteral(") — modified")))
        << glyphe->text().toStdString();
    EXPECT_EQ(test::TextesCoupes(fenetre), QStringList());
    Capturer(fenetre, "police_en.png");

    // A failed import: the sentence, then the core's reason.
    test::RepondeurBoites repondeur;
    test::DossierTemporaire dossier;
    // The folder is new and empty, so the file named here does not exist and the import has to
    // fail.
    EXPECT_FALSE(fenetre.ImporterPolice(dossier / "absente.kalvixpolice"));
    // Fatal, because the next line reads element 0 of the list.
    ASSERT_EQ(repondeur.boites.size(), 1u);
    const QString texte = repondeur.boites[0].texte;
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Font not imported; nothing has changed.\n\n")))
        << texte.toStdString();
    // A text longer than its opening sentence shows that a reason follows, without fixing the
    // wording of that reason.
    EXPECT_GT(texte.size(), QStringLiteral("Font not imported; nothing has changed.\n\n").size());
}

TEST_F(EnAnglais, FenetreDuSchemaEtSaBoiteDeCopie) {
    TForm2 fenetre;
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral(" Schematic of the N0CALL-type OSD"));
    EXPECT_EQ(fenetre.BoutonCopierSchema->text(), QStringLiteral("&Copy to the clipboard"));
    EXPECT_EQ(fenetre.BoutonFermerSchema->text(), QStringLiteral("C&lose the window"));
    // The buttons keep the window's fixed places: the English must fit them.
    EXPECT_EQ(test::TextesCoupes(fenetre), QStringList());
    Capturer(fenetre, "schema_en.png");

    // Must exist before the click: the message box opens inside click(), and with nobody to answer
    // it the test would wait there.
    test::RepondeurBoites repondeur;
    fenetre.BoutonCopierSchema->click();
    ASSERT_EQ(repondeur.boites.size(), 1u);
    EXPECT_EQ(repondeur.boites[0].legende, QStringLiteral(" Schematic..."));
    EXPECT_TRUE(repondeur.boites[0].texte.startsWith(
        QStringLiteral("The circuit diagram has been copied to the desktop's clipboard...")));
    fenetre.close();
}

TEST_F(EnAnglais, AideIntrouvableEtNomDeLEspace) {
    VisionneuseAide visionneuse;
    // An empty argument gives the viewer no help file to show. It must put a sentence in the page
    // instead, and keep its usual title.
    visionneuse.AfficherSommaire({});
    EXPECT_EQ(visionneuse.windowTitle(), QStringLiteral("Kalvix Help"));
    EXPECT_EQ(visionneuse.navigateur()->toPlainText(),
              QStringLiteral("Help file 'kalvix.hlp' not found."));
    EXPECT_EQ(NomCaractere(' '), QStringLiteral("space"));
    EXPECT_EQ(NomCaractere('A'), QStringLiteral("A"));
}

}  // namespace
}  // namespace kalvix
