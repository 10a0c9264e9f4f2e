// The Generate command on a real folder: writing Kalvix.ASM, the warning when
// it cannot be written, and the assembler step with real scripts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "generator/Assembleur.h"
#include "generator/GenererFichiers.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/EnfantEnPause.h"
#include "support/Gpasm.h"
#include "support/InterpreteurPosix.h"
#include "support/LimiteTailleFichiers.h"
#include "support/UmaskTemporaire.h"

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
// The success box's text, then the folder where Kalvix.HEX is.
std::string TexteSucces(const fs::path& dossier) {
    return kTexteSucces + "\nDossier : " + dossier.string();
}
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
    EXPECT_EQ(boites.appels[0].texte, TexteSucces(dossier.Chemin()));
    EXPECT_EQ(boites.appels[0].legende, kLegendeSucces);
    EXPECT_EQ(boites.appels[0].icone, IconeBoite::Information);
}

// The folder is named whole, from the root, however the generation was
// given it: the working folder ".", or a name with accents (UTF-8 on disk,
// Windows-1252 in the box, as every text of the program).
TEST_F(GenererFichiersTest, TheSuccessBoxNamesTheFolder) {
    const fs::path accents = dossier / "essai \xC3\xA9t\xC3\xA9";
    fs::create_directory(accents);
    EcrireFichier(accents / "asm.bat", "echo ':00000001FF' > Kalvix.HEX\n");
    const fs::path avant = fs::current_path();
    fs::current_path(accents);
    struct Retour {
        fs::path dossier;
        ~Retour() { fs::current_path(dossier); }
    } retour{avant};
    for (const fs::path& donne : {fs::path("."), accents}) {
        boites.appels.clear();
        EXPECT_EQ(GenererFichiers(ParametresOsd{}, boites, interpreteur, donne),
                  ResultatGeneration::HexDisponible);
        ASSERT_EQ(boites.appels.size(), 1u);
        EXPECT_EQ(boites.appels[0].texte,
                  kTexteSucces + "\nDossier : " + dossier.Chemin().string() + "/essai \xE9t\xE9")
            << donne;
    }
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
        test::LimiteTailleFichiers limite(20000);  // the source is about 56 kB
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
        test::LimiteTailleFichiers limite(20000);
        resultat = Generer();
    }
    EXPECT_EQ(resultat, ResultatGeneration::EchecEcriture);
    VerifierAvertissementSeul();
    EXPECT_FALSE(fs::exists(dossier / "Kalvix.ASM"));
}

// Opening a FIFO for writing would wait for a reader for ever; a socket or a
// device is no place for a source either. Each gets the warning, at once.
TEST_F(GenererFichiersTest, KalvixAsmThatIsNotARegularFileGivesTheWarningWithoutWaiting) {
    auto commande = [](const char* texte) {
        return [texte](const fs::path& ici) {
            ASSERT_EQ(std::system(("cd '" + ici.string() + "' && " + texte).c_str()), 0);
        };
    };
    auto socketUnix = [](const fs::path& ici) {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const std::string nom = (ici / "Kalvix.ASM").string();
        ASSERT_LT(nom.size(), sizeof adresse.sun_path);
        nom.copy(adresse.sun_path, nom.size());
        ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        close(s);
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> cas[] = {
        {"FIFO", commande("mkfifo Kalvix.ASM")},
        {"socket", socketUnix},
        {"link to a device", commande("ln -s /dev/null Kalvix.ASM")},
        {"link to a FIFO", commande("mkfifo tube && ln -s tube Kalvix.ASM")},
    };
    for (const auto& [nom, creer] : cas) {
        SCOPED_TRACE(nom);
        DossierTemporaire ici;
        EcrireFichier(ici / "asm.bat", "touch Kalvix.HEX\n");
        creer(ici.Chemin());
        BoiteMessageEnregistree boitesIci;
        InterpreteurPosix interpreteurIci;
        EXPECT_EQ(GenererFichiers({}, boitesIci, interpreteurIci, ici.Chemin()),
                  ResultatGeneration::EchecEcriture);
        ASSERT_EQ(boitesIci.appels.size(), 1u);
        EXPECT_EQ(boitesIci.appels[0].texte, kTexteEchec);
        EXPECT_EQ(interpreteurIci.nombreExecutions, 0);
        EXPECT_FALSE(fs::exists(ici / "Kalvix.HEX"));
    }
}

TEST_F(GenererFichiersTest, LinkToARegularFileIsWrittenThrough) {
    fs::create_directory(dossier / "ailleurs");
    EcrireFichier(dossier / "ailleurs" / "source.asm", "ancien");
    fs::create_symlink("ailleurs/source.asm", dossier / "Kalvix.ASM");
    fs::create_symlink("ailleurs/nouveau.asm", dossier / "Lien.ASM");
    ScriptAsm("touch Kalvix.HEX\n");
    EXPECT_EQ(Generer(), ResultatGeneration::HexDisponible);
    EXPECT_TRUE(fs::is_symlink(dossier / "Kalvix.ASM"));
    EXPECT_EQ(LireFichier(dossier / "ailleurs" / "source.asm"), GenererSource({}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier / "ailleurs"), {}), 1);
}

