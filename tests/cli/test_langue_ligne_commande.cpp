// The command line's language: --langue or the environment, in the real
// program, and the English names of the options. What the program writes
// for the board never changes with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgrammeReel.h"
#include "cli/LigneCommande.h"
#include "config/FichierConfiguration.h"
#include "generator/GenererFichiers.h"
#include "police/TextePolice.h"
#include "support/DossierTemporaire.h"
#include "support/EnAnglais.h"
#include "support/PolicesEssai.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using Action = CommandeKalvix::Action;

// Calls the parser in-process, so this part needs no built program. The English spellings must
// fill the same CommandeKalvix fields as the French ones: --generate gives Action::Generer, and
// --folder gives dossier.
TEST(LangueLigneCommande, NomsAnglaisEtOptionLangue) {
    const CommandeKalvix generer =
        AnalyserArguments({"--generate", "a.kalvix", "--folder", "sortie", "--langue", "en"});
    // The parser's own message is printed on failure, since a wrongly refused line would otherwise
    // show only a wrong action.
    EXPECT_EQ(generer.action, Action::Generer) << generer.erreur;
    EXPECT_EQ(generer.fichier, fs::path("a.kalvix"));
    EXPECT_EQ(generer.dossier, fs::path("sortie"));
    EXPECT_EQ(generer.langue, Langue::Anglais);
    EXPECT_EQ(AnalyserArguments({"--help"}).action, Action::Aide);
    // --langue is a setting and not a command: alone, it leaves the action at Fenetre, so a user
    // can choose a language and still get the window.
    EXPECT_EQ(AnalyserArguments({"--langue", "fr"}).action, Action::Fenetre);

    struct Cas {
        std::vector<std::string> arguments;
        const char* erreur;
    };
    // The messages are compared whole, in French and in Windows-1252, as AnalyserArguments leaves
    // them. "EN" is refused because the value is case-sensitive. A repeated --langue is refused
    // even though each value is good. With --folder beside --source the message names --dossier,
    // while --generate without its file is named as typed.
    const Cas refus[] = {
        {{"--langue"}, "l'option --langue attend une langue : fr ou en"},
        {{"--langue", "de"}, "langue inconnue : de (--langue attend fr ou en)"},
        {{"--langue", "EN"}, "langue inconnue : EN (--langue attend fr ou en)"},
        {{"--langue", "en", "--langue", "fr"},
         "l'option --langue est donn\xE9"
         "e deux fois"},
        {{"--folder", "d", "--source", "a"}, "l'option --dossier ne va qu'avec --generer"},
        {{"--generate", "a", "--generer", "b"}, "une seule commande \xE0 la fois"},
        {{"--generate"}, "l'option --generate attend un fichier de configuration"},
    };
    for (const Cas& c : refus) {
        const CommandeKalvix commande = AnalyserArguments(c.arguments);
        EXPECT_EQ(commande.action, Action::Erreur) << c.erreur;
        EXPECT_EQ(commande.erreur, c.erreur);
    }

    // The language is found before anything else is read, whatever its place.
    EXPECT_EQ(LangueDemandee({"--aide", "--langue", "en"}), Langue::Anglais);
    // LangueDemandee still answers when another argument is unknown. That lets the refusal of
    // --inconnue itself be written in the language asked for.
    EXPECT_EQ(LangueDemandee({"--langue", "fr", "--inconnue"}), Langue::Francais);
    // An unknown language gives nullopt, the same answer as no option at all, so the caller is
    // left to settle the language by other means. Refusing "de" is the work of AnalyserArguments.
    EXPECT_EQ(LangueDemandee({"--langue", "de"}), std::nullopt);
    EXPECT_EQ(LangueDemandee({"--source", "--langue", "en"}), std::nullopt);  // a file's name
    EXPECT_EQ(LangueDemandee({"--aide"}), std::nullopt);
}

#ifdef KALVIX_PROGRAMME
using test::DossierTemporaire;
using test::EcrireFichier;
using test::Issue;
using test::LancerProgramme;
using test::LireFichier;

