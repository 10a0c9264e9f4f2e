// The command line: its options, the configuration files it reads (the same
// table as the window's open path), the source it writes, --generer with a
// real asm.bat, and the real program run without any display.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgrammeReel.h"
#include "cli/LigneCommande.h"
#include "cli/TexteTerminal.h"
#include "config/FichierConfiguration.h"
#include "config/MagasinFichiers.h"
#include "generator/GenererFichiers.h"
#include "processus/ExecuteurPosix.h"
#include "support/DossierTemporaire.h"
#include "support/Gpasm.h"
#include "support/TableConfigurations.h"
#include "support/UmaskTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using Action = CommandeKalvix::Action;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

using test::Issue;

// Parses and runs a command in this process, with string streams in place of the standard ones.
// The result has the same Issue form as LancerProgramme's, so checks read alike whether or not a
// real program was started.
Issue Lancer(const std::vector<std::string>& arguments) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int statut = ExecuterCommande(AnalyserArguments(arguments), sortie, erreurs);
    return {statut, sortie.str(), erreurs.str()};
}

// The UTF-8 that the terminal shows for a Windows-1252 text.
std::string Terminal(const std::string& texte) { return Utf8DepuisWindows1252(texte); }

// Feeds whole argument lists to the parser alone: nothing is opened, so the file names need not
// exist.
TEST(AnalyserArguments, ReconnaitLesOptionsEtRefuseLeReste) {
    struct Cas {
        std::vector<std::string> arguments;
        Action action;
        const char* fichier;
        const char* dossier;
        bool depuisMenu;
        const char* erreur;  // part of the message when refused
    };
    // What follows --source is taken as a name even with a leading dash, and a name that is not
    // valid UTF-8 keeps its bytes. An empty name counts as a missing one. --dossier may come
    // before or after --generer but goes with no other command, and two commands are refused even
    // when they are the same. An unknown option typed in UTF-8 is quoted back in Windows-1252.
    const Cas cas[] = {
        {{}, Action::Fenetre, "", ".", false, ""},
        {{"--depuis-menu"}, Action::Fenetre, "", ".", true, ""},
        {{"--generer", "club.kalvix"}, Action::Generer, "club.kalvix", ".", false, ""},
        {{"--generer", "a.kalvix", "--dossier", "sortie"},
         Action::Generer,
         "a.kalvix",
         "sortie",
         false,
         ""},
        {{"--dossier", "sortie", "--generer", "a.kalvix"},
         Action::Generer,
         "a.kalvix",
         "sortie",
         false,
         ""},
        {{"--source", "-tiret.kalvix"}, Action::Source, "-tiret.kalvix", ".", false, ""},
        {{"--source", "\xE9t\xE9.kalvix"}, Action::Source, "\xE9t\xE9.kalvix", ".", false, ""},
        {{"--aide"}, Action::Aide, "", ".", false, ""},
        {{"--version"}, Action::Version, "", ".", false, ""},
        {{"--inconnue"}, Action::Erreur, "", ".", false, "option inconnue : --inconnue"},
        {{"-platform", "xcb"}, Action::Erreur, "", ".", false, "option inconnue : -platform"},
        {{"a.kalvix", "b.kalvix"}, Action::Erreur, "", ".", false, "argument inattendu : b.kalvix"},
        {{"--source", "a", "b.kalvix"}, Action::Erreur, "", ".", false, "inattendu : b.kalvix"},
        {{"b.kalvix", "--aide"}, Action::Erreur, "", ".", false, "inattendu : b.kalvix"},
        {{"--g\xC3\xA9n\xC3\xA9rer"},
         Action::Erreur,
         "",
         ".",
         false,
         "option inconnue : --g\xE9n\xE9rer"},
        {{"--generer"}, Action::Erreur, "", ".", false, "attend un fichier"},
        {{"--source", ""}, Action::Erreur, "", ".", false, "attend un fichier"},
        {{"--generer", "a", "--dossier"}, Action::Erreur, "", ".", false, "attend un dossier"},
        {{"--source", "a", "--dossier", "d"}, Action::Erreur, "", ".", false, "qu'avec --generer"},
        {{"--source", "a", "--generer", "b"}, Action::Erreur, "", ".", false, "une seule"},
        {{"--source", "a", "--source", "b"}, Action::Erreur, "", ".", false, "une seule"},
        {{"--aide", "--version"}, Action::Erreur, "", ".", false, "une seule"},
        {{"--depuis-menu", "--source", "a"}, Action::Erreur, "", ".", false, "--depuis-menu"},
    };
    for (const Cas& c : cas) {
        std::string nom;
        for (const auto& a : c.arguments) nom += a + " ";
        const CommandeKalvix commande = AnalyserArguments(c.arguments);
        EXPECT_EQ(commande.action, c.action) << nom;
        // Refused rows give only a part of the message. Accepted rows give an empty text, which is
        // found in any string, so for them the action above is the real check.
        EXPECT_NE(commande.erreur.find(c.erreur), std::string::npos) << nom << commande.erreur;
        // After a refusal the other fields have no agreed value, so they are not compared.
        if (c.action == Action::Erreur) continue;
        EXPECT_EQ(commande.fichier, fs::path(c.fichier)) << nom;
        EXPECT_EQ(commande.dossier, fs::path(c.dossier)) << nom;
        EXPECT_EQ(commande.depuisMenu, c.depuisMenu) << nom;
    }
    // A file alone is the one the window opens (a file manager's request).
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"club.kalvix"},
          std::vector<std::string>{"--depuis-menu", "club.kalvix"},
          std::vector<std::string>{"club.kalvix", "--depuis-menu"}}) {
        const CommandeKalvix commande = AnalyserArguments(arguments);
        EXPECT_EQ(commande.action, Action::Fenetre) << commande.erreur;
        // A bare file name goes into configuration and not into fichier, which holds the file of a
        // command such as --source. Its place relative to --depuis-menu does not matter.
        EXPECT_EQ(commande.configuration, fs::path("club.kalvix"));
    }
}