// A new source gets the usual rights less the umask, as any file the user's
// programs make; a source replaced keeps the rights it had, whatever the umask.
TEST_F(GenererFichiersTest, NewSourceFollowsTheUmaskAndAReplacedOneKeepsItsRights) {
    constexpr int kAucune = -1;  // no previous source
    constexpr int kLien = -2;    // Kalvix.ASM a link to a file yet to be made
    struct Cas {
        const char* nom;
        mode_t masque;
        int ancien;  // rights of the previous source
        mode_t attendu;
    };
    const Cas cas[] = {
        {"new, umask 022", 022, kAucune, 0644},
        {"new, umask 077", 077, kAucune, 0600},
        {"new through a link, umask 027", 027, kLien, 0640},
        {"replaced, stricter umask", 077, 0664, 0664},
        {"replaced, no umask", 0, 0640, 0640},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire ici;
        fs::path source = ici / "Kalvix.ASM";
        if (c.ancien == kLien) {
            fs::create_symlink("vraie.asm", source);
            source = ici / "vraie.asm";
        } else if (c.ancien != kAucune) {
            EcrireFichier(source, "ancien");
            ASSERT_EQ(chmod(source.c_str(), static_cast<mode_t>(c.ancien)), 0);
        }
        BoiteMessageEnregistree boitesIci;
        InterpreteurPosix interpreteurIci;
        {
            test::UmaskTemporaire masque(c.masque);
            EXPECT_EQ(GenererFichiers({}, boitesIci, interpreteurIci, ici.Chemin()),
                      ResultatGeneration::PasDeHex);
        }
        struct stat etat {};
        ASSERT_EQ(stat(source.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, c.attendu) << std::oct << (etat.st_mode & 07777);
        EXPECT_EQ(LireFichier(source), GenererSource({}));
    }
}

// What a child generating the source does when its write hits the file-size
// limit, in the middle of the write (from the SIGXFSZ handler).
const std::function<void()>* gAuBlocage = nullptr;

// A generation in `ici`, run in a child process, whose write of the source
// stops at 20 kB (the source is about 56 kB) to run `auBlocage`. 0 when it
// ends with the write failure.
int GenererJusquAuBlocage(const fs::path& ici, const std::function<void()>& auBlocage) {
    gAuBlocage = &auBlocage;
    signal(SIGXFSZ, [](int) { (*gAuBlocage)(); });
    const rlimit limite{20000, 20000};
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) return 120;
    BoiteMessageEnregistree boites;
    InterpreteurPosix interpreteur;
    return GenererFichiers({}, boites, interpreteur, ici) == ResultatGeneration::EchecEcriture ? 0
                                                                                               : 1;
}

std::set<std::string> NomsDans(const fs::path& dossier) {
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.insert(e.path().filename());
    return noms;
}

