// The messages of configuration files, the settings store, font files and
// the work folder in English: the same file, line and value named as in
// French, in English words and order, with no French left.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/DossierTravail.h"
#include "config/EcrivainFichier.h"
#include "config/FichierConfiguration.h"
#include "config/FichierPolice.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "support/EnAnglais.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::SansFrancais;

// TEST_F takes its suite name from the fixture class, so this empty subclass gives the suite its
// own name on top of test::EnAnglais.
class MessagesAnglais : public test::EnAnglais {};

// The message of what `action` throws, or a failure.
template <typename Erreur, typename Action>
std::string MessageDe(Action action) {
    // Catches Erreur and types derived from it; anything else escapes and fails the test. The text
    // is copied into the returned string before the exception is destroyed.
    try {
        action();
    } catch (const Erreur& erreur) {
        return erreur.what();
    }
    ADD_FAILURE() << "nothing thrown";
    // The empty string lets the caller carry on; a comparison with the expected message then fails
    // as well.
    return {};
}

TEST_F(MessagesAnglais, FichierDeConfigurationEndommage) {
    DossierTemporaire dossier;
    const fs::path fichier = dossier / "club.kalvix";
    // Each expected message starts with this prefix; a line number follows only when the fault
    // belongs to one line.
    const std::string nom = "File '" + fichier.string() + "'";
    struct Cas {
        std::string octets;
        std::string attendu;
    } const cas[] = {
        {"", nom + ": empty file"},
        {"GIF89a\n",
         nom + ", line 1: not a Kalvix configuration file (first line \"KALVIX-MAGASIN 1\" "
               "expected)"},
        {"KALVIX-MAGASIN 7\n", nom + ", line 1: unknown format version \"7\" (version 1 expected)"},
        {"KALVIX-MAGASIN 1\n\"Auteur\"=\"x\"\n", nom + ": no Kalvix configuration setting"},
        {"KALVIX-MAGASIN 1\n"
         "\"Hauteur_lettres\"=\"3\"\n"
         "\"Vitesse_defilement\"=entier:x\n"
         "\"Message_1\"=\"abc\n"
         "\"Message_1\"=\"a\"\n"
         "\"Message_1\"=\"b\"\n"
         "\"Police\"=entier:3\n"
         "\"Message_2\"=\n",
         nom + ", line 2: Hauteur_lettres must be a whole number\n" + nom +
             ", line 3: value 'Vitesse_defilement': digits expected after \"entier:\"\n" + nom +
             ", line 4: value 'Message_1': closing quote missing after the string\n" + nom +
             ", line 6: value 'Message_1' already set on line 5\n" + nom +
             ", line 7: value 'Police': wrong type (string expected, integer found)\n"
             "(faults not shown: 1)"},
        {"KALVIX-MAGASIN 1\n\"Police\"=\"1:00\"\n",
         nom + ", line 2: value 'Police': unreadable font (2 digits instead of 588)"},
    };
    for (const Cas& c : cas) {
        EcrireFichier(fichier, c.octets);
        const std::string message =
            MessageDe<ErreurConfiguration>([&] { LireConfiguration(fichier, {}, 720, 576); });
        // The full text is compared, so wording, order of the faults and line breaks are all
        // fixed.
        EXPECT_EQ(message, c.attendu);
        EXPECT_TRUE(SansFrancais(message));
    }

    // The file itself missing, or not a file; a save that cannot be made.
    const std::string absent = MessageDe<ErreurConfiguration>(
        [&] { LireConfiguration(dossier / "absent.kalvix", {}, 720, 576); });
    // The part in parentheses is the system's own error text, added after the program's words.
    EXPECT_EQ(absent, "File '" + (dossier / "absent.kalvix").string() +
                          "': cannot open (No such file or directory)");
    // A folder is passed where a file is expected.
    EXPECT_EQ(
        MessageDe<ErreurConfiguration>([&] { LireConfiguration(dossier.Chemin(), {}, 720, 576); }),
        "File '" + dossier.Chemin().string() + "': not a regular file");
    EcrivainFichierStandard ecrivain;
    // The parent folder is missing, so the save fails when the writer creates its file.
    const fs::path ailleurs = dossier / "absent" / "club.kalvix";
    const std::string enregistrement = MessageDe<ErreurConfiguration>(
        [&] { EnregistrerConfiguration(ecrivain, ailleurs, ParametresOsd{}); });
    // The check stops inside the name of the file being created, without its closing quote, so
    // that name may go on after the target's path. The end of the message is checked separately
    // below.
    EXPECT_TRUE(enregistrement.starts_with(
        "File '" + ailleurs.string() + "': cannot save (cannot create file '" + ailleurs.string()))
        << enregistrement;
    EXPECT_TRUE(enregistrement.ends_with("' (No such file or directory))")) << enregistrement;
    for (const std::string& message : {absent, enregistrement}) EXPECT_TRUE(SansFrancais(message));
}

