/*
 * Saves, loads and purges the settings record against a real store in a temporary folder, checking
 * both the record and the bytes on disk. Stocker puts chosen values in the store through an object
 * of its own; a second MagasinFichiers then reads them into a record made by RecordDeDepart, which
 * is compared whole so that a change to an unrelated field also fails. Loads may stop or report a
 * fault after applying part of the values, so the error tests check the record as well as the
 * message. Purges are observed through a counting Bip and the folders left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "config/FichierValeurs.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

// Screen size given to the loads. An origin is held between 0 and 40 less than the size: 1024 - 40
// = 984 for x, 768 - 40 = 728 for y.
constexpr int32_t kLargeur = 1024;
constexpr int32_t kHauteur = 768;

// What the main window has put into the record before loading: first-run
// values, preview item 7 and the centred origin.
ParametresOsd RecordDeDepart() {
    // Both origins lie inside the limits above, so a load that finds none stored must leave
    // exactly 334 and 184. The remaining fields keep the defaults of ParametresOsd.
    ParametresOsd p;
    p.xOrigine = 334;
    p.yOrigine = 184;
    return p;
}

fs::path FichierKalvix(const DossierTemporaire& dossier) {
    return dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
}

// Adds the values to the key, creating it if needed, without removing those already there. The
// store object is local and the key is closed with true, so the values are on disk before a test
// opens its own store.
void Stocker(const fs::path& racine, const std::vector<ValeurStockee>& valeurs) {
    MagasinFichiers magasin(racine);
    ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, true));
    for (const ValeurStockee& v : valeurs) {
        // The kind held by the variant decides the kind written, which lets a test store a value
        // with the wrong kind on purpose.
        if (const auto* entier = std::get_if<int32_t>(&v.donnee))
            magasin.EcrireEntier(v.nom, *entier);
        else
            magasin.EcrireChaine(v.nom, std::get<std::string>(v.donnee));
    }
    magasin.FermerCle(true);
}

std::string Message(const ErreurMagasin& e) { return e.what(); }

// Counts the beeps instead of sounding them, so that a test can tell one beep from none or two.
class BipCompte : public Bip {
  public:
    void Sonner() override { ++sonneries; }
    int sonneries = 0;
};

TEST(ChargerParametres, AppliesEachValueByItsRule) {
    struct Cas {
        const char* nom;
        ValeurStockee valeur;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*attendu)(ParametresOsd&);  // the change from the start record
    };
    // Numbers are tried on both sides of their limits. Out of range, positions, height, speed and
    // choice are ignored and the record keeps what it had, whereas origins are brought to the
    // nearest limit and texts are cut to length. An empty text is a value like another and
    // replaces the old one.
    const Cas cas[] = {
        {"vertical 200 ignored", {"Position_verticale", 200}, [](ParametresOsd&) {}},
        {"vertical 11 ignored", {"Position_verticale", 11}, [](ParametresOsd&) {}},
        {"vertical 12", {"Position_verticale", 12}, [](ParametresOsd& p) { p.posVert = 12; }},
        {"vertical 145", {"Position_verticale", 145}, [](ParametresOsd& p) { p.posVert = 145; }},
        {"vertical 146 ignored", {"Position_verticale", 146}, [](ParametresOsd&) {}},
        {"horizontal 5 ignored", {"Position_horizontale", 5}, [](ParametresOsd&) {}},
        {"horizontal 6", {"Position_horizontale", 6}, [](ParametresOsd& p) { p.posHor = 6; }},
        {"horizontal 36", {"Position_horizontale", 36}, [](ParametresOsd& p) { p.posHor = 36; }},
        {"horizontal 37 ignored", {"Position_horizontale", 37}, [](ParametresOsd&) {}},
        {"height 0 ignored", {"Hauteur_lettres", 0}, [](ParametresOsd&) {}},
        {"height 1", {"Hauteur_lettres", 1}, [](ParametresOsd& p) { p.hauteur = 1; }},
        {"height 10", {"Hauteur_lettres", 10}, [](ParametresOsd& p) { p.hauteur = 10; }},
        {"height 11 ignored", {"Hauteur_lettres", 11}, [](ParametresOsd&) {}},
        {"speed 5 ignored", {"Vitesse_defilement", 5}, [](ParametresOsd&) {}},
        {"speed 6", {"Vitesse_defilement", 6}, [](ParametresOsd& p) { p.vitesseDef = 6; }},
        {"speed 78", {"Vitesse_defilement", 78}, [](ParametresOsd& p) { p.vitesseDef = 78; }},
        {"speed 79 ignored", {"Vitesse_defilement", 79}, [](ParametresOsd&) {}},
        {"choice 8 ignored", {"Choix_message", 8}, [](ParametresOsd&) {}},
        {"choice -1 ignored", {"Choix_message", -1}, [](ParametresOsd&) {}},
        {"choice 0", {"Choix_message", 0}, [](ParametresOsd& p) { p.choixMessage = 0; }},
        {"x -50 gives 0", {"X_origine", -50}, [](ParametresOsd& p) { p.xOrigine = 0; }},
        {"x 5000 gives 984", {"X_origine", 5000}, [](ParametresOsd& p) { p.xOrigine = 984; }},
        {"x 984", {"X_origine", 984}, [](ParametresOsd& p) { p.xOrigine = 984; }},
        {"x min int gives 0", {"X_origine", INT32_MIN}, [](ParametresOsd& p) { p.xOrigine = 0; }},
        {"x alone keeps the centred y",
         {"X_origine", 10},
         [](ParametresOsd& p) { p.xOrigine = 10; }},
        {"y 5000 gives 728", {"Y_origine", 5000}, [](ParametresOsd& p) { p.yOrigine = 728; }},
        {"text taken unfiltered",
         {"Message_1", "abc"},
         [](ParametresOsd& p) { p.messages[0] = "abc"; }},
        {"empty text", {"Message_6", ""}, [](ParametresOsd& p) { p.messages[5] = ""; }},
        {"short text cut to 11",
         {"Message_3", "ABCDEFGHIJKLMN"},
         [](ParametresOsd& p) { p.messages[2] = "ABCDEFGHIJK"; }},
        {"long message of 160 kept",
         {"Message_defilant", std::string(160, 'A')},
         [](ParametresOsd& p) { p.messageDefilant = std::string(160, 'A'); }},
        {"long message cut to 160",
         {"Message_defilant", std::string(160, 'A') + "BCD"},
         [](ParametresOsd& p) { p.messageDefilant = std::string(160, 'A'); }},
        {"author and unknown values not read", {"Auteur", 42}, [](ParametresOsd&) {}},
    };
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        // The unknown value goes with every case, so each one also shows that a foreign name
        // neither stops the load nor changes the record. Auteur is stored as a number in the last
        // case for the same reason: reading it as a text would be an error.
        Stocker(dossier.Chemin(), {c.valeur, {"Inconnue", 3}});
        MagasinFichiers magasin(dossier.Chemin());
        ParametresOsd charge = RecordDeDepart();
        ChargerParametres(magasin, charge, kLargeur, kHauteur);
        ParametresOsd attendu = RecordDeDepart();
        c.attendu(attendu);
        EXPECT_EQ(charge, attendu) << c.nom;
    }
}

TEST(ChargerParametres, MissingKeyChangesAndCreatesNothing) {
    DossierTemporaire dossier;
    fs::create_directories(dossier / "Tevrane");  // as after a purge
    MagasinFichiers magasin(dossier.Chemin());
    ParametresOsd charge = RecordDeDepart();
    ChargerParametres(magasin, charge, kLargeur, kHauteur);
    EXPECT_EQ(charge, RecordDeDepart());
    // The parent folder existed beforehand; an empty one proves that the load did not create the
    // Kalvix folder in it.
    EXPECT_TRUE(fs::is_empty(dossier / "Tevrane"));
}

TEST(ChargerParametres, WrongKindStopsTheLoadNamingTheValue) {
    DossierTemporaire dossier;
    // The faulty value sits in the middle: the two origins and the vertical position are read
    // before it and stay applied, while the height and the message come after it and are not
    // reached. Changing the order in which the loader reads would change the expected record
    // below.
    Stocker(dossier.Chemin(), {{"X_origine", 20},
                               {"Y_origine", 30},
                               {"Position_verticale", 100},
                               {"Position_horizontale", "20"},
                               {"Hauteur_lettres", 5},
                               {"Message_1", "ABC"}});
    MagasinFichiers magasin(dossier.Chemin());
    ParametresOsd charge = RecordDeDepart();
    try {
        ChargerParametres(magasin, charge, kLargeur, kHauteur);
        FAIL() << "no error";
    } catch (const ErreurMagasin& e) {
        // The accents are Latin-1 bytes. The literal is split after \xE9 because the next letter,
        // e, is a hexadecimal digit and would be taken into the escape.
        EXPECT_EQ(Message(e),
                  "Valeur 'Position_horizontale' : type incorrect (entier attendu, cha\xEEne "
                  "trouv\xE9"
                  "e) ; fichier '" +
                      FichierKalvix(dossier).string() + "'");
    }
    ParametresOsd attendu = RecordDeDepart();
    attendu.xOrigine = 20;
    attendu.yOrigine = 30;
    attendu.posVert = 100;
    EXPECT_EQ(charge, attendu);
    // X_origine is in the file, so a false answer here means that no key is open: the load closed
    // it although it threw.
    EXPECT_FALSE(magasin.ValeurExiste("X_origine"));  // key released

    // The same for a number where a text is expected.
    ASSERT_TRUE(magasin.SupprimerCle(kCleKalvix));
    // The horizontal position now has the right kind, so the load gets past it and the text is the
    // value reported.
    Stocker(dossier.Chemin(), {{"Position_horizontale", 20}, {"Message_defilant", 7}});
    EXPECT_THROW(
        {
            try {
                ChargerParametres(magasin, charge, kLargeur, kHauteur);
            } catch (const ErreurMagasin& e) {
                EXPECT_NE(Message(e).find("'Message_defilant'"), std::string::npos);
                // EXPECT_THROW needs to see the exception too; without this rethrow it would
                // report that nothing was thrown.
                throw;
            }
        },
        ErreurMagasin);
}

TEST(ChargerParametres, DamagedFileLoadsWhatIsReadableThenReportsTheRest) {
    DossierTemporaire dossier;
    fs::create_directories(FichierKalvix(dossier).parent_path());
    std::string octets =
        "KALVIX-MAGASIN 1\n\"Position_verticale\"=entier:50\n\"Hauteur_lettres\"=\"3\n"
        "\"Message_2\"=\"HELLO\"\n";
    // With the unclosed height this makes nine bad lines. The message expected below counts four
    // others, so five are spelled out and the rest only numbered.
    for (int i = 0; i < 8; ++i) octets += "garbage\n";
    EcrireFichier(FichierKalvix(dossier), octets);

    MagasinFichiers magasin(dossier.Chemin());
    ParametresOsd charge = RecordDeDepart();
    try {
        ChargerParametres(magasin, charge, kLargeur, kHauteur);
        FAIL() << "no error";
    } catch (const ErreurMagasin& e) {
        const std::string texte = Message(e);
        EXPECT_NE(texte.find(FichierKalvix(dossier).string() + "', ligne 3 : valeur "
                                                               "'Hauteur_lettres'"),
                  std::string::npos)
            << texte;
        EXPECT_NE(texte.find("(et 4 autres anomalies)"), std::string::npos) << texte;
    }
    // Unlike a value of the wrong kind, a damaged line does not stop the load: Message_2 comes
    // after it and is applied, and the error is thrown once the readable values are in.
    ParametresOsd attendu = RecordDeDepart();
    attendu.posVert = 50;
    attendu.messages[1] = "HELLO";
    EXPECT_EQ(charge, attendu);
    // The load must leave the damaged file byte for byte as it was.
    EXPECT_EQ(LireFichier(FichierKalvix(dossier)), octets);
}

std::string TousLesOctets() {
    std::string octets;
    // Zero is left out, so the string has 255 bytes and byte c is at index c - 1. The counter is
    // an int because an 8-bit one could not go past 0xFF to end the loop.
    for (int c = 1; c <= 0xFF; ++c) octets += static_cast<char>(c);
    return octets;
}

TEST(SauverParametres, CreatesTheKeyWithTheFifteenValuesInOrder) {
    DossierTemporaire dossier;
    // This folder does not exist yet: the save has to create it along with those below it.
    const fs::path racine = dossier / "config";
    ParametresOsd p;
    p.posVert = 145;
    p.posHor = 36;
    p.hauteur = 1;
    p.vitesseDef = 78;
    p.choixMessage = 0;
    // Both origins are outside a 1024 by 768 screen. The save writes them as they are; only a load
    // applies the limits.
    p.xOrigine = -3;
    p.yOrigine = 5000;
    // Index 95 holds byte 96, so these are bytes 96 to 255, exactly the 160 the long message may
    // have.
    p.messageDefilant = TousLesOctets().substr(95, 160);
    p.messages = {"\r\n=\\\"", "\xE9t\xE9", "", "ABCDEFGHIJK", "\x01", "\xFF"};
    MagasinFichiers magasin(racine);
    SauverParametres(magasin, p);

    // The file is parsed directly, not through ChargerParametres, which would hide the order, the
    // author and the unlimited origins.
    const ContenuFichierValeurs stocke =
        LireFichierValeurs(LireFichier(racine / "Tevrane" / "Kalvix" / "valeurs.txt"));
    EXPECT_TRUE(stocke.anomalies.empty());
    const std::vector<ValeurStockee> attendues = {
        {"Auteur", "Equipe Kalvix"},
        {"X_origine", -3},
        {"Y_origine", 5000},
        {"Position_verticale", 145},
        {"Position_horizontale", 36},
        {"Hauteur_lettres", 1},
        {"Vitesse_defilement", 78},
        {"Choix_message", 0},
        {"Message_defilant", p.messageDefilant},
        {"Message_1", p.messages[0]},
        {"Message_2", p.messages[1]},
        {"Message_3", p.messages[2]},
        {"Message_4", p.messages[3]},
        {"Message_5", p.messages[4]},
        {"Message_6", p.messages[5]},
    };
    // Comparing the vectors whole checks the order and also that nothing else is written, such as
    // a Police value for the built-in font.
    EXPECT_EQ(stocke.valeurs, attendues);

    ParametresOsd charge = RecordDeDepart();
    // A size of 6000 puts the limit at 5960, so 5000 comes back unchanged and only the -3 becomes
    // 0.
    ChargerParametres(magasin, charge, 6000, 6000);
    ParametresOsd attendu = p;
    attendu.xOrigine = 0;
    EXPECT_EQ(charge, attendu);
}

TEST(SauverParametres, TextsRoundTripEveryByte) {
    const std::string octets = TousLesOctets();
    DossierTemporaire dossier;
    MagasinFichiers magasin(dossier.Chemin());
    // Steps of 11, the length of a short message, start at 0 and end at 253.
    for (std::size_t debut = 0; debut < octets.size(); debut += 11) {
        ParametresOsd p;
        // The start is held at 255 - 160 = 95 so that the text is always 160 bytes long. The
        // starts 0, 11 and so on up to 95 together cover all 255 bytes.
        p.messageDefilant = octets.substr(std::min(debut, octets.size() - 160), 160);
        // The modulo wraps past the end: with debut 253 the first message has only the last two
        // bytes, and the second starts at 264 - 255 = 9.
        for (std::size_t i = 0; i < p.messages.size(); ++i)
            p.messages[i] = octets.substr((debut + i * 11) % octets.size(), 11);
        SauverParametres(magasin, p);
        ParametresOsd charge;
        ChargerParametres(magasin, charge, kLargeur, kHauteur);
        ASSERT_EQ(charge, p) << "from byte " << debut + 1;
    }
}

// A value stored with the other kind (here Auteur, never read at load) would
// otherwise make every close fail: the save replaces it with the right kind.
TEST(SauverParametres, ValueOfTheWrongKindIsReplacedByTheRightKind) {
    DossierTemporaire dossier;
    // Auteur and Hauteur_lettres have the wrong kind, X_origine the right kind but an old number,
    // and Autre does not belong to the record: the save must replace the first three and leave the
    // last.
    Stocker(dossier.Chemin(),
            {{"Auteur", 7}, {"X_origine", 1}, {"Hauteur_lettres", "trois"}, {"Autre", 9}});
    ParametresOsd sauves;
    sauves.hauteur = 5;
    MagasinFichiers magasin(dossier.Chemin());
    SauverParametres(magasin, sauves);

    ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, false));
    EXPECT_EQ(magasin.Genre("Auteur"), GenreValeur::Chaine);
    EXPECT_EQ(magasin.LireEntier("Hauteur_lettres"), 5);
    EXPECT_EQ(magasin.LireEntier("Autre"), 9);
    magasin.FermerCle(false);
    ParametresOsd relus;
    // Before the save this load would have stopped at the text stored as the height.
    ChargerParametres(magasin, relus, kLargeur, kHauteur);
    EXPECT_EQ(relus, sauves);
}

// The window cannot close until the settings are saved: the error says
// which folder is in the way and why, so the user can mend it.
TEST(SauverParametres, KeyThatCannotBeCreatedIsAnErrorNamingTheFolder) {
    DossierTemporaire dossier;
    // A plain file under the folder's name blocks its creation even for a user whom permissions
    // would not stop.
    EcrireFichier(dossier / "Tevrane", "a file where the folder should be");
    MagasinFichiers magasin(dossier.Chemin());
    try {
        SauverParametres(magasin, ParametresOsd{});
        FAIL() << "no error";
    } catch (const ErreurMagasin& e) {
        // The comparison ends at the opening bracket because the reason that follows comes from
        // the system and can vary.
        EXPECT_TRUE(
            Message(e).starts_with("Cl\xE9 'Software\\Tevrane\\Kalvix' : cr\xE9"
                                   "ation impossible du dossier '" +
                                   (dossier / "Tevrane" / "Kalvix").string() + "' ("))
            << Message(e);
        EXPECT_TRUE(e.EmplacementInutilisable());
    }

    // An empty root stands for having no place at all. It gives another message but the same
    // EmplacementInutilisable answer.
    MagasinFichiers sansRacine{fs::path()};  // neither XDG_CONFIG_HOME nor HOME
    try {
        SauverParametres(sansRacine, ParametresOsd{});
        FAIL() << "no error";
    } catch (const ErreurMagasin& e) {
        EXPECT_NE(Message(e).find("ni XDG_CONFIG_HOME ni HOME"), std::string::npos) << Message(e);
        EXPECT_TRUE(e.EmplacementInutilisable());
    }
}

TEST(SauverParametres, KeepsValuesItDoesNotOwn) {
    DossierTemporaire dossier;
    Stocker(dossier.Chemin(), {{"Choix_message", 3}, {"Note", "gardee"}});
    MagasinFichiers magasin(dossier.Chemin());
    SauverParametres(magasin, ParametresOsd{});
    ASSERT_TRUE(magasin.OuvrirCle(kCleKalvix, false));
    EXPECT_EQ(magasin.LireChaine("Note"), "gardee");
    // The stored 3 gives way to 7, the default in ParametresOsd: the save writes fields that were
    // never changed too.
    EXPECT_EQ(magasin.LireEntier("Choix_message"), 7);
}

class MagasinQuiLance : public MagasinFichiers {
  public:
    using MagasinFichiers::MagasinFichiers;
    // Only the deletion fails, so the purge reaches its error path without depending on the state
    // of the disk.
    bool SupprimerCle(std::string_view) override { throw ErreurMagasin("panne"); }
};

TEST(PurgerParametres, DeletesTheKeyKeepsItsParentAndAlwaysBeeps) {
    DossierTemporaire dossier;
    Stocker(dossier.Chemin(), {{"X_origine", 1}});
    // A subfolder makes the purge delete a tree, not just valeurs.txt, and the file beside the key
    // shows that it goes no higher.
    fs::create_directories(dossier / "Tevrane" / "Kalvix" / "Sous-cle");
    EcrireFichier(dossier / "Tevrane" / "autre.txt", "x");
    MagasinFichiers magasin(dossier.Chemin());
    BipCompte bip;

    PurgerParametres(magasin, bip);
    EXPECT_EQ(bip.sonneries, 1);
    EXPECT_FALSE(fs::exists(dossier / "Tevrane" / "Kalvix"));
    EXPECT_TRUE(fs::exists(dossier / "Tevrane" / "autre.txt"));

    PurgerParametres(magasin, bip);  // nothing left to delete
    EXPECT_EQ(bip.sonneries, 2);

    // With no root there is nothing that could be deleted, and the beep must still come.
    MagasinFichiers sansRacine{fs::path()};
    PurgerParametres(sansRacine, bip);
    EXPECT_EQ(bip.sonneries, 3);

    MagasinQuiLance enPanne(dossier.Chemin());
    // The exception has to be caught inside PurgerParametres, and the count below shows that the
    // beep follows even then.
    EXPECT_NO_THROW(PurgerParametres(enPanne, bip));
    EXPECT_EQ(bip.sonneries, 4);

    // The next start finds nothing and creates nothing.
    ParametresOsd charge = RecordDeDepart();
    // The same store object is used after its key was deleted: it must take the missing key as an
    // empty one, without an error.
    ChargerParametres(magasin, charge, kLargeur, kHauteur);
    EXPECT_EQ(charge, RecordDeDepart());
    EXPECT_FALSE(fs::exists(dossier / "Tevrane" / "Kalvix"));
}

}  // namespace
}  // namespace kalvix
