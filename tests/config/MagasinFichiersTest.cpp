/*
 * Checks the folder-backed settings store from the outside: what opening, reading, writing,
 * closing and deleting a key return or throw, and what is then on disk. A key path maps to a
 * folder under the root, and its values live in a valeurs.txt file there. The cycle is open, read
 * or write in memory, then close, where true commits and false drops. Results are compared with
 * the raw bytes of that file or with a second store on the same root. Fault cases first plant
 * damaged, foreign or inaccessible files, then look at the error text.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "config/MagasinFichiers.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

// The leading Software part gets no folder of its own: this key lives in Tevrane/Kalvix under the
// root.
constexpr const char* kCle = "Software\\Tevrane\\Kalvix";

// Counts files and folders at every depth, without the starting folder itself. That folder must
// exist, since the iterator throws otherwise.
std::size_t NombreEntrees(const fs::path& dossier) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(dossier)) ++n;
    return n;
}

// Expects `action` to throw ErreurMagasin whose text holds every one of `mots`.
template <typename Action>
void AttendreErreur(Action action, std::initializer_list<std::string> mots) {
    // Only ErreurMagasin is caught; another exception type leaves this helper and fails the test.
    try {
        action();
        ADD_FAILURE() << "no ErreurMagasin thrown";
    } catch (const ErreurMagasin& e) {
        // Each fragment is searched for on its own, so their order in the message is not checked.
        for (const std::string& mot : mots)
            EXPECT_NE(std::string(e.what()).find(mot), std::string::npos)
                << "'" << mot << "' not in: " << e.what();
    }
}

TEST(MagasinFichiers, OpeningWithoutCreatingCreatesNothing) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    EXPECT_FALSE(magasin.OuvrirCle(kCle, false));
    EXPECT_EQ(NombreEntrees(dossier.Chemin()), 0u);

    // Here the root itself is missing, and a plain open must not create it either.
    MagasinFichiers surRacineAbsente(dossier / "absent");
    EXPECT_FALSE(surRacineAbsente.OuvrirCle(kCle, false));
    EXPECT_FALSE(fs::exists(dossier / "absent"));

    // No configuration folder at all (HOME unset): nothing to open, and
    // creating says why.
    MagasinFichiers sansRacine{fs::path()};
    EXPECT_FALSE(sansRacine.OuvrirCle(kCle, false));
    // The expected bytes are Latin-1, where \xE9 is an e with an acute accent; a UTF-8 message
    // would not match.
    AttendreErreur([&] { sansRacine.OuvrirCle(kCle, true); },
                   {"Cl\xE9 'Software\\Tevrane\\Kalvix'", "XDG_CONFIG_HOME", "HOME"});
}

TEST(MagasinFichiers, KeysAreFoldersUnderTheRoot) {
    DossierTemporaire dossier;
    const fs::path racine = dossier / "config";  // created with the key
    MagasinFichiers magasin(racine);
    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    // The folder exists as soon as the key is opened for creation, before any commit, and the
    // close without commit below does not remove it.
    EXPECT_TRUE(fs::is_directory(racine / "Tevrane" / "Kalvix"));
    magasin.FermerCle(false);
    // A leading backslash and another letter case for Software are both accepted. Tevrane was only
    // made on the way to Kalvix and had no value written to it, yet it opens as a key.
    EXPECT_TRUE(magasin.OuvrirCle("\\SOFTWARE\\Tevrane", false));
    // The previous key is still open here; opening another one needs no close in between.
    EXPECT_TRUE(magasin.OuvrirCle(kCle, false));
    EXPECT_EQ(magasin.DossierCle(kCle), racine / "Tevrane" / "Kalvix");
}

// Paths that would leave the root, touch the store's own files or delete
// the whole configuration folder are refused outright.
TEST(MagasinFichiers, RefusesPathsOutsideItsKeys) {
    DossierTemporaire dossier;
    const fs::path racine = dossier / "config";
    fs::create_directories(racine / "Tevrane");
    EcrireFichier(racine / "autre-programme.conf", "x");
    MagasinFichiers magasin(racine);
    // The explicit length 12 keeps the NUL byte inside that string: 8 letters, a backslash, then
    // a, NUL and b. Without it the text would end at the NUL and become the valid path Software\a.
    // The last two entries are the names of the store's own values file and of its backup.
    const std::string chemins[] = {"",
                                   "Software",
                                   "\\Software",
                                   "Software\\",
                                   "Tevrane\\Kalvix",
                                   "HKEY_CURRENT_USER\\Software\\Tevrane",
                                   "Software\\..",
                                   "Software\\..\\..\\etc",
                                   "Software\\.",
                                   "Software\\Tevrane\\..\\..",
                                   "Software\\Tevrane\\\\Kalvix",
                                   "Software\\a/b",
                                   "Software\\/etc",
                                   std::string("Software\\a\0b", 12),
                                   "Software\\Tevrane\\valeurs.txt",
                                   "Software\\Tevrane\\valeurs.txt.endommage"};
    for (const std::string& chemin : chemins) {
        EXPECT_FALSE(magasin.DossierCle(chemin).has_value()) << chemin;
        // Creation is requested, so a refusal has to come from the path itself and not from a
        // missing folder. It is reported as false, not as an exception.
        EXPECT_FALSE(magasin.OuvrirCle(chemin, true)) << chemin;
        EXPECT_FALSE(magasin.SupprimerCle(chemin)) << chemin;
    }
    EXPECT_TRUE(fs::exists(racine / "autre-programme.conf"));
    EXPECT_TRUE(fs::is_directory(racine / "Tevrane"));
    // The three entries are config, config/Tevrane and config/autre-programme.conf. A folder made
    // by mistake anywhere in the temporary tree, even beside the root, would raise the count.
    EXPECT_EQ(NombreEntrees(dossier.Chemin()), 3u);
}

TEST(MagasinFichiers, WritesReachTheDiskOnlyWhenCommitted) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    // A second store on the same root sees only what has reached the disk, which separates pending
    // values from committed ones.
    MagasinFichiers autre(dossier.Chemin());

    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("X_origine", 12);
    magasin.EcrireChaine("Message_1", "ABC");
    EXPECT_TRUE(magasin.ValeurExiste("X_origine"));
    EXPECT_EQ(magasin.LireEntier("X_origine"), 12);
    magasin.FermerCle(false);  // dropped
    // This open succeeds because the folder was made when the key was opened; only the values were
    // dropped.
    ASSERT_TRUE(autre.OuvrirCle(kCle, false));
    EXPECT_FALSE(autre.ValeurExiste("X_origine"));

    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("X_origine", 12);
    magasin.EcrireChaine("Message_1", "ABC");
    magasin.EcrireEntier("X_origine", -7);  // replaced in place, order kept
    magasin.FermerCle(true);
    EXPECT_FALSE(magasin.ValeurExiste("X_origine"));  // released
    // The whole file is compared, so header, comment line, value order and both notations are
    // fixed. X_origine stays first although its last write came after Message_1.
    EXPECT_EQ(LireFichier(dossier / "Tevrane" / "Kalvix" / "valeurs.txt"),
              "KALVIX-MAGASIN 1\n"
              "; Cle Software\\Tevrane\\Kalvix, ecrite par Kalvix\n"
              "\"X_origine\"=entier:-7\n"
              "\"Message_1\"=\"ABC\"\n");

    // This store still had the key open from before the commit. Opening it again reads the file
    // afresh instead of keeping the old, empty set of values.
    ASSERT_TRUE(autre.OuvrirCle(kCle, false));
    EXPECT_EQ(autre.LireEntier("X_origine"), -7);
    EXPECT_EQ(autre.LireChaine("Message_1"), "ABC");

    {  // a store destroyed with the key open commits nothing
        MagasinFichiers oublie(dossier.Chemin());
        ASSERT_TRUE(oublie.OuvrirCle(kCle, true));
        oublie.EcrireEntier("X_origine", 999);
    }
    ASSERT_TRUE(autre.OuvrirCle(kCle, false));
    EXPECT_EQ(autre.LireEntier("X_origine"), -7);
}

TEST(MagasinFichiers, WrongKindMissingValueAndNoKeyFailNamingTheValue) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    // Without an open key, reads and writes throw rather than return a default. The fragment stops
    // at "cl" to leave out the accented letter.
    AttendreErreur([&] { magasin.LireEntier("X_origine"); }, {"'X_origine'", "aucune cl"});
    AttendreErreur([&] { magasin.EcrireChaine("Auteur", "x"); }, {"'Auteur'", "aucune cl"});

    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("Position_verticale", 40);
    magasin.EcrireChaine("Message_1", "ABC");
    AttendreErreur([&] { magasin.LireChaine("Position_verticale"); },
                   {"Valeur 'Position_verticale' : type incorrect (cha\xEEne attendue, entier "
                    "trouv\xE9)"});
    // The literal is split after \xE9 because the next letter, e, is also a hexadecimal digit and
    // would be taken into the escape.
    AttendreErreur([&] { magasin.LireEntier("Message_1"); },
                   {"Valeur 'Message_1' : type incorrect (entier attendu, cha\xEEne trouv\xE9"
                    "e)"});
    // A value keeps the kind of its first write, even before any commit: "40" is refused although
    // it looks like the stored integer.
    AttendreErreur([&] { magasin.EcrireChaine("Position_verticale", "40"); },
                   {"Valeur 'Position_verticale' : type incorrect"});
    AttendreErreur([&] { magasin.EcrireEntier("Message_1", 1); },
                   {"Valeur 'Message_1' : type incorrect"});
    // A missing value throws too, so callers that accept its absence have to ask ValeurExiste
    // first.
    AttendreErreur([&] { magasin.LireEntier("Hauteur_lettres"); },
                   {"Valeur 'Hauteur_lettres' : absente", "Tevrane"});
    // The failed writes changed nothing.
    EXPECT_EQ(magasin.LireEntier("Position_verticale"), 40);
    EXPECT_EQ(magasin.LireChaine("Message_1"), "ABC");
}

TEST(MagasinFichiers, DeletingAKeyTakesItsSubkeysAndLeavesItsParent) {
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    // Opening the deepest key creates its parents as well, so Kalvix exists here without a value
    // of its own.
    ASSERT_TRUE(magasin.OuvrirCle("Software\\Tevrane\\Kalvix\\Fenetres\\Schema", true));
    magasin.EcrireEntier("Largeur", 633);
    magasin.FermerCle(true);
    ASSERT_TRUE(magasin.OuvrirCle("Software\\Tevrane", true));
    magasin.EcrireChaine("Autre", "garde");
    magasin.FermerCle(true);
    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("X_origine", 1);  // open and not committed while deleted

    // Deleting works on the key that is currently open and also closes it, which drops the pending
    // X_origine.
    EXPECT_TRUE(magasin.SupprimerCle(kCle));
    EXPECT_FALSE(magasin.ValeurExiste("X_origine"));
    magasin.FermerCle(true);  // nothing left open: nothing comes back
    EXPECT_FALSE(magasin.OuvrirCle(kCle, false));
    EXPECT_FALSE(fs::exists(dossier / "Tevrane" / "Kalvix"));
    ASSERT_TRUE(magasin.OuvrirCle("Software\\Tevrane", false));
    EXPECT_EQ(magasin.LireChaine("Autre"), "garde");

    // Deleting a key that does not exist returns false and does not throw.
    EXPECT_FALSE(magasin.SupprimerCle(kCle));  // already gone
}

TEST(MagasinFichiers, DamagedFileKeepsItsReadableValuesAndIsBackedUpBeforeRewrite) {
    DossierTemporaire dossier;
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(fichier.parent_path());
    const std::string endommage =
        "KALVIX-MAGASIN 1\n\"X_origine\"=entier:100\n\"Y_origine\"=entier:1e3\n"
        "\"Message_1\"=\"ABC\"\n\x01\x02garbage\n";
    EcrireFichier(fichier, endommage);

    MagasinFichiers magasin(dossier.Chemin());
    ASSERT_TRUE(magasin.OuvrirCle(kCle, false));
    EXPECT_EQ(magasin.LireEntier("X_origine"), 100);
    EXPECT_FALSE(magasin.ValeurExiste("Y_origine"));
    EXPECT_EQ(magasin.LireChaine("Message_1"), "ABC");
    const auto anomalies = magasin.Anomalies();
    // One anomaly per bad line, in file order; the values around them stay readable.
    ASSERT_EQ(anomalies.size(), 2u);
    EXPECT_EQ(anomalies[0], "Fichier '" + fichier.string() +
                                "', ligne 3 : valeur 'Y_origine' : caract\xE8res en trop apr\xE8s "
                                "la valeur");
    EXPECT_NE(anomalies[1].find("ligne 5 : guillemet ouvrant"), std::string::npos);
    magasin.FermerCle(false);
    EXPECT_EQ(LireFichier(fichier), endommage);  // reading never rewrites it

    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("Y_origine", 200);
    magasin.FermerCle(true);
    // The backup holds the damaged bytes unchanged, including the lines that the rewrite leaves
    // out.
    EXPECT_EQ(LireFichier(dossier / "Tevrane" / "Kalvix" / "valeurs.txt.endommage"), endommage);
    ASSERT_TRUE(magasin.OuvrirCle(kCle, false));
    // The rewritten file holds only readable values, so a new open has nothing left to report.
    EXPECT_TRUE(magasin.Anomalies().empty());
    EXPECT_EQ(magasin.LireEntier("X_origine"), 100);
    EXPECT_EQ(magasin.LireEntier("Y_origine"), 200);
    EXPECT_EQ(magasin.LireChaine("Message_1"), "ABC");
}

// Without its backup, a damaged file is not rewritten at all.
TEST(MagasinFichiers, DamagedFileThatCannotBeBackedUpIsLeftAsItWas) {
    DossierTemporaire dossier;
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(fichier.parent_path());
    const std::string endommage = "KALVIX-MAGASIN 1\n\"X_origine\"=entier:100\ngarbage\n";
    EcrireFichier(fichier, endommage);
    // A folder standing at the backup's name makes the backup step fail.
    fs::create_directory(dossier / "Tevrane" / "Kalvix" / "valeurs.txt.endommage");

    MagasinFichiers magasin(dossier.Chemin());
    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("Y_origine", 200);
    // The damage does not prevent opening or writing in memory; the error comes only at the
    // commit, where the backup is due.
    AttendreErreur([&] { magasin.FermerCle(true); },
                   {"Cl\xE9 'Software\\Tevrane\\Kalvix' : impossible de mettre de c\xF4t\xE9",
                    fichier.string(), "rien n'a \xE9t\xE9 enregistr\xE9"});
    EXPECT_EQ(LireFichier(fichier), endommage);
}

TEST(MagasinFichiers, ForeignOrOversizedFileGivesNoValuesAndOneAnomaly) {
    struct Cas {
        std::string octets;
        const char* mot;
    };
    // The last case goes over the limit by its 17-byte header line. The filler is a comment line,
    // so size is the only thing wrong with it.
    const Cas cas[] = {
        {"KALVIX-MAGASIN 3\n\"X_origine\"=entier:1\n", "version \"3\" du format inconnue"},
        {"[General]\nX_origine=1\n", "ce n'est pas un fichier de valeurs Kalvix"},
        {"", "fichier vide"},
        {"KALVIX-MAGASIN 1\n" + std::string(kTailleMaxFichierValeurs, ';'), "trop volumineux"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
        fs::create_directories(fichier.parent_path());
        EcrireFichier(fichier, c.octets);
        MagasinFichiers magasin(dossier.Chemin());
        // Such a file does not make the open fail: the key opens empty and the reason goes to
        // Anomalies.
        ASSERT_TRUE(magasin.OuvrirCle(kCle, false));
        EXPECT_FALSE(magasin.ValeurExiste("X_origine"));
        const auto anomalies = magasin.Anomalies();
        ASSERT_EQ(anomalies.size(), 1u) << c.mot;
        // The quote is followed directly by a colon, with no line number, because the file is
        // refused as a whole.
        EXPECT_TRUE(anomalies[0].starts_with("Fichier '" + fichier.string() + "' : "))
            << anomalies[0];
        EXPECT_NE(anomalies[0].find(c.mot), std::string::npos) << anomalies[0];
    }
}

TEST(MagasinFichiers, UnreadableValuesFileIsAnErrorNamingIt) {
    DossierTemporaire dossier;
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    // Creating a subfolder turns valeurs.txt itself into a folder.
    fs::create_directories(fichier / "pas-un-fichier");
    MagasinFichiers magasin(dossier.Chemin());
    // The key exists but its values cannot be read, so this throws; false is the answer for a key
    // that is not there.
    AttendreErreur([&] { magasin.OuvrirCle(kCle, false); },
                   {"Fichier '" + fichier.string() + "' : ce n'est pas un fichier ordinaire"});

    // A file the system cannot even look at is not called a folder.
    fs::remove_all(fichier);
    // The relative target is resolved in the link's own folder, so the link points to itself and
    // following it fails.
    fs::create_symlink("valeurs.txt", fichier);  // a loop
    AttendreErreur([&] { magasin.OuvrirCle(kCle, false); },
                   {"Fichier '" + fichier.string() + "' : acc\xE8s impossible ("});
    AttendreErreur([&] { magasin.OuvrirCle(kCle, true); }, {"acc\xE8s impossible ("});

    // Removes the link itself, since remove_all does not follow symbolic links.
    fs::remove_all(fichier);
    EcrireFichier(fichier, "KALVIX-MAGASIN 1\n");
    fs::permissions(fichier, fs::perms::none);
    // An account such as root can read the file in spite of its permissions, and the error below
    // would then not occur.
    if (std::ifstream(fichier)) GTEST_SKIP() << "running with rights that ignore permissions";
    AttendreErreur([&] { magasin.OuvrirCle(kCle, false); },
                   {"Fichier '" + fichier.string() + "' : lecture impossible"});
}

// Stands in for a full disk. It throws a plain runtime_error, so the test also shows that the
// store turns a writer's failure into its own ErreurMagasin.
class EcrivainEnPanne : public EcrivainFichier {
  public:
    void RemplacerFichier(const fs::path&, std::string_view) override {
        throw std::runtime_error("disque plein");
    }
};

TEST(MagasinFichiers, FailedCommitIsReportedAndLeavesTheOldContents) {
    DossierTemporaire dossier;
    {
        // The first contents go through the default writer, so that there is something to
        // preserve.
        MagasinFichiers magasin(dossier.Chemin());
        ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
        magasin.EcrireEntier("X_origine", 1);
        magasin.FermerCle(true);
    }
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    const std::string avant = LireFichier(fichier);
    MagasinFichiers magasin(dossier.Chemin(), std::make_shared<EcrivainEnPanne>());
    ASSERT_TRUE(magasin.OuvrirCle(kCle, true));
    magasin.EcrireEntier("X_origine", 2);
    AttendreErreur([&] { magasin.FermerCle(true); },
                   {"Cl\xE9 'Software\\Tevrane\\Kalvix' : enregistrement impossible",
                    fichier.string(), "disque plein"});
    EXPECT_FALSE(magasin.ValeurExiste("X_origine"));  // released all the same
    EXPECT_EQ(LireFichier(fichier), avant);
}

TEST(MagasinFichiers, RootFollowsXdgConfigHomeThenHome) {
    struct Cas {
        const char* xdg;  // nullptr: unset
        const char* home;
        fs::path attendu;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset and HOME takes over with .config added.
    // A relative HOME is ignored as well, which leaves an empty path.
    const Cas cas[] = {
        {"/cfg/xdg", "/home/u", "/cfg/xdg"}, {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},  {"relatif/cfg", "/home/u", "/home/u/.config"},
        {nullptr, nullptr, fs::path()},      {nullptr, "relatif", fs::path()},
    };
    const char* xdgAvant = std::getenv("XDG_CONFIG_HOME");
    const char* homeAvant = std::getenv("HOME");
    // Copied before the loop, because setenv and unsetenv may invalidate what getenv returned. The
    // two pointers then serve only to tell unset from empty.
    const std::string xdgSauve = xdgAvant ? xdgAvant : "";
    const std::string homeSauve = homeAvant ? homeAvant : "";
    auto regler = [](const char* nom, const char* valeur) {
        if (valeur)
            setenv(nom, valeur, 1);
        else
            unsetenv(nom);
    };
    for (const Cas& c : cas) {
        regler("XDG_CONFIG_HOME", c.xdg);
        regler("HOME", c.home);
        EXPECT_EQ(RacineMagasinUtilisateur(), c.attendu)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
    // The environment belongs to the whole process, so later tests would see the last case's
    // values without this. The checks above are non-fatal, so a mismatch does not skip it.
    regler("XDG_CONFIG_HOME", xdgAvant ? xdgSauve.c_str() : nullptr);
    regler("HOME", homeAvant ? homeSauve.c_str() : nullptr);
}

}  // namespace
}  // namespace kalvix
