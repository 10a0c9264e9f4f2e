// A save interrupted at any step of the file replacement leaves the stored
// settings whole: the old ones before the rename, the new ones after it; what
// it leaves behind goes at the next save, never what a save under way uses.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "config/EcrivainFichier.h"
#include "config/FichierConfiguration.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "support/EnfantEnPause.h"
#include "support/EnfantLimite.h"
#include "support/UmaskTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using Etape = EcrivainFichierStandard::Etape;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

constexpr Etape kEtapes[] = {Etape::Ouverture, Etape::PremiereMoitie, Etape::SecondeMoitie,
                             Etape::Vidage,    Etape::Fermeture,      Etape::Remplacement,
                             Etape::Termine};

// Not a std::exception: nothing on the way may mistake it for an ordinary error.
struct Plantage {};

ParametresOsd AnciensParametres() {
    ParametresOsd p;
    p.posVert = 20;
    p.messageDefilant = "ANCIEN MESSAGE";
    p.messages[0] = "ANCIEN";
    p.xOrigine = 10;
    p.yOrigine = 10;
    return p;
}

ParametresOsd NouveauxParametres() {
    ParametresOsd p;
    p.posVert = 140;
    p.hauteur = 9;
    p.messageDefilant = std::string(160, 'N');
    p.messages[5] = "NOUVEAU";
    p.xOrigine = 500;
    p.yOrigine = 300;
    return p;
}

ParametresOsd Relire(const fs::path& racine) {
    MagasinFichiers magasin(racine);
    ParametresOsd p;
    ChargerParametres(magasin, p, 1024, 768);
    return p;
}

std::size_t FichiersDans(const fs::path& dossier) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier)) ++n;
    return n;
}

TEST(SureteEcriture, SaveStoppedAtAnyStepLeavesOldOrNewSettingsWhole) {
    for (const Etape arret : kEtapes) {
        for (const bool plantage : {true, false}) {
            SCOPED_TRACE("step " + std::to_string(static_cast<int>(arret)) +
                         (plantage ? " crash" : " error"));
            DossierTemporaire dossier;
            {
                MagasinFichiers magasin(dossier.Chemin());
                SauverParametres(magasin, AnciensParametres());
            }
            auto ecrivain = std::make_shared<EcrivainFichierStandard>([&](Etape e) {
                if (e != arret) return;
                if (plantage) throw Plantage{};
                throw std::runtime_error("panne");
            });
            MagasinFichiers magasin(dossier.Chemin(), ecrivain);
            if (plantage) {
                EXPECT_THROW(SauverParametres(magasin, NouveauxParametres()), Plantage);
            } else {
                EXPECT_THROW(SauverParametres(magasin, NouveauxParametres()), ErreurMagasin);
            }
            const ParametresOsd relus = Relire(dossier.Chemin());
            EXPECT_EQ(relus, arret == Etape::Termine ? NouveauxParametres() : AnciensParametres());
            // Only the values file is left in the key's folder.
            EXPECT_EQ(FichiersDans(dossier / "Tevrane" / "Kalvix"), 1u);
        }
    }
}

TEST(SureteEcriture, FirstSaveStoppedBeforeTheRenameLeavesNoSettings) {
    DossierTemporaire dossier;
    auto ecrivain = std::make_shared<EcrivainFichierStandard>([](Etape e) {
        if (e == Etape::Remplacement) throw Plantage{};
    });
    MagasinFichiers magasin(dossier.Chemin(), ecrivain);
    EXPECT_THROW(SauverParametres(magasin, NouveauxParametres()), Plantage);
    EXPECT_EQ(Relire(dossier.Chemin()), ParametresOsd{});
}