// No language is chosen here, so the commands run in French. The texts are checked by extracts,
// which leaves the rest of the wording free to change.
TEST(LigneCommande, AideVersionEtUsageEnFrancais) {
    const Issue aide = Lancer({"--aide"});
    EXPECT_EQ(aide.statut, 0);
    EXPECT_NE(
        aide.sortie.find("kalvix [--langue fr|en] --generer FICHIER.kalvix [--dossier DOSSIER]"),
        std::string::npos);
    EXPECT_NE(aide.sortie.find("Codes de sortie"), std::string::npos);
    EXPECT_NE(aide.sortie.find("fen\xC3\xAAtre"), std::string::npos);  // UTF-8 "fenêtre"
    EXPECT_TRUE(aide.erreurs.empty());

    const Issue version = Lancer({"--version"});
    EXPECT_EQ(version.statut, 0);
    EXPECT_TRUE(version.sortie.starts_with("kalvix 1.0 (janvier 2005)\n")) << version.sortie;
    EXPECT_NE(version.sortie.find("GPL-3.0-or-later"), std::string::npos);

    // An unknown option gives three things on standard error, in order: the reason, the usage, and
    // where to find the help. Standard output stays empty.
    const Issue inconnue = Lancer({"--produire", "a.kalvix"});
    EXPECT_EQ(inconnue.statut, 2);
    EXPECT_TRUE(inconnue.sortie.empty());
    EXPECT_TRUE(inconnue.erreurs.starts_with("kalvix : option inconnue : --produire\nUsage : "))
        << inconnue.erreurs;
    EXPECT_NE(inconnue.erreurs.find("kalvix --aide"), std::string::npos);
}

// Each file of the table, through --source: the source of the record it
// gives, or exit status 2 with the file and the line on standard error.
TEST(LigneCommande, SourceDeChaqueFichierDeLaTable) {
    DossierTemporaire dossier;
    for (const test::CasConfiguration& cas : test::TableConfigurations()) {
        // The case's name becomes the file's name, so a failure message that quotes the file also
        // tells which entry of the table is at fault.
        const fs::path fichier = dossier / (cas.nom + ".kalvix");
        EcrireFichier(fichier, cas.octets);
        const Issue issue = Lancer({"--source", fichier.string()});
        // The table says by attendu whether the file is valid: when it holds a record, the output
        // must be the source of that record; when it is empty, the file must be refused.
        if (cas.attendu) {
            EXPECT_EQ(issue.statut, 0) << cas.nom << issue.erreurs;
            EXPECT_TRUE(issue.erreurs.empty()) << cas.nom << issue.erreurs;
            EXPECT_TRUE(issue.sortie == GenererSource(*cas.attendu)) << cas.nom;
        } else {
            EXPECT_EQ(issue.statut, 2) << cas.nom;
            EXPECT_TRUE(issue.sortie.empty()) << cas.nom;
            // The prefix stops at the closing quote because what follows varies: a line number
            // when the fault lies on a line, a colon when it concerns the whole file.
            const std::string debut = "kalvix : Fichier '" + fichier.string() + "'";
            EXPECT_TRUE(issue.erreurs.starts_with(debut)) << cas.nom << "\n" << issue.erreurs;
            // The table's pieces are in Windows-1252 and standard error is in UTF-8. Without
            // Terminal a piece with an accent would never be found.
            for (const std::string& morceau : cas.erreur)
                EXPECT_NE(issue.erreurs.find(Terminal(morceau)), std::string::npos)
                    << cas.nom << ": " << morceau << "\n"
                    << issue.erreurs;
        }
    }
}

