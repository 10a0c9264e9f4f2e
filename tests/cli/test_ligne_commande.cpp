// The command line: its options, the configuration files it reads (the same
// table as the window's open path), the source it writes, --generer with a
// real asm.bat, and the real program run without any display.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/LigneCommande.h"
#include "cli/TexteTerminal.h"
#include "config/FichierConfiguration.h"
#include "config/MagasinFichiers.h"
#include "generator/ExecuteurPosix.h"
#include "generator/GenererFichiers.h"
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

struct Issue {
    int statut;
    std::string sortie;
    std::string erreurs;
};

Issue Lancer(const std::vector<std::string>& arguments) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int statut = ExecuterCommande(AnalyserArguments(arguments), sortie, erreurs);
    return {statut, sortie.str(), erreurs.str()};
}

// The UTF-8 that the terminal shows for a Windows-1252 text.
std::string Terminal(const std::string& texte) { return Utf8DepuisWindows1252(texte); }

TEST(AnalyserArguments, ReconnaitLesOptionsEtRefuseLeReste) {
    struct Cas {
        std::vector<std::string> arguments;
        Action action;
        const char* fichier;
        const char* dossier;
        bool depuisMenu;
        const char* erreur;  // part of the message when refused
    };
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
        {{"club.kalvix"}, Action::Erreur, "", ".", false, "argument inattendu : club.kalvix"},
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
        EXPECT_NE(commande.erreur.find(c.erreur), std::string::npos) << nom << commande.erreur;
        if (c.action == Action::Erreur) continue;
        EXPECT_EQ(commande.fichier, fs::path(c.fichier)) << nom;
        EXPECT_EQ(commande.dossier, fs::path(c.dossier)) << nom;
        EXPECT_EQ(commande.depuisMenu, c.depuisMenu) << nom;
    }
}

TEST(LigneCommande, AideVersionEtUsageEnFrancais) {
    const Issue aide = Lancer({"--aide"});
    EXPECT_EQ(aide.statut, 0);
    EXPECT_NE(aide.sortie.find("kalvix --generer FICHIER.kalvix [--dossier DOSSIER]"),
              std::string::npos);
    EXPECT_NE(aide.sortie.find("Codes de sortie"), std::string::npos);
    EXPECT_NE(aide.sortie.find("fen\xC3\xAAtre"), std::string::npos);  // UTF-8 "fenêtre"
    EXPECT_TRUE(aide.erreurs.empty());

    const Issue version = Lancer({"--version"});
    EXPECT_EQ(version.statut, 0);
    EXPECT_EQ(version.sortie, "kalvix 1.0 (janvier 2005)\n");

    const Issue inconnue = Lancer({"--generate", "a.kalvix"});
    EXPECT_EQ(inconnue.statut, 2);
    EXPECT_TRUE(inconnue.sortie.empty());
    EXPECT_TRUE(inconnue.erreurs.starts_with("kalvix : option inconnue : --generate\nUsage : "))
        << inconnue.erreurs;
    EXPECT_NE(inconnue.erreurs.find("kalvix --aide"), std::string::npos);
}