// A process killed in the middle of a save leaves its temporary file behind:
// it neither disturbs the next load nor stops the next save.
TEST(SureteEcriture, LeftoverTemporaryFileIsHarmless) {
    DossierTemporaire dossier;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, AnciensParametres());
    }
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::path restant = fichier;
    restant += ".0123456789ab.tmp";
    EcrireFichier(restant, "KALVIX-MAGASIN 1\n\"Position_verticale\"=ent");
    EXPECT_EQ(Relire(dossier.Chemin()), AnciensParametres());
    MagasinFichiers magasin(dossier.Chemin());
    SauverParametres(magasin, NouveauxParametres());
    EXPECT_EQ(Relire(dossier.Chemin()), NouveauxParametres());
    EXPECT_FALSE(fs::exists(restant));  // nobody held it: a save removes it
}

std::set<std::string> NomsDans(const fs::path& dossier) {
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.insert(e.path().filename());
    return noms;
}

// The two kinds of files the writer replaces: the settings of the store and
// a configuration file. Each saves `p` under `racine` with `ecrivain` and
// returns the file it wrote.
using Sauvegarde =
    std::function<fs::path(const fs::path& racine, const std::shared_ptr<EcrivainFichier>& ecrivain,
                           const ParametresOsd& p)>;
const std::pair<const char*, Sauvegarde> kSauvegardes[] = {
    {"valeurs.txt",
     [](const fs::path& racine, const std::shared_ptr<EcrivainFichier>& ecrivain,
        const ParametresOsd& p) {
         MagasinFichiers magasin(racine, ecrivain);
         SauverParametres(magasin, p);
         return racine / "Tevrane" / "Kalvix" / "valeurs.txt";
     }},
    {"club.kalvix",
     [](const fs::path& racine, const std::shared_ptr<EcrivainFichier>& ecrivain,
        const ParametresOsd& p) {
         EnregistrerConfiguration(*ecrivain, racine / "club.kalvix", p);
         return racine / "club.kalvix";
     }},
};

// A program killed in the middle of a save leaves its temporary file; the
// next save of the same file removes it, the file saved meanwhile untouched.
TEST(TemporairesPerimes, LeftoverOfASaveKilledMidWriteGoesAtTheNextSave) {
    for (const auto& [nom, sauver] : kSauvegardes) {
        SCOPED_TRACE(nom);
        DossierTemporaire dossier;
        const fs::path fichier = sauver(
            dossier.Chemin(), std::make_shared<EcrivainFichierStandard>(), AnciensParametres());
        const std::string avant = LireFichier(fichier);
        test::EnfantEnPause tue([&](const std::function<void()>&) {
            auto ecrivain = std::make_shared<EcrivainFichierStandard>([](Etape e) {
                if (e == Etape::SecondeMoitie) kill(getpid(), SIGKILL);
            });
            sauver(dossier.Chemin(), ecrivain, NouveauxParametres());
            return 0;
        });
        ASSERT_EQ(tue.Reprendre(), 128 + SIGKILL);
        const std::set<std::string> restes = NomsDans(fichier.parent_path());
        ASSERT_EQ(restes.size(), 2u);
        const std::string reste =
            *restes.begin() == fichier.filename() ? *restes.rbegin() : *restes.begin();
        EXPECT_EQ(reste.size(), fichier.filename().string().size() + 17) << reste;
        EXPECT_TRUE(reste.starts_with(fichier.filename().string() + ".")) << reste;
        EXPECT_EQ(LireFichier(fichier), avant);

        sauver(dossier.Chemin(), std::make_shared<EcrivainFichierStandard>(), NouveauxParametres());
        EXPECT_EQ(NomsDans(fichier.parent_path()), std::set<std::string>{fichier.filename()});
        EXPECT_NE(LireFichier(fichier), avant);
    }
}

