// Saves on the real disk in the conditions of a bad day: a full disk (a
// file-size limit, which binds root too), folders that cannot be used, names
// that are not UTF-8, a huge damaged file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/EcrivainFichier.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "support/EnfantLimite.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

// Two records built here differ only by posVert, which tells an old save from a new one. The
// message of 160 letters makes the stored file longer than the hundred bytes allowed in the full
// disk test.
ParametresOsd Configuration(int32_t posVert) {
    ParametresOsd p;
    p.posVert = posVert;
    p.messageDefilant = std::string(160, 'Q');
    return p;
}

// A new store object is opened for each reading, so the result comes from the file and not from
// the object that saved it. An ErreurMagasin from the load is not caught here and fails the
// calling test.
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

TEST(EnregistrementReel, FullDiskLeavesTheOldFileByteForByteAndSaysSo) {
    DossierTemporaire dossier;
    {
        MagasinFichiers magasin(dossier.Chemin());
        SauverParametres(magasin, Configuration(20));
    }
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    const std::string avant = LireFichier(fichier);
    // The old file must be well above the limit of 100 bytes set below, otherwise a save of the
    // same size could fit and the test would prove nothing.
    ASSERT_GT(avant.size(), 300u);

    // Room for a hundred bytes: the new file cannot be written whole.
    const int statut = test::DansUnEnfantLimite(100, [&] {
        // The store is built inside the child, where the limit holds; the parent keeps its normal
        // limits for the checks that follow.
        MagasinFichiers magasin(dossier.Chemin());
        try {
            SauverParametres(magasin, Configuration(140));
        } catch (const ErreurMagasin& e) {
            // The result comes back as a number: 3 when the message does not name the file, 2 when
            // the location is called unusable, 1 for the expected passing failure, 0 when the save
            // went through.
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
    // Three roots under which no key folder can be made: an empty path, a regular file, and a path
    // below a regular file. Each must raise an error marked as an unusable location, unlike the
    // full disk above.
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
    // Setting the attribute needs both the privilege and a file system that supports it. When the
    // command fails the test is skipped from here on, but the three cases above have already been
    // checked.
    const std::string attribut = "chattr +i '" + cle.string() + "' 2>/dev/null";
    if (std::system(attribut.c_str()) != 0) GTEST_SKIP() << "no immutable attribute here";
    MagasinFichiers magasin(dossier / "ro");
    try {
        SauverParametres(magasin, Configuration(30));
        ADD_FAILURE() << "no error";
    } catch (const ErreurMagasin& e) {
        EXPECT_TRUE(e.EmplacementInutilisable()) << e.what();
    }
    // Nothing can be created or removed in an immutable folder, so the attribute must be lifted
    // before the temporary tree can be deleted.
    std::system(("chattr -i '" + cle.string() + "'").c_str());
}

TEST(EnregistrementReel, FoldersNamedInLatin1WorkLikeAnyOther) {
    DossierTemporaire dossier;
    // The byte E9 alone is not valid UTF-8, so any conversion of the path on the way to the disk
    // would fail or lead to another folder.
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
    // A correct first line, so that it is the size that gets the file refused and not its header.
    EcrireFichier(fichier, "KALVIX-MAGASIN 1\n");
    // The suffix matters: 3 << 30 is 3221225472, which does not fit in a 32-bit int.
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
    // A load that reported damage must not block the next save: the bad file moves to the
    // ".endommage" name and a new one takes its place.
    SauverParametres(magasin, Configuration(60));

    const fs::path copie = fichier.string() + ".endommage";
    struct stat mise {};
    ASSERT_EQ(stat(copie.c_str(), &mise), 0);
    // The same inode number shows that it is the very same file under another name; a copy would
    // have a new one.
    EXPECT_EQ(mise.st_ino, avant.st_ino);
    EXPECT_EQ(std::uintmax_t(mise.st_size), kTroisGo);
    EXPECT_EQ(Relire(dossier.Chemin()), Configuration(60));
}

TEST(EcrivainFichierStandard, WritesThroughALinkAndKeepsTheFilesRights) {
    DossierTemporaire dossier;
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, "\xE9el" would read the 'e' as part of the escape.
    const fs::path reel = dossier / std::string(
                                        "r\xE9"
                                        "el.txt");
    EcrireFichier(reel, "ancien");
    // These rights are 0640. A file newly created under the common umask 022 would get 0644, so a
    // replacement that forgot to carry the rights over would be seen.
    fs::permissions(reel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(reel, dossier / "lien");

    std::string octets;
    // All 256 byte values, null and line ends included, to show that the content is neither cut
    // nor translated.
    for (int c = 0; c <= 0xFF; ++c) octets += static_cast<char>(c);
    EcrivainFichierStandard ecrivain;
    ecrivain.RemplacerFichier(dossier / "lien", octets);

    EXPECT_TRUE(fs::is_symlink(dossier / "lien"));
    EXPECT_EQ(LireFichier(reel), octets);
    EXPECT_EQ(fs::status(reel).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Two entries, the real file and its link: the write left no temporary file beside them.
    EXPECT_EQ(FichiersDans(dossier.Chemin()), 2u);
}

}  // namespace
}  // namespace kalvix