// Each file of the table, through --source: the source of the record it
// gives, or exit status 2 with the file and the line on standard error.
TEST(LigneCommande, SourceDeChaqueFichierDeLaTable) {
    DossierTemporaire dossier;
    for (const test::CasConfiguration& cas : test::TableConfigurations()) {
        const fs::path fichier = dossier / (cas.nom + ".kalvix");
        EcrireFichier(fichier, cas.octets);
        const Issue issue = Lancer({"--source", fichier.string()});
        if (cas.attendu) {
            EXPECT_EQ(issue.statut, 0) << cas.nom << issue.erreurs;
            EXPECT_TRUE(issue.erreurs.empty()) << cas.nom << issue.erreurs;
            EXPECT_TRUE(issue.sortie == GenererSource(*cas.attendu)) << cas.nom;
        } else {
            EXPECT_EQ(issue.statut, 2) << cas.nom;
            EXPECT_TRUE(issue.sortie.empty()) << cas.nom;
            const std::string debut = "kalvix : Fichier '" + fichier.string() + "'";
            EXPECT_TRUE(issue.erreurs.starts_with(debut)) << cas.nom << "\n" << issue.erreurs;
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
    ASSERT_EQ(mkfifo((dossier / "tube.kalvix").c_str(), 0600), 0);
    {
        // Sparse: larger than any values file, without filling the disk.
        std::ofstream gros(dossier / "gros.kalvix", std::ios::binary);
        gros << "KALVIX-MAGASIN 1\n";
    }
    fs::resize_file(dossier / "gros.kalvix", kTailleMaxFichierValeurs + 1);
    const std::pair<fs::path, const char*> cas[] = {
        {dossier / "absent.kalvix", "ouverture impossible"},
        {dossier / "dossier.kalvix", "ce n'est pas un fichier ordinaire"},
        {dossier / "tube.kalvix", "ce n'est pas un fichier ordinaire"},
        {"/dev/zero", "ce n'est pas un fichier ordinaire"},
        {dossier / "gros.kalvix", "trop volumineux"},
    };
    for (const auto& [fichier, erreur] : cas) {
        const std::vector<std::string> commandes[] = {
            {"--source", fichier.string()},
            {"--generer", fichier.string(), "--dossier", dossier.Chemin().string()}};
        for (const auto& arguments : commandes) {
            const Issue issue = Lancer(arguments);
            const std::string attendu = "kalvix : Fichier '" + fichier.string() + "' : " + erreur;
            EXPECT_EQ(issue.statut, 2) << fichier << arguments[0];
            EXPECT_TRUE(issue.erreurs.starts_with(attendu)) << issue.erreurs;
        }
    }
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

class Generer : public ::testing::Test {
  protected:
    void SetUp() override {
        EcrireFichier(dossier_ / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    }
    DossierTemporaire dossier_;
};

TEST_F(Generer, AvecUnAsmBatQuiAssembleSortEnZeroEtLeDit) {
    // The example asm.bat, with the real gpasm.
    fs::copy_file(fs::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat", dossier_ / "asm.bat");
    const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(issue.statut, 0) << issue.erreurs;
    EXPECT_EQ(issue.sortie,
              "Cr\xC3\xA9"
              "ation et assemblage du fichier 'Kalvix.ASM' : Le fichier ASM a "
              "\xC3\xA9t\xC3\xA9 cr\xC3\xA9\xC3\xA9 et assembl\xC3\xA9 : 'Kalvix.HEX' est "
              "disponible.\n");
    EXPECT_TRUE(LireFichier(dossier_ / "Kalvix.ASM") == GenererSource(test::ParametresEssai()));
    EXPECT_TRUE(fs::is_regular_file(dossier_ / "Kalvix.HEX"));
}

TEST_F(Generer, SansNouveauHexSortEnUnEtRetireLAncien) {
    EcrireFichier(dossier_ / "Kalvix.HEX", ":00000001FF\n");
    EcrireFichier(dossier_ / "asm.bat", "echo assemblage rate >&2\nexit 3\n");
    const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(issue.statut, 1);
    EXPECT_TRUE(issue.sortie.empty());
    EXPECT_FALSE(fs::exists(dossier_ / "Kalvix.HEX"));
    EXPECT_TRUE(LireFichier(dossier_ / "Kalvix.ASM") == GenererSource(test::ParametresEssai()));
}

TEST_F(Generer, SourceImpossibleAEcrireSortEnUnAvecLAvertissement) {
    fs::create_directory(dossier_ / "Kalvix.ASM");  // even root cannot open a folder as a file
    EcrireFichier(dossier_ / "asm.bat", "touch Kalvix.HEX\n");
    const Issue issue = Lancer({"--generer", (dossier_ / "club.kalvix").string(), "--dossier",
                                dossier_.Chemin().string()});
    EXPECT_EQ(issue.statut, 1);
    EXPECT_EQ(issue.erreurs,
              "Erreur de cr\xC3\xA9"
              "ation du fichier ASM : Impossible de cr\xC3\xA9"
              "er le "
              "fichier ASM ; disque plein ou verrouill\xC3\xA9 ?\n");
    EXPECT_FALSE(fs::exists(dossier_ / "Kalvix.HEX"));
}

TEST_F(Generer, DossierInutilisableOuFichierEndommageSortEnDeuxSansRienEcrire) {
    EcrireFichier(dossier_ / "fichier", "pas un dossier");
    ASSERT_EQ(mkfifo((dossier_ / "tube").c_str(), 0600), 0);
    std::string tropLong = dossier_.Chemin().string();
    for (int i = 0; i < 2100; ++i) tropLong += "/.";  // past the longest path the system takes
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
        EXPECT_EQ(issue.erreurs, "kalvix : Dossier '" + dossier.string() + "' : " + defaut + "\n");
    }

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
// The real program, bin/kalvix, with no display of any kind and its own
// settings folder:
// runs `arguments` in `dossier`, standard output and error kept apart.
// `environnement`: NAME=VALUE pairs added for this run.
// `sortie`: where standard output goes, as a shell redirection.
Issue LancerProgramme(const DossierTemporaire& dossier, std::vector<std::string> arguments,
                      const std::vector<std::string>& environnement = {},
                      const std::string& sortie = ">\"$d/sortie\"") {
    fs::create_directories(dossier / "config");
    fs::remove(dossier / "sortie");
    std::vector<std::string> commande = {
        "/bin/sh", "-c",
        "d=$1; shift; exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u KALVIX_WORKDIR "
        "XDG_CONFIG_HOME=\"$d/config\" HOME=\"$d/config\" \"$@\" " +
            sortie + " 2>\"$d/erreurs\"",
        "sh", dossier.Chemin().string()};
    commande.insert(commande.end(), environnement.begin(), environnement.end());
    commande.push_back(KALVIX_PROGRAMME);
    commande.insert(commande.end(), arguments.begin(), arguments.end());
    OptionsExecution options;
    options.dossier = dossier.Chemin();
    options.heriterEntree = false;
    const ResultatExecution resultat = Executer(commande, options);
    EXPECT_TRUE(resultat.demarre);
    return {resultat.statut, fs::exists(dossier / "sortie") ? LireFichier(dossier / "sortie") : "",
            LireFichier(dossier / "erreurs")};
}

TEST(ProgrammeSansAffichage, SourceGenererEtErreurs) {
    DossierTemporaire dossier;
    const ParametresOsd parametres = test::ParametresEssai();
    EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(parametres));

    const Issue source = LancerProgramme(dossier, {"--source", "club.kalvix"});
    EXPECT_EQ(source.statut, 0) << source.erreurs;
    EXPECT_TRUE(source.sortie == GenererSource(parametres));
    EXPECT_TRUE(source.erreurs.empty()) << source.erreurs;

    fs::copy_file(fs::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat", dossier / "asm.bat");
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
    const std::pair<const char*, std::string> sorties[] = {{"closed", ">&-"},
                                                           {"full", ">/dev/full"}};
    const std::pair<std::vector<std::string>, std::string> commandes[] = {
        {{"--version"}, "la version"},
        {{"--aide"}, "l'aide"},
        {{"--source", "club.kalvix"}, "la source"},
        {{"--hex", "club.kalvix"}, "le programme"},
    };
    for (const auto& [nom, redirection] : sorties) {
        if (redirection == ">/dev/full" && !fs::exists("/dev/full")) continue;
        for (const auto& [arguments, quoi] : commandes) {
            SCOPED_TRACE(std::string(nom) + " " + arguments[0]);
            const Issue issue = LancerProgramme(dossier, arguments, {}, redirection);
            EXPECT_EQ(issue.statut, 1);
            EXPECT_EQ(issue.erreurs,
                      "kalvix : \xC3\xA9"
                      "criture impossible de " +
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
    vide.messageDefilant.clear();
    for (auto& message : vide.messages) message.clear();
    for (const ParametresOsd& parametres : {avecTexte, vide, ParametresOsd{}}) {
        EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(parametres));
        const Issue hex = LancerProgramme(dossier, {"--hex", "club.kalvix"},
                                          {"PATH=" + (dossier / "sans-gpasm").string()});
        EXPECT_EQ(hex.statut, 0) << hex.erreurs;
        EXPECT_TRUE(hex.erreurs.empty()) << hex.erreurs;
        const test::AssemblageGpasm gpasm = test::AssemblerAvecGpasm(GenererSource(parametres));
        if (!gpasm.reussi) continue;  // no gpasm here: the comparison is for machines with one
        EXPECT_TRUE(hex.sortie == gpasm.hex) << hex.sortie.substr(0, 200);
    }
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

// A new Kalvix.ASM gets the rights the user's umask leaves, as from the window.
TEST(ProgrammeSansAffichage, GenererCreeLaSourceSelonLUmask) {
    for (const auto& [masque, attendu] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}}) {
        DossierTemporaire dossier;
        EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
        test::UmaskTemporaire umask(masque);
        const Issue generer = LancerProgramme(dossier, {"--generer", "club.kalvix"});
        EXPECT_EQ(generer.statut, 1) << generer.erreurs;  // no asm.bat, no Kalvix.HEX
        struct stat etat {};
        ASSERT_EQ(stat((dossier / "Kalvix.ASM").c_str(), &etat), 0);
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
    EXPECT_TRUE(issue.sortie.starts_with("premier affichage: ")) << issue.sortie;
    // It worked in the user's Kalvix folder ($HOME/Kalvix), made for it.
    EXPECT_TRUE(fs::is_directory(dossier / "config" / "Kalvix"));
}
#endif
#endif

}  // namespace
}  // namespace kalvix