// Another process saving the same file at the same moment, stopped at any
// step before its rename: its temporary file stays through a save here, and
// its own save then ends well.
TEST(TemporairesPerimes, SaveUnderWayInAnotherProcessKeepsItsFile) {
    for (const Etape arret : {Etape::PremiereMoitie, Etape::Vidage, Etape::Remplacement}) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(arret)));
        DossierTemporaire dossier;
        const fs::path cible = dossier / "club.kalvix";
        test::EnfantEnPause autre([&](const std::function<void()>& pause) {
            EcrivainFichierStandard ecrivain([&](Etape e) {
                if (e == arret) pause();
            });
            ecrivain.RemplacerFichier(cible, "les siens");
            return 0;
        });
        ASSERT_TRUE(autre.AttendrePause());
        const std::set<std::string> siens = NomsDans(dossier.Chemin());
        ASSERT_EQ(siens.size(), 1u);

        EcrivainFichierStandard().RemplacerFichier(cible, "les miens");
        EXPECT_TRUE(fs::exists(dossier / *siens.begin()));
        EXPECT_EQ(LireFichier(cible), "les miens");

        EXPECT_EQ(autre.Reprendre(), 0);  // its rename found its file
        EXPECT_EQ(LireFichier(cible), "les siens");
        EXPECT_EQ(NomsDans(dossier.Chemin()), std::set<std::string>{"club.kalvix"});
    }
}

