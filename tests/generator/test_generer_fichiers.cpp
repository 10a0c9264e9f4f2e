// The Generate command on a real folder: writing Kalvix.ASM, the warning when
// it cannot be written, and the assembler step with real scripts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "generator/Assembleur.h"
#include "generator/GenererFichiers.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/Gpasm.h"
#include "support/InterpreteurPosix.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::BoiteMessageEnregistree;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::InterpreteurPosix;
using test::LireFichier;

const std::string kTexteEchec =
    "Impossible de cr\xE9"
    "er le fichier ASM ; disque plein ou verrouill\xE9 ?";
const std::string kLegendeEchec =
    " Erreur de cr\xE9"
    "ation du fichier ASM :";
const std::string kTexteSucces =
    "Le fichier ASM a \xE9t\xE9 cr\xE9\xE9 et assembl\xE9 : 'Kalvix.HEX' est disponible.";
const std::string kLegendeSucces =
    " Cr\xE9"
    "ation et assemblage du fichier 'Kalvix.ASM' :";

// Sets the immutable attribute on a file or folder for the object's lifetime:
// even root can then neither write, delete nor create in it. Not every file
// system or user may set it; Pose() says whether it took.
class Immuable {
  public:
    explicit Immuable(fs::path chemin) : chemin_(std::move(chemin)) {
        pose_ = std::system(("chattr +i '" + chemin_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~Immuable() {
        if (pose_) Retirer();
    }
    void Retirer() {
        if (std::system(("chattr -i '" + chemin_.string() + "' 2>/dev/null").c_str()) == 0)
            pose_ = false;
    }
    bool Pose() const { return pose_; }

  private:
    fs::path chemin_;
    bool pose_ = false;
};

// Caps the size of the files this process writes, the way a full disk or a
// quota would stop a write halfway; writes beyond the cap fail with EFBIG.
class LimiteTailleFichiers {
  public:
    explicit LimiteTailleFichiers(rlim_t octets) {
        ancienSignal_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &ancienne_);
        rlimit limite = ancienne_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichiers() {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        signal(SIGXFSZ, ancienSignal_);
    }

  private:
    rlimit ancienne_{};
    sighandler_t ancienSignal_;
};

class GenererFichiersTest : public ::testing::Test {
  protected:
    ResultatGeneration Generer(const ParametresOsd& p = {}) {
        return GenererFichiers(p, boites, interpreteur, dossier.Chemin());
    }
    void ScriptAsm(const std::string& contenu) { EcrireFichier(dossier / "asm.bat", contenu); }
    void VerifierAvertissementSeul() {
        ASSERT_EQ(boites.appels.size(), 1u);
        EXPECT_EQ(boites.appels[0].texte, kTexteEchec);
        EXPECT_EQ(boites.appels[0].legende, kLegendeEchec);
        EXPECT_EQ(boites.appels[0].icone, IconeBoite::Avertissement);
        EXPECT_EQ(interpreteur.nombreExecutions, 0);
    }

    DossierTemporaire dossier;
    BoiteMessageEnregistree boites;
    InterpreteurPosix interpreteur;
};

TEST_F(GenererFichiersTest, WritesTheSourceRunsAsmBatOnceItIsClosedAndReportsTheHex) {
    // The script keeps what it found, to show that the source was complete.
    ScriptAsm("cp Kalvix.ASM vu.asm && echo ':00000001FF' > Kalvix.HEX\n");
    EcrireFichier(dossier / "Kalvix.ASM", std::string(100000, 'x'));  // longer: must be truncated
    EXPECT_EQ(Generer(), ResultatGeneration::HexDisponible);

    const std::string attendu = GenererSource(ParametresOsd{});
    EXPECT_EQ(LireFichier(dossier / "Kalvix.ASM"), attendu);
    EXPECT_EQ(LireFichier(dossier / "vu.asm"), attendu);
    EXPECT_EQ(interpreteur.nombreExecutions, 1);
    ASSERT_EQ(boites.appels.size(), 1u);
    EXPECT_EQ(boites.appels[0].texte, kTexteSucces);
    EXPECT_EQ(boites.appels[0].legende, kLegendeSucces);
    EXPECT_EQ(boites.appels[0].icone, IconeBoite::Information);
}

TEST_F(GenererFichiersTest, OldHexIsRemovedAndNoBoxWhenTheScriptMakesNothing) {
    struct Cas {
        const char* nom;
        bool avecScript;
    };
    for (const Cas c : {Cas{"script that makes nothing", true}, Cas{"no asm.bat", false}}) {
        DossierTemporaire d;
        BoiteMessageEnregistree b;
        InterpreteurPosix i;
        if (c.avecScript) EcrireFichier(d / "asm.bat", "exit 1\n");
        EcrireFichier(d / "Kalvix.HEX", ":00000001FF\n");
        EXPECT_EQ(GenererFichiers({}, b, i, d.Chemin()), ResultatGeneration::PasDeHex) << c.nom;
        EXPECT_FALSE(fs::exists(d / "Kalvix.HEX")) << c.nom;
        EXPECT_TRUE(b.appels.empty()) << c.nom;
        EXPECT_EQ(i.nombreExecutions, 1) << c.nom;
    }
}

TEST_F(GenererFichiersTest, DirectoryNamedKalvixAsmGivesTheWarningAndRunsNothing) {
    fs::create_directory(dossier / "Kalvix.ASM");
    EcrireFichier(dossier / "Kalvix.ASM" / "garde", "intact");
    ScriptAsm("touch Kalvix.HEX\n");
    EXPECT_EQ(Generer(), ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_EQ(LireFichier(dossier / "Kalvix.ASM" / "garde"), "intact");
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.HEX"));
}

TEST_F(GenererFichiersTest, ReadOnlySourceIsLeftByteForByte) {
    const std::string ancien = "\r\n ancien contenu \xE9";
    EcrireFichier(dossier / "Kalvix.ASM", ancien);
    ScriptAsm("touch Kalvix.HEX\n");
    std::unique_ptr<Immuable> verrou;
    if (geteuid() == 0) {
        // Permission bits do not stop root: lock the file itself.
        verrou = std::make_unique<Immuable>(dossier / "Kalvix.ASM");
        if (!verrou->Pose()) GTEST_SKIP() << "cannot make a file read-only for root here";
    } else {
        fs::permissions(dossier / "Kalvix.ASM", fs::perms::owner_read);
    }
    EXPECT_EQ(Generer(), ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_EQ(LireFichier(dossier / "Kalvix.ASM"), ancien);
}

TEST_F(GenererFichiersTest, FolderWithoutWriteRightGivesTheWarning) {
    ScriptAsm("touch Kalvix.HEX\n");
    std::unique_ptr<Immuable> verrou;
    if (geteuid() == 0) {
        verrou = std::make_unique<Immuable>(dossier.Chemin());
        if (!verrou->Pose()) GTEST_SKIP() << "cannot lock a folder for root here";
    } else {
        fs::permissions(dossier.Chemin(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_EQ(Generer(), ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

TEST_F(GenererFichiersTest, FullDiskIsReportedAndTheTruncatedSourceNeverAssembled) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", dossier / "Kalvix.ASM");
    ScriptAsm("touch Kalvix.HEX\n");
    EXPECT_EQ(Generer(), ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.HEX"));
}

TEST_F(GenererFichiersTest, WriteStoppedHalfwayPutsThePreviousSourceBack) {
    const std::string ancien = "\r\n ancienne source ";
    EcrireFichier(dossier / "Kalvix.ASM", ancien);
    ScriptAsm("touch Kalvix.HEX\n");
    ResultatGeneration resultat;
    {
        LimiteTailleFichiers limite(20000);  // the source is about 56 kB
        resultat = Generer();
    }
    EXPECT_EQ(resultat, ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_EQ(LireFichier(dossier / "Kalvix.ASM"), ancien);
}

TEST_F(GenererFichiersTest, WriteStoppedHalfwayLeavesNoPartialSource) {
    ScriptAsm("touch Kalvix.HEX\n");
    ResultatGeneration resultat;
    {
        LimiteTailleFichiers limite(20000);
        resultat = Generer();
    }
    EXPECT_EQ(resultat, ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

TEST_F(GenererFichiersTest, SourceGoneBeforeTheAssemblerStepRunsNothing) {
    ScriptAsm("touch Kalvix.HEX\n");
    EXPECT_EQ(AssemblerSource(boites, interpreteur, dossier.Chemin()),
              ResultatGeneration::SourceAbsente);
    fs::create_directory(dossier / "Kalvix.ASM");
    EXPECT_EQ(AssemblerSource(boites, interpreteur, dossier.Chemin()),
              ResultatGeneration::SourceAbsente);
    EXPECT_EQ(interpreteur.nombreExecutions, 0);
    EXPECT_TRUE(boites.appels.empty());
}

TEST_F(GenererFichiersTest, HexThatCouldNotBeRemovedIsNotReportedUnlessTheRunChangedIt) {
    const std::string ancien = ":00000001FF\n";
    EcrireFichier(dossier / "Kalvix.HEX", ancien);
    Immuable verrou(dossier / "Kalvix.HEX");
    if (!verrou.Pose()) GTEST_SKIP() << "cannot make Kalvix.HEX undeletable here";

    ScriptAsm("exit 0\n");
    EXPECT_EQ(Generer(), ResultatGeneration::PasDeHex);
    EXPECT_TRUE(boites.appels.empty());
    EXPECT_EQ(LireFichier(dossier / "Kalvix.HEX"), ancien);

    // A script able to replace it does produce a new one.
    ScriptAsm("chattr -i Kalvix.HEX && echo ':0400000000280000D4' > Kalvix.HEX\n");
    EXPECT_EQ(Generer(), ResultatGeneration::HexDisponible);
    verrou.Retirer();
    ASSERT_EQ(boites.appels.size(), 1u);
    EXPECT_EQ(boites.appels[0].texte, kTexteSucces);
}

TEST_F(GenererFichiersTest, DirectoryNamedKalvixHexIsNeitherRemovedNorReported) {
    fs::create_directories(dossier / "Kalvix.HEX" / "dedans");
    ScriptAsm("exit 0\n");
    EXPECT_EQ(Generer(), ResultatGeneration::PasDeHex);
    EXPECT_TRUE(fs::is_directory(dossier / "Kalvix.HEX" / "dedans"));
    EXPECT_TRUE(boites.appels.empty());
    EXPECT_EQ(interpreteur.nombreExecutions, 1);
}

TEST_F(GenererFichiersTest, ExampleAsmBatAssemblesTheGeneratedSourceWithGpasm) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
    fs::copy_file(fs::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat", dossier / "asm.bat");
    EcrireFichier(dossier / "Kalvix.HEX", "ancien");
    EXPECT_EQ(Generer(), ResultatGeneration::HexDisponible);
    EXPECT_EQ(interpreteur.dernierStatut, 0);
    ASSERT_EQ(boites.appels.size(), 1u);
    const auto mots = test::LireHexIntel(LireFichier(dossier / "Kalvix.HEX"));
    EXPECT_EQ(mots.at(0x000), 0x2800 | 0x0FC);  // GOTO INIT
    EXPECT_EQ(mots.at(0x004), 0x0009);          // RETFIE
    EXPECT_EQ(mots.at(0x2007), 0x3FF3);
}

TEST_F(GenererFichiersTest, ExampleAsmBatSaysSoWhenGpasmIsMissingOrTheSourceIsBad) {
    fs::copy_file(fs::path(KALVIX_SOURCE_DIR) / "examples" / "asm.bat", dossier / "asm.bat");
    EcrireFichier(dossier / "Kalvix.ASM", GenererSource({}));
    const std::string dans = "cd '" + dossier.Chemin().string() + "' && ";
    const int sansGpasm =
        std::system((dans + "PATH=/chemin/inexistant /bin/sh asm.bat 2>erreur.txt").c_str());
    EXPECT_NE(sansGpasm, 0);
    EXPECT_NE(LireFichier(dossier / "erreur.txt").find("gpasm introuvable"), std::string::npos);
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.HEX"));

    if (test::CheminGpasm().empty()) return;
    EcrireFichier(dossier / "Kalvix.ASM",
                  "        LIST    P=16F84\r\n        GOTO    NULLEPART\r\n");
    EcrireFichier(dossier / "Kalvix.HEX", "ancien");
    const int mauvais = std::system((dans + "/bin/sh asm.bat >/dev/null 2>erreur.txt").c_str());
    EXPECT_NE(mauvais, 0);
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.HEX"));
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.hex"));
}

}  // namespace
}  // namespace kalvix