// A generation killed in the middle of its write leaves its temporary source;
// the next one removes it, but not the temporary source of a generation under
// way in another process, nor any other name, nor what is not a regular
// file (a FIFO would block an open; a link is not followed).
TEST_F(GenererFichiersTest, LeftoversOfKilledGenerationsGoAndNothingElse) {
    ScriptAsm("touch Kalvix.HEX\n");
    EcrireFichier(dossier / "Kalvix.ASM", "ancienne source");
    const std::set<std::string> autres = {
        "Kalvix.ASM.kalvix-.tmp",    "Kalvix.ASM.kalvix-12a.tmp", "Kalvix.ASM.kalvix-12.tmp~",
        "Kalvix.HEX.kalvix-12.tmp",  "kalvix.asm.kalvix-12.tmp",  "Kalvix.ASM.0123456789ab.tmp",
        "xKalvix.ASM.kalvix-12.tmp", "Kalvix.ASM.kalvix-12",
    };
    for (const std::string& nom : autres) EcrireFichier(dossier / nom, "autre");
    ASSERT_EQ(mkfifo((dossier / "Kalvix.ASM.kalvix-77.tmp").c_str(), 0600), 0);
    fs::create_directory(dossier / "Kalvix.ASM.kalvix-78.tmp");
    EcrireFichier(dossier / "pointe", "vise par un lien");
    fs::create_symlink("pointe", dossier / "Kalvix.ASM.kalvix-79.tmp");

    test::EnfantEnPause enCours([&](const std::function<void()>& pause) {
        return GenererJusquAuBlocage(dossier.Chemin(), pause);
    });
    ASSERT_TRUE(enCours.AttendrePause());
    test::EnfantEnPause tue([&](const std::function<void()>&) {
        return GenererJusquAuBlocage(dossier.Chemin(), [] { kill(getpid(), SIGKILL); });
    });
    ASSERT_EQ(tue.Reprendre(), 128 + SIGKILL);
    auto temporaire = [&](const test::EnfantEnPause& enfant) {
        return dossier / ("Kalvix.ASM.kalvix-" + std::to_string(enfant.Pid()) + ".tmp");
    };
    EXPECT_EQ(fs::file_size(temporaire(tue)), 20000u);
    EXPECT_TRUE(fs::exists(temporaire(enCours)));  // the killed one's own start kept it
    EXPECT_EQ(LireFichier(dossier / "Kalvix.ASM"), "ancienne source");

    EXPECT_EQ(Generer(), ResultatGeneration::HexDisponible);
    EXPECT_FALSE(fs::exists(temporaire(tue)));
    EXPECT_TRUE(fs::exists(temporaire(enCours)));
    EXPECT_EQ(LireFichier(dossier / "Kalvix.ASM"), GenererSource({}));

    EXPECT_EQ(enCours.Reprendre(), 0);  // its write failed; it removed its own file
    std::set<std::string> attendus = autres;
    attendus.insert({"asm.bat", "Kalvix.ASM", "Kalvix.HEX", "Kalvix.ASM.kalvix-77.tmp",
                     "Kalvix.ASM.kalvix-78.tmp", "Kalvix.ASM.kalvix-79.tmp", "pointe"});
    EXPECT_EQ(NomsDans(dossier.Chemin()), attendus);
    EXPECT_EQ(LireFichier(dossier / "pointe"), "vise par un lien");
}

// The previous source is kept by writing the new one beside it, never by
// reading it: a huge one costs nothing, and survives a failed write.
TEST_F(GenererFichiersTest, HugePreviousSourceIsNeitherReadNorLost) {
    const fs::path source = dossier / "Kalvix.ASM";
    EcrireFichier(source, "ANCIEN");
    fs::resize_file(source, 1ull << 30);  // sparse
    ScriptAsm("touch Kalvix.HEX\n");
    {
        test::LimiteTailleFichiers limite(20000);
        EXPECT_EQ(Generer(), ResultatGeneration::EchecEcriture);
    }
    EXPECT_EQ(fs::file_size(source), 1ull << 30);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), {}), 2);
    boites.appels.clear();
    EXPECT_EQ(Generer(), ResultatGeneration::HexDisponible);
    EXPECT_EQ(LireFichier(source), GenererSource({}));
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
    EXPECT_EQ(boites.appels[0].texte, TexteSucces(dossier.Chemin()));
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