// One NAME=value entry, the form in which LancerProgramme takes the environment's additions.
const std::string kAnglais = "LANG=en_GB.UTF-8";

// Two reference help texts are taken first, one per language. Each row of the table then runs the
// real program and must print exactly one of them.
TEST(LangueProgramme, LEnvironnementOuLOptionChoisit) {
    DossierTemporaire dossier;
    struct Cas {
        std::vector<std::string> environnement;
        std::vector<std::string> arguments;
        bool anglais;
    };
    // The rows fix the order of precedence. --langue wins over the environment, LC_ALL=fr_BE wins
    // over LANG=en_GB, LC_MESSAGES=en_US wins over LANG=fr_FR, and so does LANGUAGE, whose list
    // en_GB:fr counts by its first entry. German gets English, while an environment with no entry
    // from the row gets French.
    const Cas cas[] = {
        {{}, {}, false},
        {{"LANG=fr_FR.UTF-8"}, {}, false},
        {{kAnglais}, {}, true},
        {{"LANG=de_DE.UTF-8"}, {}, true},
        {{"LANG=fr_FR.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, {}, true},
        {{kAnglais, "LC_ALL=fr_BE.UTF-8"}, {}, false},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=en_GB:fr"}, {}, true},
        {{}, {"--langue", "en"}, true},
        {{kAnglais}, {"--langue", "fr"}, false},
    };
    // French is what the program speaks with nothing added to its environment; the English
    // reference comes from LANG. The spelling --help does not choose the language: the rows below
    // ask with --aide and still expect the English text.
    const Issue francais = LancerProgramme(dossier, {"--aide"});
    const Issue anglais = LancerProgramme(dossier, {"--help"}, {kAnglais});
    EXPECT_TRUE(francais.sortie.starts_with("Kalvix : configuration de l'incrustateur"))
        << francais.sortie;
    EXPECT_TRUE(anglais.sortie.starts_with("Kalvix: configurator of the video text overlay"))
        << anglais.sortie;
    EXPECT_NE(anglais.sortie.find("\nUsage: kalvix [--langue fr|en] [--depuis-menu] [FILE.kalvix]\n"
                                  "       kalvix [--langue fr|en] --generate FILE.kalvix [--folder "
                                  "FOLDER]\n"),
              std::string::npos);
    // Every command of the usage takes --langue; --source and --hex take a
    // configuration, whose source they write or assemble.
    for (const char* ligne : {"        kalvix [--langue fr|en] --source FICHIER.kalvix\n",
                              "        kalvix [--langue fr|en] --hex FICHIER.kalvix\n",
                              "assemble la source Kalvix.ASM de cette configuration\n"})
        EXPECT_NE(francais.sortie.find(ligne), std::string::npos) << ligne;
    for (const char* ligne : {"       kalvix [--langue fr|en] --hex FILE.kalvix\n",
                              "assembles this configuration's Kalvix.ASM source\n"})
        EXPECT_NE(anglais.sortie.find(ligne), std::string::npos) << ligne;
    // Both help texts must list the English option names, so that a French reader can find them
    // too.
    for (const char* option : {"--langue fr|en", "--generate", "--folder", "--help"}) {
        EXPECT_NE(francais.sortie.find(option), std::string::npos) << option;
        EXPECT_NE(anglais.sortie.find(option), std::string::npos) << option;
    }
    for (const Cas& c : cas) {
        std::vector<std::string> arguments = c.arguments;
        // Without a command, a row with no arguments would ask for the window. Adding --aide makes
        // every row print text and end, and places the command after --langue.
        arguments.push_back("--aide");
        const Issue issue = LancerProgramme(dossier, arguments, c.environnement);
        std::string nom;
        for (const std::string& texte : c.environnement) nom += texte + " ";
        for (const std::string& texte : arguments) nom += texte + " ";
        EXPECT_EQ(issue.statut, 0) << nom << issue.erreurs;
        // Comparing the whole text means that one sentence left in the other language is enough to
        // fail the row.
        EXPECT_EQ(issue.sortie, c.anglais ? anglais.sortie : francais.sortie) << nom;
        EXPECT_TRUE(issue.erreurs.empty()) << nom << issue.erreurs;
    }
    // Here --langue comes after the command, and the month in the version line must still be
    // English: the language is known before anything is printed.
    const Issue version = LancerProgramme(dossier, {"--version", "--langue", "en"});
    EXPECT_TRUE(version.sortie.starts_with("kalvix 1.0 (January 2005)\n")) << version.sortie;
}

// Refused lines must be explained in the language in force, on standard error, with exit status 2.
TEST(LangueProgramme, ErreursDansLaLangueChoisie) {
    DossierTemporaire dossier;
    // English is reached in two ways, by LANG and then by the option with nothing added to the
    // environment. Both must give the same refusal.
    for (const std::vector<std::string>& environnement :
         {std::vector<std::string>{kAnglais}, std::vector<std::string>{}}) {
        std::vector<std::string> arguments = {"--fenetre"};
        // In the second round --langue stands before the bad option, so the line holds one valid
        // choice and one error, and only the error is reported.
        if (environnement.empty()) arguments = {"--langue", "en", "--fenetre"};
        const Issue inconnue = LancerProgramme(dossier, arguments, environnement);
        EXPECT_EQ(inconnue.statut, 2);
        // A refusal leaves standard output empty, so a script that redirects it into a file does
        // not collect an error message as if it were a result.
        EXPECT_TRUE(inconnue.sortie.empty());
        EXPECT_TRUE(
            inconnue.erreurs.starts_with("kalvix: unknown option: --fenetre\n"
                                         "Usage: kalvix [--langue fr|en] [--depuis-menu] "
                                         "[FILE.kalvix]\n"))
            << inconnue.erreurs;
        // The closing hint names --help in English, the spelling that belongs to the language of
        // the message.
        EXPECT_TRUE(inconnue.erreurs.ends_with("Help: kalvix --help\n")) << inconnue.erreurs;
    }
    // A language the program does not speak: bad input, in the environment's.
    const Issue allemand = LancerProgramme(dossier, {"--langue", "de", "--aide"}, {kAnglais});
    EXPECT_EQ(allemand.statut, 2);
    EXPECT_TRUE(allemand.sortie.empty());
    EXPECT_TRUE(allemand.erreurs.starts_with(
        "kalvix: unknown language: de (--langue takes fr or en)\nUsage: "))
        << allemand.erreurs;
    // The same refusal with no environment entry falls back to French. The bad language also
    // outweighs --version, which prints nothing here.
    const Issue francais = LancerProgramme(dossier, {"--version", "--langue", "de"});
    EXPECT_EQ(francais.statut, 2);
    EXPECT_TRUE(francais.erreurs.starts_with(
        "kalvix : langue inconnue : de (--langue attend fr ou en)\nUsage : "))
        << francais.erreurs;

    // club.kalvix does not exist in this folder either. The message speaks of the output folder
    // alone, so that folder is checked before the configuration is opened.
    const Issue dossierAbsent =
        LancerProgramme(dossier, {"--generate", "club.kalvix", "--folder", "absent"}, {kAnglais});
    EXPECT_EQ(dossierAbsent.statut, 2);
    EXPECT_EQ(dossierAbsent.erreurs, "kalvix: Folder 'absent': not found\n");
}

// The source and the program for the board are the same bytes in both
// languages, written out or made by --generate; only the last line differs.
TEST(LangueProgramme, LaSourceNeChangePasAvecLaLangue) {
    DossierTemporaire dossier;
    const ParametresOsd parametres = test::ParametresEssai();
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(parametres));
    const std::string source = GenererSource(parametres);
    for (const char* option : {"--source", "--hex"}) {
        const Issue francais = LancerProgramme(dossier, {option, "club.kalvix"});
        const Issue anglais = LancerProgramme(dossier, {option, "club.kalvix"}, {kAnglais});
        // The option and the environment disagree here, English against fr_FR: even then the bytes
        // must be those of the French run.
        const Issue choisi =
            LancerProgramme(dossier, {"--langue", "en", option, "club.kalvix"}, {"LANG=fr_FR"});
        EXPECT_EQ(francais.statut, 0) << francais.erreurs;
        EXPECT_FALSE(francais.sortie.empty());
        // The comparison is made inside EXPECT_TRUE so that a mismatch prints the option's name
        // and not two complete sources.
        EXPECT_TRUE(anglais.sortie == francais.sortie) << option;
        EXPECT_TRUE(choisi.sortie == francais.sortie) << option;
        // Only --source has a reference made in this process by GenererSource. The --hex output is
        // the assembled program, so here it is compared between languages only.
        if (std::string(option) == "--source") {
            EXPECT_TRUE(francais.sortie == source);
        }
    }

    // No asm.bat in the folder: no new Kalvix.HEX, said in each language.
    struct Cas {
        std::vector<std::string> arguments;
        std::vector<std::string> environnement;
        const char* derniereLigne;
    };
    // The third row keeps the French option names and asks for English with --langue: the message
    // follows the language and not the spelling of the options.
    const Cas cas[] = {
        {{"--generer", "club.kalvix", "--dossier", "fr"},
         {},
         "kalvix : pas de nouveau Kalvix.HEX : il n'y a pas de fichier asm.bat dans le "
         "dossier\n"},
        {{"--generate", "club.kalvix", "--folder", "en"},
         {kAnglais},
         "kalvix: no new Kalvix.HEX: there is no asm.bat file in the folder\n"},
        {{"--langue", "en", "--generer", "club.kalvix", "--dossier", "choisi"},
         {},
         "kalvix: no new Kalvix.HEX: there is no asm.bat file in the folder\n"},
    };
    for (const Cas& c : cas) {
        // The folder is read from the row's last argument, so a new row must end with it. It is
        // created beforehand because a missing folder would be refused with status 2 before any
        // source was written.
        const fs::path sortie = dossier / c.arguments.back();
        fs::create_directories(sortie);
        const Issue issue = LancerProgramme(dossier, c.arguments, c.environnement);
        // Status 1, not 2: the request was valid and the source was written, but no Kalvix.HEX
        // came out.
        EXPECT_EQ(issue.statut, 1) << c.derniereLigne;
        EXPECT_TRUE(issue.erreurs.ends_with(c.derniereLigne)) << issue.erreurs;
        EXPECT_TRUE(LireFichier(sortie / "Kalvix.ASM") == source) << c.derniereLigne;
    }
}

// --generate refuses a configuration file it cannot use in the user's
// language, naming the same file and line in both; nothing is written.
TEST(LangueProgramme, FichierDeConfigurationRefuseDansLaLangueChoisie) {
    DossierTemporaire dossier;
    // A font whose table needs 294 lines where 250 fit. The excess, 294 - 250 = 44, is the other
    // number that both messages quote.
    const std::string tropLongue = TextePolice(test::PoliceSansRecouvrement(kNombreGlyphes));
    EcrireFichier(dossier / "coupe.kalvix",
                  "KALVIX-MAGASIN 1\n\"Auteur\"=\"x\"\n\"Message_1\"=\"abc\n");
    EcrireFichier(dossier / "longue.kalvix",
                  "KALVIX-MAGASIN 1\n\"Police\"=\"" + tropLongue + "\"\n");
    EcrireFichier(dossier / "vide.kalvix", "");
    struct Cas {
        const char* fichier;
        const char* francais;
        const char* anglais;
    };
    // These texts come from the real program's standard error, so accents are in UTF-8 here,
    // unlike the parser's Windows-1252 messages above. The system's own reason, "No such file or
    // directory", is the same in both languages.
    const Cas cas[] = {
        {"absent.kalvix",
         "kalvix : Fichier 'absent.kalvix' : ouverture impossible (No such file or directory)\n",
         "kalvix: File 'absent.kalvix': cannot open (No such file or directory)\n"},
        {"coupe.kalvix",
         "kalvix : Fichier 'coupe.kalvix', ligne 3 : valeur 'Message_1' : guillemet fermant "
         "manquant apr\xC3\xA8s la cha\xC3\xAEne\n",
         "kalvix: File 'coupe.kalvix', line 3: value 'Message_1': closing quote missing after "
         "the string\n"},
        {"longue.kalvix",
         "kalvix : Fichier 'longue.kalvix', ligne 2 : valeur 'Police' : Police trop longue : "
         "sa table de caract\xC3\xA8res d\xC3\xA9passe l'adresse $0FF de 44 lignes (294 "
         "lignes pour 250 au plus). Simplifiez ou rapprochez des glyphes pour qu'ils partagent "
         "des lignes.\n",
         "kalvix: File 'longue.kalvix', line 2: value 'Police': Font too long: its character "
         "table goes 44 lines past address $0FF (294 lines for 250 at most). Simplify glyphs, "
         "or make them alike so that they share lines.\n"},
        {"vide.kalvix", "kalvix : Fichier 'vide.kalvix' : fichier vide\n",
         "kalvix: File 'vide.kalvix': empty file\n"},
    };
    for (const Cas& c : cas) {
        // No output folder is given, so it is the one the program runs in, this test's own. That
        // is where the check after the loop looks for a Kalvix.ASM.
        const Issue francais = LancerProgramme(dossier, {"--generer", c.fichier});
        const Issue anglais =
            LancerProgramme(dossier, {"--generate", c.fichier}, {"LANG=en_US.UTF-8"});
        // Status 2 marks an input that cannot be used, whatever the language.
        EXPECT_EQ(francais.statut, 2) << c.fichier;
        EXPECT_EQ(anglais.statut, 2) << c.fichier;
        EXPECT_EQ(francais.erreurs, c.francais);
        EXPECT_EQ(anglais.erreurs, c.anglais);
        EXPECT_TRUE(test::SansFrancais(anglais.erreurs)) << anglais.erreurs;
    }
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));

    // A usable file, but a source that cannot be written: the warning box,
    // then why no Kalvix.HEX came out.
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    // A folder that already bears the output's name makes opening it for writing fail, without
    // relying on access rights that root would pass over.
    fs::create_directories(dossier / "bloque" / "Kalvix.ASM");
    const Issue bloque = LancerProgramme(
        dossier, {"--generate", "club.kalvix", "--folder", "bloque"}, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(bloque.statut, 1);
    // The whole of standard error, in order: the warning about the source, then the reason for the
    // missing Kalvix.HEX, which also says that asm.bat was not run.
    EXPECT_EQ(bloque.erreurs,
              "Error creating the ASM file: Cannot create the ASM file; disk full or locked?\n"
              "kalvix: no new Kalvix.HEX: Kalvix.ASM could not be written, asm.bat was not run\n");
}