// Only the unlocked regular files named as this writer names its temporary
// files for this very target go: not a file of another name, not one held by
// a live process, and nothing that is not a regular file (a FIFO, which
// would block an open, a folder, a link, which is not followed).
TEST(TemporairesPerimes, OnlyUnlockedRegularFilesOfTheSameTargetGo) {
    DossierTemporaire dossier;
    EcrireFichier(dossier / "club.kalvix", "ancien");
    const std::set<std::string> perimes = {"club.kalvix.0123456789ab.tmp",
                                           "club.kalvix.fedcba987654.tmp"};
    const std::set<std::string> autres = {
        "club.kalvix.0123456789AB.tmp",  "club.kalvix.0123456789a.tmp",
        "club.kalvix.0123456789abc.tmp", "club.kalvix.0123456789ab.tmp~",
        "club.kalvix.0123456789ab",      "club.kalvix.0123456789ab.TMP",
        "xclub.kalvix.0123456789ab.tmp", "autre.kalvix.0123456789ab.tmp",
        "club.kalvix.kalvix-123.tmp",    "club.kalvix.endommage",
    };
    for (const std::string& nom : perimes) EcrireFichier(dossier / nom, "reste");
    for (const std::string& nom : autres) EcrireFichier(dossier / nom, "autre");
    ASSERT_EQ(mkfifo((dossier / "club.kalvix.f1f0f1f0f1f0.tmp").c_str(), 0600), 0);
    fs::create_directory(dossier / "club.kalvix.d1d0d1d0d1d0.tmp");
    EcrireFichier(dossier / "club.kalvix.d1d0d1d0d1d0.tmp" / "dedans", "x");
    EcrireFichier(dossier / "pointe", "vise par un lien");
    fs::create_symlink("pointe", dossier / "club.kalvix.11111111aaaa.tmp");
    const fs::path tenu = dossier / "club.kalvix.00000000cafe.tmp";
    test::EnfantEnPause garde([&](const std::function<void()>& pause) {
        const int descripteur = open(tenu.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (descripteur < 0 || flock(descripteur, LOCK_EX) != 0) return 1;
        pause();
        return 0;
    });
    ASSERT_TRUE(garde.AttendrePause());

    EcrivainFichierStandard().RemplacerFichier(dossier / "club.kalvix", "nouveau");

    std::set<std::string> attendus = autres;
    attendus.insert({"club.kalvix", "club.kalvix.f1f0f1f0f1f0.tmp", "club.kalvix.d1d0d1d0d1d0.tmp",
                     "pointe", "club.kalvix.11111111aaaa.tmp", tenu.filename()});
    EXPECT_EQ(NomsDans(dossier.Chemin()), attendus);
    EXPECT_EQ(LireFichier(dossier / "pointe"), "vise par un lien");
    EXPECT_EQ(LireFichier(dossier / "club.kalvix"), "nouveau");
    EXPECT_EQ(garde.Reprendre(), 0);
}

// A new file gets the usual rights less the umask; a file replaced keeps its
// own, whatever the umask.
TEST(EcrivainFichierStandard, NewFileFollowsTheUmaskAndAReplacedOneKeepsItsRights) {
    constexpr int kAucun = -1;  // no previous file
    struct Cas {
        mode_t masque;
        int ancien;  // rights of the previous file
        mode_t attendu;
    } const cas[] = {
        {022, kAucun, 0644},
        {077, kAucun, 0600},
        {077, 0664, 0664},
        {0, 0640, 0640},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.masque << ", " << c.ancien);
        DossierTemporaire dossier;
        const fs::path cible = dossier / "club.kalvix";
        if (c.ancien != kAucun) {
            EcrireFichier(cible, "ancien");
            ASSERT_EQ(chmod(cible.c_str(), static_cast<mode_t>(c.ancien)), 0);
        }
        {
            test::UmaskTemporaire masque(c.masque);
            EcrivainFichierStandard().RemplacerFichier(cible, "nouveau");
        }
        struct stat etat {};
        ASSERT_EQ(stat(cible.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, c.attendu) << std::oct << (etat.st_mode & 07777);
    }
}

TEST(EcrivainFichierStandard, ReplacesOrCreatesWithExactlyTheBytes) {
    DossierTemporaire dossier;
    EcrivainFichierStandard ecrivain;
    const fs::path cible = dossier / "f";
    const std::string octets("a\0\r\n\xFF", 5);
    ecrivain.RemplacerFichier(cible, octets);
    EXPECT_EQ(LireFichier(cible), octets);
    ecrivain.RemplacerFichier(cible, "");
    EXPECT_EQ(LireFichier(cible), "");
    EXPECT_EQ(FichiersDans(dossier.Chemin()), 1u);

    EXPECT_THROW(ecrivain.RemplacerFichier(dossier / "absent" / "f", "x"), std::exception);
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

// The same saves on the real disk in the conditions of a bad day: a full
// disk (a file-size limit, which binds root too), folders that cannot be
// used, names that are not UTF-8, a huge damaged file.

ParametresOsd Configuration(int32_t posVert) {
    ParametresOsd p;
    p.posVert = posVert;
    p.messageDefilant = std::string(160, 'Q');
    return p;
}

TEST(EnregistrementReel, FullDiskLeavesTheOldFileByteForByteAndSaysSo) {
    DossierTemporaire dossier;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, Configuration(20));
    }
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    const std::string avant = LireFichier(fichier);
    ASSERT_GT(avant.size(), 300u);

    // Room for a hundred bytes: the new file cannot be written whole.
    const int statut = test::DansUnEnfantLimite(100, [&] {
        MagasinFichiers magasin(dossier.Chemin());
        try {
            SauverParametres(magasin, Configuration(140));
        } catch (const ErreurMagasin& e) {
            const std::string texte = e.what();
            if (texte.find(fichier.string()) == std::string::npos) return 3;
            return e.EmplacementInutilisable() ? 2 : 1;
        }
        return 0;
    });
    EXPECT_EQ(statut, 1) << "1: reported as a failure that may pass";
    EXPECT_EQ(LireFichier(fichier), avant);
    EXPECT_EQ(FichiersDans(fichier.parent_path()), 1u);  // no temporary file left
    EXPECT_EQ(Relire(dossier.Chemin()), Configuration(20));
}