// What cannot be read as a file at all: refused at once, without waiting on
// a pipe or reading a device without end.
TEST(LigneCommande, FichiersIllisibles) {
    DossierTemporaire dossier;
    fs::create_directory(dossier / "dossier.kalvix");
    // A pipe that nobody writes to: an ordinary open for reading would wait forever, and the test
    // with it. The ASSERT stops here if the pipe cannot be made, since its row would then only
    // test a missing file.
    ASSERT_EQ(mkfifo((dossier / "tube.kalvix").c_str(), 0600), 0);
    {
        // Sparse: larger than any values file, without filling the disk.
        std::ofstream gros(dossier / "gros.kalvix", std::ios::binary);
        // The first line is a valid header, so nothing but the size can be the cause of the
        // refusal.
        gros << "KALVIX-MAGASIN 1\n";
    }
    // One byte past the limit, the smallest size that must be refused. Lengthening the file this
    // way fills it with zeros that take no room on most file systems.
    fs::resize_file(dossier / "gros.kalvix", kTailleMaxFichierValeurs + 1);
    // Each row gives the file and the start of the reason expected. /dev/zero never reaches its
    // end, so reading it until the end of file would not finish.
    const std::pair<fs::path, const char*> cas[] = {
        {dossier / "absent.kalvix", "ouverture impossible"},
        {dossier / "dossier.kalvix", "ce n'est pas un fichier ordinaire"},
        {dossier / "tube.kalvix", "ce n'est pas un fichier ordinaire"},
        {"/dev/zero", "ce n'est pas un fichier ordinaire"},
        {dossier / "gros.kalvix", "trop volumineux"},
    };
    for (const auto& [fichier, erreur] : cas) {
        // Both commands that read a configuration here must refuse it in the same words. The
        // folder given to --generer is valid, so the file alone is at fault.
        const std::vector<std::string> commandes[] = {
            {"--source", fichier.string()},
            {"--generer", fichier.string(), "--dossier", dossier.Chemin().string()}};
        for (const auto& arguments : commandes) {
            const Issue issue = Lancer(arguments);
            // The reason follows the file's name directly, with no line number: these files are
            // refused before any line is read.
            const std::string attendu = "kalvix : Fichier '" + fichier.string() + "' : " + erreur;
            EXPECT_EQ(issue.statut, 2) << fichier << arguments[0];
            EXPECT_TRUE(issue.erreurs.starts_with(attendu)) << issue.erreurs;
        }
    }
    // The --generer runs aimed at this folder, so a refused file must not have left a source in
    // it.
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

// Every test of this fixture gets its own temporary folder holding one valid club.kalvix. There is
// no asm.bat at the start: each test adds the one whose behaviour it needs, or none.
class Generer : public ::testing::Test {
  protected:
    void SetUp() override {
        EcrireFichier(dossier_ / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    }
    DossierTemporaire dossier_;
};

// The complete successful path: read the configuration, write Kalvix.ASM, run asm.bat, find
// Kalvix.HEX. It needs gpasm on the machine.
TEST_F(Generer, AvecUnAsmBatQuiAssembleSortEnZeroEtLeDit) {
    // The example asm.bat, with the real gpasm.
    fs::copy_file(fs::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat", dossier_ / "asm.bat");
    const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(issue.statut, 0) << issue.erreurs;
    // The whole text is compared, folder included. The literals are cut after some accents because
    // a hexadecimal escape takes every hex digit that follows: in "\xA9ation" the "a" would become
    // part of the escape.
    EXPECT_EQ(issue.sortie,
              "Cr\xC3\xA9"
              "ation et assemblage du fichier 'Kalvix.ASM' : Le fichier ASM a "
              "\xC3\xA9t\xC3\xA9 cr\xC3\xA9\xC3\xA9 et assembl\xC3\xA9 : 'Kalvix.HEX' est "
              "disponible.\nDossier : " +
                  dossier_.Chemin().string() + "\n");
    // The file on disk must be byte for byte what GenererSource returns for the same settings,
    // with no conversion on the way.
    EXPECT_TRUE(LireFichier(dossier_ / "Kalvix.ASM") == GenererSource(test::ParametresEssai()));
    EXPECT_TRUE(fs::is_regular_file(dossier_ / "Kalvix.HEX"));
}

TEST_F(Generer, SansNouveauHexSortEnUnEtRetireLAncien) {
    // A Kalvix.HEX from an earlier run. Left in place after a failure, it could be programmed into
    // a board in the belief that it matches the new source.
    EcrireFichier(dossier_ / "Kalvix.HEX", ":00000001FF\n");
    // The script leaves with 3 but the command must leave with 1: the script's own code is not
    // passed on to the caller.
    EcrireFichier(dossier_ / "asm.bat", "echo assemblage rate >&2\nexit 3\n");
    const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(issue.statut, 1);
    EXPECT_TRUE(issue.sortie.empty());
    EXPECT_FALSE(fs::exists(dossier_ / "Kalvix.HEX"));
    // The failure comes after the source was written, and the new source stays, so the user can
    // assemble it again.
    EXPECT_TRUE(LireFichier(dossier_ / "Kalvix.ASM") == GenererSource(test::ParametresEssai()));
}

// The last line on standard error says which step failed, and how.
TEST_F(Generer, SansNouveauHexDitQuelleEtapeAEchoue) {
    struct Cas {
        const char* script;  // nullptr: no asm.bat
        std::string ligne;
    };
    const std::string debut = "kalvix : pas de nouveau Kalvix.HEX : ";
    // Four ways to end without a Kalvix.HEX: no script, a script that fails, one killed by a
    // signal, and one that succeeds without writing the file. "$$" is the shell's own number, so
    // that script kills itself. Kalvix.hex in lower case is another file where case counts, and
    // does not pass for the expected one.
    const Cas cas[] = {
        {nullptr, debut + "il n'y a pas de fichier asm.bat dans le dossier\n"},
        {"exit 3\n", debut + "asm.bat s'est termin\xC3\xA9 en \xC3\xA9"
                             "chec (code de sortie 3)\n"},
        {"kill -9 $$\n",
         debut + "asm.bat a \xC3\xA9t\xC3\xA9 tu\xC3\xA9 par le signal 9 (SIGKILL)\n"},
        {"touch Kalvix.hex\n", debut +
                                   "asm.bat s'est termin\xC3\xA9 sans erreur (code de sortie 0) "
                                   "mais n'a pas \xC3\xA9"
                                   "crit Kalvix.HEX\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        // Removing a file that is not there is no error, so the first round passes here too. The
        // removal matters for a row without a script, which must not find the previous row's.
        fs::remove(dossier_ / "asm.bat");
        if (c.script != nullptr) EcrireFichier(dossier_ / "asm.bat", c.script);
        const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                    dossier_.Chemin().string()});
        EXPECT_EQ(issue.statut, 1);
        // Standard error is compared whole: with scripts that print nothing, the reason is the
        // only line.
        EXPECT_EQ(issue.erreurs, c.ligne);
    }
    fs::remove(dossier_ / "asm.bat");
    // The earlier rounds left Kalvix.ASM as a file, and a folder cannot be created under a name
    // already taken by a file.
    fs::remove(dossier_ / "Kalvix.ASM");
    fs::create_directory(dossier_ / "Kalvix.ASM");
    const Issue ecriture = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                   dossier_.Chemin().string()});
    // Only the end is compared, because the warning about the source comes first. asm.bat is
    // missing as well at this point, yet the reason given is the writing: the first step that
    // fails is the one reported.
    EXPECT_TRUE(ecriture.erreurs.ends_with(debut +
                                           "Kalvix.ASM n'a pas pu \xC3\xAAtre \xC3\xA9"
                                           "crit, "
                                           "asm.bat n'a pas \xC3\xA9t\xC3\xA9 lanc\xC3\xA9\n"))
        << ecriture.erreurs;
}