#ifdef KALVIX_PROGRAMME_FENETRE
// bin/kalvix becomes the window program, which keeps the same choice.
TEST(LangueProgramme, LaFenetreGardeLaLangueChoisie) {
    DossierTemporaire dossier;
    struct Cas {
        std::vector<std::string> arguments;
        const char* langue;
    };
    // LANG is English in all three rows, so the last one can only come out French if --langue
    // survives the passage from bin/kalvix to the window program.
    const Cas cas[] = {
        {{"--langue", "en"}, "en"},
        {{}, "en"},
        {{"--langue", "fr"}, "fr"},
    };
    for (const Cas& c : cas) {
        const Issue issue = LancerProgramme(
            dossier, c.arguments,
            {kAnglais, "QT_QPA_PLATFORM=offscreen", "KALVIX_QUITTER_APRES_AFFICHAGE=1"});
        EXPECT_EQ(issue.statut, 0) << issue.erreurs;
        // The newlines on both sides of the text make it match one complete line of the output, so
        // "en" cannot match the start of a longer value.
        EXPECT_NE(issue.sortie.find(std::string("\nlangue: ") + c.langue + "\n"), std::string::npos)
            << c.langue << issue.sortie;
    }
}
#endif
#endif

}  // namespace
}  // namespace kalvix