TEST(EnregistrementReel, UnusableLocationsAreToldApart) {
    DossierTemporaire dossier;
    EcrireFichier(dossier / "fichier", "XDG_CONFIG_HOME names this file");
    const struct {
        const char* cas;
        fs::path racine;
    } cas[] = {
        {"no configuration folder", fs::path()},
        {"root is a file", dossier / "fichier"},
        {"a file where the key's folder goes", dossier / "fichier" / "sous"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        MagasinFichiers magasin(c.racine);
        try {
            SauverParametres(magasin, Configuration(30));
            ADD_FAILURE() << "no error";
        } catch (const ErreurMagasin& e) {
            EXPECT_TRUE(e.EmplacementInutilisable()) << e.what();
        }
    }

    // A folder made read-only: an immutable folder binds root too (where
    // the file system knows the attribute).
    const fs::path cle = dossier / "ro" / "Tevrane" / "Kalvix";
    fs::create_directories(cle);
    const std::string attribut = "chattr +i '" + cle.string() + "' 2>/dev/null";
    if (std::system(attribut.c_str()) != 0) GTEST_SKIP() << "no immutable attribute here";
    MagasinFichiers magasin(dossier / "ro");
    try {
        SauverParametres(magasin, Configuration(30));
        ADD_FAILURE() << "no error";
    } catch (const ErreurMagasin& e) {
        EXPECT_TRUE(e.EmplacementInutilisable()) << e.what();
    }
    std::system(("chattr -i '" + cle.string() + "'").c_str());
}

TEST(EnregistrementReel, FoldersNamedInLatin1WorkLikeAnyOther) {
    DossierTemporaire dossier;
    const fs::path racine = dossier / std::string("Caf\xE9");
    fs::create_directory(racine);
    {
        MagasinFichiers magasin(racine);
        SauverParametres(magasin, Configuration(50));
    }
    EXPECT_TRUE(fs::is_regular_file(racine / "Tevrane" / "Kalvix" / "valeurs.txt"));
    EXPECT_EQ(Relire(racine), Configuration(50));
}

// A damaged file is set aside under a second name, not copied: a huge one
// costs no time and no disk.
TEST(EnregistrementReel, HugeDamagedFileIsSetAsideWithoutACopy) {
    DossierTemporaire dossier;
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(fichier.parent_path());
    EcrireFichier(fichier, "KALVIX-MAGASIN 1\n");
    constexpr std::uintmax_t kTroisGo = 3ull << 30;
    fs::resize_file(fichier, kTroisGo);  // sparse: no block on the disk
    struct stat avant {};
    ASSERT_EQ(stat(fichier.c_str(), &avant), 0);

    MagasinFichiers magasin(dossier.Chemin());
    try {
        ParametresOsd p;
        ChargerParametres(magasin, p, 1024, 768);
        ADD_FAILURE() << "the damage is reported";
    } catch (const ErreurMagasin& e) {
        EXPECT_NE(std::string(e.what()).find("trop volumineux"), std::string::npos) << e.what();
    }
    SauverParametres(magasin, Configuration(60));

    const fs::path copie = fichier.string() + ".endommage";
    struct stat mise {};
    ASSERT_EQ(stat(copie.c_str(), &mise), 0);
    EXPECT_EQ(mise.st_ino, avant.st_ino);
    EXPECT_EQ(std::uintmax_t(mise.st_size), kTroisGo);
    EXPECT_EQ(Relire(dossier.Chemin()), Configuration(60));
}

TEST(EcrivainFichierStandard, WritesThroughALinkAndKeepsTheFilesRights) {
    DossierTemporaire dossier;
    const fs::path reel = dossier / std::string(
                                        "r\xE9"
                                        "el.txt");
    EcrireFichier(reel, "ancien");
    fs::permissions(reel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(reel, dossier / "lien");

    std::string octets;
    for (int c = 0; c <= 0xFF; ++c) octets += static_cast<char>(c);
    EcrivainFichierStandard ecrivain;
    ecrivain.RemplacerFichier(dossier / "lien", octets);

    EXPECT_TRUE(fs::is_symlink(dossier / "lien"));
    EXPECT_EQ(LireFichier(reel), octets);
    EXPECT_EQ(fs::status(reel).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FichiersDans(dossier.Chemin()), 2u);
}

}  // namespace
}  // namespace kalvix