TEST_F(MessagesAnglais, FichierDePoliceRefuse) {
    DossierTemporaire dossier;
    // The second font has 2 + 586 = 588 digits, the length asked for, so it passes the length
    // check and fails on its contents. Its first row is 20, in hexadecimal 32, one more than the
    // 31 that five dots can express.
    struct Cas {
        const char* nom;
        std::string octets;
        std::string attendu;
    } const cas[] = {
        {"sans.kalvixpolice", "KALVIX-MAGASIN 1\n\"Auteur\"=\"x\"\n", "': no Kalvix font"},
        {"rangee.kalvixpolice",
         "KALVIX-MAGASIN 1\n\"Police\"=\"1:20" + std::string(586, '0') + "\"\n",
         "', line 2: value 'Police': unreadable font (glyph 'Car0', row 1: '20' is not a row "
         "of 5 dots)"},
    };
    for (const Cas& c : cas) {
        EcrireFichier(dossier / c.nom, c.octets);
        const std::string message =
            MessageDe<ErreurConfiguration>([&] { LireFichierPolice(dossier / c.nom); });
        EXPECT_EQ(message, "File '" + (dossier / c.nom).string() + c.attendu);
        EXPECT_TRUE(SansFrancais(message));
    }
    const fs::path enorme = dossier / "enorme.kalvixpolice";
    EcrireFichier(enorme, "KALVIX-MAGASIN 1\n");
    // Extends the file to 5 x 2^30 = 5368709120 bytes without writing them from here. The size is
    // above 2^32, so a 32-bit count would show a wrong number in the message. The uintmax_t type
    // keeps the shift from overflowing an int.
    fs::resize_file(enorme, std::uintmax_t{5} << 30);
    EXPECT_EQ(MessageDe<ErreurConfiguration>([&] { LireFichierPolice(enorme); }),
              "File '" + enorme.string() +
                  "': too large for a font file (5368709120 bytes; at most 1048576)");
}

TEST_F(MessagesAnglais, MagasinEndommage) {
    DossierTemporaire dossier;
    const fs::path fichier = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(fichier.parent_path());
    const std::string nom = "File '" + fichier.string() + "'";
    // In the first case 99999999999 is beyond 2147483647, which the store reports with file and
    // line. The font is a sound string for the store and fails only when decoded, so its fault
    // carries no line. In the other two cases the file itself is well formed, and a value of the
    // wrong kind gives a single message ending with the file name.
    struct Cas {
        std::string octets;
        std::string attendu;
    } const cas[] = {
        {"KALVIX-MAGASIN 1\n"
         "\"Hauteur_lettres\"=entier:99999999999\n"
         "\"Police\"=\"1:00\"\n",
         "Saved settings damaged; only the readable values were kept:\n" + nom +
             ", line 2: value 'Hauteur_lettres': integer outside the 32-bit range\n"
             "value 'Police': unreadable font (2 digits instead of 588)"},
        {"KALVIX-MAGASIN 1\n\"Message_1\"=entier:5\n",
         "Value 'Message_1': wrong type (string expected, integer found); file '" +
             fichier.string() + "'"},
        {"KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=\"3\"\n",
         "Value 'Hauteur_lettres': wrong type (integer expected, string found); file '" +
             fichier.string() + "'"},
    };
    for (const Cas& c : cas) {
        EcrireFichier(fichier, c.octets);
        // A new store for each case, so nothing read from the previous file remains.
        MagasinFichiers magasin(dossier.Chemin());
        ParametresOsd parametres;
        const std::string message =
            MessageDe<ErreurMagasin>([&] { ChargerParametres(magasin, parametres, 720, 576); });
        EXPECT_EQ(message, c.attendu);
        EXPECT_TRUE(SansFrancais(message));
    }

    // The store's folder where a file stands.
    DossierTemporaire autre;
    // A plain file takes the place of the Tevrane folder, so the key's folder cannot be made below
    // it.
    EcrireFichier(autre / "Tevrane", "x");
    MagasinFichiers magasin(autre.Chemin());
    const std::string message =
        MessageDe<ErreurMagasin>([&] { SauverParametres(magasin, ParametresOsd{}); });
    // The message names the folder that was wanted, not the file that stands in its way.
    EXPECT_EQ(message, "Key 'Software\\Tevrane\\Kalvix': cannot create folder '" +
                           (autre / "Tevrane" / "Kalvix").string() + "' (Not a directory)");
    EXPECT_TRUE(SansFrancais(message));
}

TEST_F(MessagesAnglais, DossierDeTravailInutilisable) {
    DossierTemporaire racine;
    EcrireFichier(racine / "fichier", "x");
    // A file where the folder, or one of its parents, should be.
    for (const fs::path& dossier : {racine / "fichier", racine / "fichier" / "Kalvix"}) {
        const std::string message = MessageDe<std::runtime_error>(
            [&] { PreparerDossierTravail(dossier, racine / "share"); });
        // Both cases give the same reason and name the folder asked for, even when it is its
        // parent that is a file.
        EXPECT_EQ(message,
                  "Cannot create the work folder '" + dossier.string() + "': Not a directory.");
        EXPECT_TRUE(SansFrancais(message));
    }
    // With both arguments null there is no folder to derive, and the function throws instead of
    // returning an empty path.
    EXPECT_EQ(MessageDe<std::runtime_error>([] { DossierKalvixUtilisateur(nullptr, nullptr); }),
              "Unknown work folder: neither KALVIX_WORKDIR nor HOME is set.");
}

}  // namespace
}  // namespace kalvix