TEST_F(Generer, SourceImpossibleAEcrireSortEnUnAvecLAvertissement) {
    fs::create_directory(dossier_ / "Kalvix.ASM");  // even root cannot open a folder as a file
    // This script would create Kalvix.HEX if it were run, so the file's absence at the end proves
    // that it was not.
    EcrireFichier(dossier_ / "asm.bat", "touch Kalvix.HEX\n");
    const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(issue.statut, 1);
    // The warning must come first on standard error, before the line that explains the missing
    // Kalvix.HEX.
    EXPECT_TRUE(
        issue.erreurs.starts_with("Erreur de cr\xC3\xA9"
                                  "ation du fichier ASM : Impossible de cr\xC3\xA9"
                                  "er le "
                                  "fichier ASM ; disque plein ou verrouill\xC3\xA9 ?\n"))
        << issue.erreurs;
    EXPECT_FALSE(fs::exists(dossier_ / "Kalvix.HEX"));
}

// Input that cannot be used gives status 2 and leaves the folder as it was, unlike the failures
// above, which come later and give 1.
TEST_F(Generer, DossierInutilisableOuFichierEndommageSortEnDeuxSansRienEcrire) {
    EcrireFichier(dossier_ / "fichier", "pas un dossier");
    ASSERT_EQ(mkfifo((dossier_ / "tube").c_str(), 0600), 0);
    std::string tropLong = dossier_.Chemin().string();
    // Each "/." names the same folder again, so the path stays correct and only its length is
    // wrong: 2100 times 2 characters make 4200, past the 4096 that Linux accepts.
    for (int i = 0; i < 2100; ++i) tropLong += "/.";  // past the longest path the system takes
    // A path that goes through a plain file is reported as not found, while the file itself is
    // reported as not a folder, with or without a final slash. The name of 300 letters exceeds the
    // usual limit of 255 for one component, though the path as a whole is short enough.
    const std::pair<fs::path, const char*> dossiers[] = {
        {dossier_ / "nulle-part", "introuvable"},
        {dossier_ / "fichier" / "sous", "introuvable"},
        {dossier_ / "fichier", "n'est pas un dossier"},
        {(dossier_ / "fichier").string() + "/", "n'est pas un dossier"},
        {dossier_ / "tube", "n'est pas un dossier"},
        {"/dev/null", "n'est pas un dossier"},
        {dossier_ / std::string(300, 'n'), "nom trop long"},
        {tropLong, "nom trop long"},
    };
    for (const auto& [dossier, defaut] : dossiers) {
        SCOPED_TRACE(defaut);
        const Issue issue = Lancer(
            {"--generer", (dossier_ / "club.kalvix").string(), "--dossier", dossier.string()});
        EXPECT_EQ(issue.statut, 2);
        EXPECT_TRUE(issue.sortie.empty());
        // The folder is quoted exactly as it was given, final slash included, and nothing else is
        // printed.
        EXPECT_EQ(issue.erreurs, "kalvix : Dossier '" + dossier.string() + "' : " + defaut + "\n");
    }

    // Put there as a witness: if the damaged file below let the run go on as far as the script, a
    // Kalvix.HEX would appear.
    EcrireFichier(dossier_ / "asm.bat", "touch Kalvix.HEX\n");
    EcrireFichier(dossier_ / "abime.kalvix", "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:\n");
    const Issue abime = Lancer({"--generer", (dossier_ / "abime.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(abime.statut, 2);
    EXPECT_TRUE(abime.erreurs.starts_with("kalvix : Fichier '" +
                                          (dossier_ / "abime.kalvix").string() + "', ligne 2 : "))
        << abime.erreurs;
    EXPECT_FALSE(fs::exists(dossier_ / "Kalvix.ASM"));
    EXPECT_FALSE(fs::exists(dossier_ / "Kalvix.HEX"));
}

#ifdef KALVIX_PROGRAMME
using test::LancerProgramme;

// The same commands through the real program, started in the temporary folder: file names are
// relative to it, and messages quote them as typed.
TEST(ProgrammeSansAffichage, SourceGenererEtErreurs) {
    DossierTemporaire dossier;
    const ParametresOsd parametres = test::ParametresEssai();
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(parametres));

    const Issue source = LancerProgramme(dossier, {"--source", "club.kalvix"});
    EXPECT_EQ(source.statut, 0) << source.erreurs;
    EXPECT_TRUE(source.sortie == GenererSource(parametres));
    EXPECT_TRUE(source.erreurs.empty()) << source.erreurs;

    fs::copy_file(fs::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat", dossier / "asm.bat");
    // Without --dossier, the output goes to the folder the program was started in, which is also
    // where asm.bat is looked for.
    const Issue generer = LancerProgramme(dossier, {"--generer", "club.kalvix"});
    EXPECT_EQ(generer.statut, 0) << generer.erreurs;
    EXPECT_TRUE(fs::is_regular_file(dossier / "Kalvix.HEX"));
    EXPECT_TRUE(LireFichier(dossier / "Kalvix.ASM") == GenererSource(parametres));

    const Issue inconnue = LancerProgramme(dossier, {"--fenetre"});
    EXPECT_EQ(inconnue.statut, 2);
    EXPECT_TRUE(inconnue.erreurs.starts_with("kalvix : option inconnue : --fenetre\nUsage : "));

    EcrireFichier(dossier / "abime.kalvix", "KALVIX-MAGASIN 1\n\"Message_1\"=\"A\n");
    const Issue abime = LancerProgramme(dossier, {"--source", "abime.kalvix"});
    EXPECT_EQ(abime.statut, 2);
    EXPECT_TRUE(abime.erreurs.starts_with("kalvix : Fichier 'abime.kalvix', ligne 2 : "))
        << abime.erreurs;
    // No part of a source may come out for a refused file: a caller who redirected the output
    // would take it for a usable one.
    EXPECT_TRUE(abime.sortie.empty());

    EXPECT_EQ(LancerProgramme(dossier, {"--aide"}).statut, 0);
    // The settings store is neither read nor written.
    EXPECT_TRUE(fs::is_empty(dossier / "config"));
}

// Standard output closed or full: what the command had to write is lost,
// and its exit status says so, with the reason on standard error.
TEST(ProgrammeSansAffichage, SortieStandardFermeeOuPleineSortEnUn) {
    DossierTemporaire dossier;
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    // ">&-" starts the program with its standard output closed. /dev/full opens normally, but each
    // write to it fails as if the disk were full. The error therefore shows at a different moment
    // in the two cases, and the user must see the same result.
    const std::pair<const char*, std::string> sorties[] = {{"closed", ">&-"},
                                                           {"full", ">/dev/full"}};
    // Each command is paired with the words that name its output in the message, for example
    // "écriture impossible de l'aide sur la sortie standard".
    const std::pair<std::vector<std::string>, std::string> commandes[] = {
        {{"--version"}, "de la version"},
        {{"--aide"}, "de l'aide"},
        {{"--source", "club.kalvix"}, "de la source"},
        {{"--hex", "club.kalvix"}, "du programme"},
    };
    for (const auto& [nom, redirection] : sorties) {
        // /dev/full does not exist on every system; where it is missing, only the closed output is
        // tested.
        if (redirection == ">/dev/full" && !fs::exists("/dev/full")) continue;
        for (const auto& [arguments, quoi] : commandes) {
            SCOPED_TRACE(std::string(nom) + " " + arguments[0]);
            const Issue issue = LancerProgramme(dossier, arguments, {}, redirection);
            // Status 1 and not 2: the arguments and the file were good, and only the output was
            // lost.
            EXPECT_EQ(issue.statut, 1);
            EXPECT_EQ(issue.erreurs,
                      "kalvix : \xC3\xA9"
                      "criture impossible " +
                          quoi + " sur la sortie standard\n");
        }
    }
}

// --hex: the program as gpasm writes Kalvix.hex, byte for byte, with no
// gpasm anywhere on PATH.
TEST(ProgrammeSansAffichage, HexCommeGpasmSansGpasm) {
    DossierTemporaire dossier;
    ParametresOsd avecTexte = test::ParametresEssai();
    ParametresOsd vide;
    // A record with the scrolling text and every message emptied. With the example settings and
    // the default ones, that makes three programs of different content to compare.
    vide.messageDefilant.clear();
    for (auto& message : vide.messages) message.clear();
    for (const ParametresOsd& parametres : {avecTexte, vide, ParametresOsd{}}) {
        EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(parametres));
        // PATH names a folder that is never created, so the program can find no gpasm there and
        // must assemble by itself.
        const Issue hex = LancerProgramme(dossier, {"--hex", "club.kalvix"},
                                          {"PATH=" + (dossier / "sans-gpasm").string()});
        EXPECT_EQ(hex.statut, 0) << hex.erreurs;
        EXPECT_TRUE(hex.erreurs.empty()) << hex.erreurs;
        // This runs in the test's own process, whose PATH is unchanged, so gpasm can be found here
        // when it is installed.
        const test::AssemblageGpasm gpasm = test::AssemblerAvecGpasm(GenererSource(parametres));
        if (!gpasm.reussi) continue;  // no gpasm here: the comparison is for machines with one
        // On a mismatch only the first 200 characters are shown, enough to see the start of the
        // program without flooding the log.
        EXPECT_TRUE(hex.sortie == gpasm.hex) << hex.sortie.substr(0, 200);
    }
    // --hex gives its result on standard output alone; the source it assembles is not left in the
    // folder.
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

// A new Kalvix.ASM gets the rights the user's umask leaves, as from the window.
TEST(ProgrammeSansAffichage, GenererCreeLaSourceSelonLUmask) {
    // A new file asks for 0666 and the mask takes bits away: 0666 without 022 gives 0644, and 0666
    // without 077 gives 0600.
    for (const auto& [masque, attendu] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}}) {
        // A new folder each round, since the mask acts only when a file is created: a Kalvix.ASM
        // kept from the first round would keep its 0644.
        DossierTemporaire dossier;
        EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
        // Set in the test's process and inherited by the program it starts. The configuration is
        // written before this line, so the mask bears only on what follows.
        test::UmaskTemporaire umask(masque);
        const Issue generer = LancerProgramme(dossier, {"--generer", "club.kalvix"});
        EXPECT_EQ(generer.statut, 1) << generer.erreurs;  // no asm.bat, no Kalvix.HEX
        struct stat etat {};
        ASSERT_EQ(stat((dossier / "Kalvix.ASM").c_str(), &etat), 0);
        // The mask 07777 drops the file's type from st_mode and keeps the permissions with the
        // special bits, so an unexpected special bit fails the test too. Values are printed in
        // octal.
        EXPECT_EQ(etat.st_mode & 07777, attendu) << std::oct << (etat.st_mode & 07777);
    }
}

#ifdef KALVIX_PROGRAMME_FENETRE
// bin/kalvix becomes the window program, which gets --depuis-menu.
TEST(ProgrammeSansAffichage, DepuisMenuOuvreLaFenetreCommeAujourdHui) {
    DossierTemporaire dossier;
    // The window needs a display: the offscreen one here. It quits at once,
    // without saving, after its first painting.
    const Issue issue =
        LancerProgramme(dossier, {"--depuis-menu"},
                        {"QT_QPA_PLATFORM=offscreen", "KALVIX_QUITTER_APRES_AFFICHAGE=1"});
    EXPECT_EQ(issue.statut, 0) << issue.erreurs;
    // The program reports its first painting on the first line, so this proves that a window was
    // really shown and that the run did not merely end with 0.
    EXPECT_TRUE(issue.sortie.starts_with("premier affichage: ")) << issue.sortie;
    // It worked in the user's Kalvix folder ($HOME/Kalvix), made for it.
    EXPECT_TRUE(fs::is_directory(dossier / "config" / "Kalvix"));
}

// What a file manager runs: the window opens with that file, named from the
// folder it was given in even though the menu's option changes folders.
TEST(ProgrammeSansAffichage, UnFichierDonneOuvreLaFenetreSurLui) {
    DossierTemporaire dossier;
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    const Issue issue =
        LancerProgramme(dossier, {"--depuis-menu", "club.kalvix"},
                        {"QT_QPA_PLATFORM=offscreen", "KALVIX_QUITTER_APRES_AFFICHAGE=1"});
    EXPECT_EQ(issue.statut, 0) << issue.erreurs;
    // The program was given a relative name and must print the full one. The newlines around it
    // require a complete line, so a longer path that contains this one does not match.
    EXPECT_NE(issue.sortie.find("\nconfiguration: " + (dossier / "club.kalvix").string() + "\n"),
              std::string::npos)
        << issue.sortie;
}

// The numbers that follow `etiquette` in what the program printed.
std::vector<int> Nombres(const std::string& sortie, const std::string& etiquette) {
    // Looks for the label at the start of a line, then reads words as numbers until one is not a
    // number or four are read. With "\necran: 1920 1080\nlangue: fr" it stops at "langue:" and
    // returns {1920, 1080}.
    std::vector<int> nombres;
    const std::size_t place = sortie.find("\n" + etiquette);
    // The label is sought with a newline before it, so one on the very first line is not found.
    // The empty result is caught by the callers' checks on size.
    if (place == std::string::npos) return nombres;
    // Skips the newline, which counts for 1, and the label. The stream runs on past the end of the
    // line: the next line ends the reading only because it starts with a word.
    std::istringstream ligne(sortie.substr(place + 1 + etiquette.size()));
    int n = 0;
    for (std::string mot; ligne >> mot && nombres.size() < 4;) {
        if (std::sscanf(mot.c_str(), "%d", &n) != 1) break;
        nombres.push_back(n);
    }
    return nombres;
}

// A screen of 1920 x 1080 pixels (frameless windows: the frame, once a
// window manager gives one, is brought back as the centring does), scaled by
// 2 or not, and an origin stored
// at normal density near its bottom-right corner: scaled, the whole frame
// is brought onto the screen; at normal density the stored settings' own
// rule holds (40 pixels left on the screen).
TEST(ProgrammeSansAffichage, SurUnEcranMisALEchelleLaFenetreTientEntiere) {
    DossierTemporaire dossier;
    // Describes one screen to Qt's offscreen platform. Its own ratio stays at 1, so that the scale
    // comes from QT_SCALE_FACTOR alone.
    EcrireFichier(dossier / "ecran.json",
                  "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"E\", \"x\": 0, "
                  "\"y\": 0, \"width\": 1920, "
                  "\"height\": 1080, \"logicalDpi\": 96, \"logicalBase\": 96, \"dpr\": 1}]}\n");
    fs::create_directories(dossier / "config" / "Tevrane" / "Kalvix");
    const std::string plateforme =
        "QT_QPA_PLATFORM=offscreen:configfile=" + (dossier / "ecran.json").string();
    for (const char* echelle : {"1", "2"}) {
        SCOPED_TRACE(echelle);
        // Written again for each scale, so both rounds start from the same stored origin, 1200 by
        // 900.
        EcrireFichier(dossier / "config" / "Tevrane" / "Kalvix" / "valeurs.txt",
                      "KALVIX-MAGASIN 1\n\"X_origine\"=entier:1200\n\"Y_origine\"=entier:900\n");
        const Issue issue = LancerProgramme(dossier, {},
                                            {plateforme, std::string("QT_SCALE_FACTOR=") + echelle,
                                             "KALVIX_QUITTER_APRES_AFFICHAGE=1"});
        ASSERT_EQ(issue.statut, 0) << issue.erreurs;
        const std::vector<int> fenetre = Nombres(issue.sortie, "fenetre: ");
        const std::vector<int> ecran = Nombres(issue.sortie, "ecran: ");
        // The sizes are checked with ASSERT because the lines below index both vectors: four
        // numbers for the window, two for the screen.
        ASSERT_EQ(fenetre.size(), 4u) << issue.sortie;
        ASSERT_EQ(ecran.size(), 2u) << issue.sortie;
        // At scale 1 the stored origin is kept as it is: 1920 - 1200 = 720 pixels remain to its
        // right and 1080 - 900 = 180 below, well over the 40 required, even if part of the window
        // goes past the edge.
        if (echelle == std::string("1")) {
            EXPECT_EQ(ecran, (std::vector<int>{1920, 1080}));
            EXPECT_EQ(fenetre[0], 1200);
            EXPECT_EQ(fenetre[1], 900);
            continue;
        }
        // At scale 2 Qt counts in units of two pixels, so the screen measures 960 by 540. The
        // stored origin, 1200 by 900, then lies wholly outside it, and the window has to be moved.
        EXPECT_EQ(ecran, (std::vector<int>{960, 540}));
        EXPECT_GE(fenetre[0], 0);
        EXPECT_GE(fenetre[1], 0);
        // The window's numbers are x, y, width and height, so x + width is its right edge. With
        // the checks on 0 above, the four bounds together mean that no side leaves the screen.
        EXPECT_LE(fenetre[0] + fenetre[2], ecran[0]) << issue.sortie;
        EXPECT_LE(fenetre[1] + fenetre[3], ecran[1]) << issue.sortie;
    }
}
#endif
#endif

}  // namespace
}  // namespace kalvix
