/*
 * Checks the text format of stored values from both sides: EcrireFichierValeurs turns a list of
 * named integers and strings into bytes, and LireFichierValeurs turns bytes back into values plus
 * a list of anomalies. A bad first line rejects the whole file, while a bad line further down
 * costs only its own value. The tests go from exact round trips to hand-written, damaged, cut and
 * randomly changed input. The last one joins both functions: whatever the reader keeps must
 * survive being written and read again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "config/FichierValeurs.h"

namespace kalvix {
namespace {

using namespace std::string_literals;

// The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the loop.
// Callers start at 1, which gives 255 bytes; the null byte is tried separately.
std::string TousLesOctets(int premier) {
    std::string octets;
    for (int c = premier; c <= 0xFF; ++c) octets += static_cast<char>(c);
    return octets;
}

const std::string kEntete = "KALVIX-MAGASIN 1\n";

TEST(FichierValeurs, TextsAndNamesComeBackByteForByte) {
    // The s suffix keeps the null bytes inside a name or a text, where a plain literal would stop
    // at the first one. An empty name and an empty text are valid too, and both ends of the 32-bit
    // range must pass.
    const std::vector<ValeurStockee> valeurs = {
        {"Message_defilant", TousLesOctets(0x01)},
        {"avec\0nul\xFF=\"\\"s, "a\0b\r\n"s},
        {"vide", std::string()},
        {"", std::string("nom vide")},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"zero", 0},
    };
    // The second argument is extra text for the file, here with backslashes in it; it must add
    // neither a value nor an anomaly on reading.
    const std::string octets = EcrireFichierValeurs(valeurs, "Cle Software\\Tevrane\\Kalvix");
    // Only line feeds and printable ASCII may appear in the file, so carriage returns, null and
    // high bytes have to be written as escapes.
    for (char c : octets) {
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E))
            << "byte " << int(static_cast<unsigned char>(c)) << " written raw";
    }
    const ContenuFichierValeurs relu = LireFichierValeurs(octets);
    EXPECT_TRUE(relu.anomalies.empty());
    EXPECT_EQ(relu.valeurs, valeurs);
}

TEST(FichierValeurs, ReadsHandEditedFiles) {
    // What an editor may leave is accepted: a byte order mark, CRLF line ends, blank lines,
    // comments, blanks around the parts and leading zeros. "-0012" is read as -12. A \x escape
    // takes exactly two hex digits, so "\x41\x62c" gives "Abc" although 'c' is a hex digit too.
    const std::string octets =
        "\xEF\xBB\xBFKALVIX-MAGASIN 1\r\n"
        "; a comment\r\n"
        "\r\n"
        "   \"Position_verticale\" = entier:-0012  \r\n"
        "\t\"Message_1\"=\"\\x41\\x62c \\t\\\"\"\r\n"
        "\"Raw\"=\"\xE9t\xE9\"";  // last line without a line end, raw high bytes
    const ContenuFichierValeurs relu = LireFichierValeurs(octets);
    EXPECT_TRUE(relu.anomalies.empty()) << relu.anomalies.front().message;
    const std::vector<ValeurStockee> attendues = {
        {"Position_verticale", -12}, {"Message_1", "Abc \t\""}, {"Raw", "\xE9t\xE9"}};
    EXPECT_EQ(relu.valeurs, attendues);
}

TEST(FichierValeurs, WholeFileRejectedWhenNotOfThisFormat) {
    struct Cas {
        const char* octets;
        const char* motDuMessage;
    };
    // The first line must match exactly, including letter case and version: "1.0" is not "1". A
    // byte order mark alone counts as an empty file. The field is a plain C string, so the PNG
    // case ends at its first null and the reader gets eight bytes.
    const Cas cas[] = {
        {"", "vide"},
        {"\xEF\xBB\xBF", "vide"},
        {"KALVIX-MAGASIN 2\n\"a\"=entier:1\n", "version \"2\""},
        {"KALVIX-MAGASIN 1.0\n\"a\"=entier:1\n", "version"},
        {"[Kalvix]\nX_origine=5\n", "premi\xE8re ligne"},
        {"\x89PNG\r\n\x1A\n\0\0", "premi\xE8re ligne"},
        {"kalvix-magasin 1\n", "premi\xE8re ligne"},
        {"KALVIX-MAGASIN", "premi\xE8re ligne"},
    };
    for (const Cas& c : cas) {
        const ContenuFichierValeurs relu = LireFichierValeurs(c.octets);
        EXPECT_TRUE(relu.valeurs.empty()) << c.octets;
        ASSERT_EQ(relu.anomalies.size(), 1u) << c.octets;
        EXPECT_EQ(relu.anomalies[0].ligne, 0u);
        EXPECT_NE(relu.anomalies[0].message.find(c.motDuMessage), std::string::npos)
            << relu.anomalies[0].message;
    }
}

// Each damaged line is reported with its number and, when it can be read,
// the value's name; every other value of the file is kept.
TEST(FichierValeurs, DamagedLineLosesOnlyItsValue) {
    struct Cas {
        std::string ligne;
        std::string debutDuMessage;
    };
    // The first two cases lie one step outside the 32-bit range, whose ends are 2147483647 and
    // -2147483648; the third is too long even for 64 bits. A backslash at the end of a line counts
    // as a missing closing quote, but a cut \x has its own message. For a repeated name the first
    // value wins and the message gives its line.
    const Cas cas[] = {
        {"\"Hauteur_lettres\"=entier:2147483648", "valeur 'Hauteur_lettres' : entier hors"},
        {"\"Hauteur_lettres\"=entier:-2147483649", "valeur 'Hauteur_lettres' : entier hors"},
        {"\"Hauteur_lettres\"=entier:99999999999999999999999", "valeur 'Hauteur_lettres' : entier"},
        {"\"Hauteur_lettres\"=entier:", "valeur 'Hauteur_lettres' : chiffres attendus"},
        {"\"Hauteur_lettres\"=entier:+3", "valeur 'Hauteur_lettres' : chiffres attendus"},
        {"\"Hauteur_lettres\"=entier:3x", "valeur 'Hauteur_lettres' : caract\xE8res en trop"},
        {"\"Hauteur_lettres\"=3", "valeur 'Hauteur_lettres' : cha\xEEne entre guillemets"},
        {"\"Hauteur_lettres\"=\"abc", "valeur 'Hauteur_lettres' : guillemet fermant"},
        {"\"Hauteur_lettres\"=\"abc\\", "valeur 'Hauteur_lettres' : guillemet fermant"},
        {"\"Hauteur_lettres\"=\"a\\qb\"", "valeur 'Hauteur_lettres' : s\xE9quence"},
        {"\"Hauteur_lettres\"=\"a\\x4\"", "valeur 'Hauteur_lettres' : \\x sans deux"},
        {"\"Hauteur_lettres\"=\"a\\x", "valeur 'Hauteur_lettres' : \\x sans deux"},
        {"\"Hauteur_lettres\" \"3\"", "valeur 'Hauteur_lettres' : '=' attendu"},
        {"\"Hauteur_lettres\"=\"3\" \"4\"", "valeur 'Hauteur_lettres' : caract\xE8res en trop"},
        {"\"Hauteur_lettres=3", "guillemet fermant manquant apr\xE8s le nom"},
        {"Hauteur_lettres=3", "guillemet ouvrant attendu avant le nom"},
        {"\"Position_verticale\"=entier:50",
         "valeur 'Position_verticale' d\xE9j\xE0 d\xE9"
         "finie ligne 2"},
    };
    for (const Cas& c : cas) {
        const std::string octets =
            kEntete + "\"Position_verticale\"=entier:40\n" + c.ligne + "\n\"Message_1\"=\"ABC\"\n";
        const ContenuFichierValeurs relu = LireFichierValeurs(octets);
        const std::vector<ValeurStockee> gardees = {{"Position_verticale", 40},
                                                    {"Message_1", "ABC"}};
        EXPECT_EQ(relu.valeurs, gardees) << c.ligne;
        ASSERT_EQ(relu.anomalies.size(), 1u) << c.ligne;
        EXPECT_EQ(relu.anomalies[0].ligne, 3u) << c.ligne;
        EXPECT_TRUE(relu.anomalies[0].message.starts_with(c.debutDuMessage))
            << c.ligne << " -> " << relu.anomalies[0].message;
    }
}

TEST(FichierValeurs, PastAHundredDamagedLinesTheRestAreCounted) {
    std::string octets = kEntete;
    for (int i = 0; i < 1000; ++i) octets += "x\n\"V" + std::to_string(i) + "\"=entier:1\n";
    const ContenuFichierValeurs relu = LireFichierValeurs(octets);
    EXPECT_EQ(relu.valeurs.size(), 1000u);
    ASSERT_EQ(relu.anomalies.size(), 101u);
    EXPECT_EQ(relu.anomalies[99].ligne, 200u);
    EXPECT_EQ(relu.anomalies[100], (AnomalieFichier{0,
                                                    "et 900 autres lignes endommag\xE9"
                                                    "es"}));
}

TEST(FichierValeurs, MessagesShowControlBytesOfNamesAsQuestionMarks) {
    const ContenuFichierValeurs relu =
        LireFichierValeurs(kEntete + "\"a\\x01\\r" + std::string(100, 'n') + "\"=entier:x\n");
    ASSERT_EQ(relu.anomalies.size(), 1u);
    const std::string& message = relu.anomalies[0].message;
    EXPECT_TRUE(message.starts_with("valeur 'a??nnn")) << message;
    EXPECT_NE(message.find("...' :"), std::string::npos) << message;
}

TEST(FichierValeurs, TruncatedFileKeepsTheWholeLinesBeforeTheCut) {
    const std::vector<ValeurStockee> valeurs = {
        {"Auteur", "Equipe Kalvix"}, {"X_origine", 100}, {"Message_defilant", TousLesOctets(1)}};
    const std::string complet = EcrireFichierValeurs(valeurs);
    const std::size_t finDeuxiemeValeur = complet.find("\"Message_defilant\"");
    // The cut moves one byte at a time through the last value. The loop stops two bytes short of
    // the full length because a last line is valid without its line end: removing that byte alone
    // would lose nothing.
    for (std::size_t coupe = finDeuxiemeValeur; coupe + 1 < complet.size(); ++coupe) {
        const ContenuFichierValeurs relu = LireFichierValeurs(complet.substr(0, coupe));
        const std::vector<ValeurStockee> debut(valeurs.begin(), valeurs.begin() + 2);
        ASSERT_EQ(relu.valeurs, debut) << "cut at " << coupe;
        // At the first position the cut falls exactly between two lines, so nothing is damaged and
        // no anomaly is due.
        if (coupe > finDeuxiemeValeur) {
            EXPECT_EQ(relu.anomalies.size(), 1u) << "cut at " << coupe;
        }
    }
}

// Seeded mutations of a valid file: the reader never crashes or hangs, and
// whatever it keeps is written and read back unchanged and without anomaly.
TEST(FichierValeurs, RandomMutationsOfAValidFile) {
    const std::vector<ValeurStockee> valeurs = {{"Auteur", "Equipe Kalvix"},
                                                {"X_origine", -5},
                                                {"Y_origine", 2147483647},
                                                {"Position_verticale", 12},
                                                {"Message_defilant", TousLesOctets(1)},
                                                {"Message_1", "MESSAGE 1 *"}};
    const std::string valide = EcrireFichierValeurs(valeurs, "commentaire");
    // Characters that carry meaning in the format, so that many changes hit its syntax rather than
    // plain text. The s suffix keeps the null byte and the letters after it.
    const std::string alphabet = "\"\\=:-0123456789xXentier;\r\n\t \xFF\0aF"s;
    // The seed is fixed and the numbers are used directly with %, so the same trial can be
    // replayed from the number printed on failure.
    std::mt19937 hasard(20261216);
    std::size_t valeursGardees = 0;
    for (int essai = 0; essai < 20000; ++essai) {
        std::string octets = valide;
        const int mutations = 1 + static_cast<int>(hasard() % 8);
        for (int m = 0; m < mutations; ++m) {
            // An earlier mutation may have emptied the text; position 0 avoids a remainder by
            // zero, and the cases that need an existing byte test for it themselves.
            const std::size_t pos = octets.empty() ? 0 : hasard() % octets.size();
            const char octet = (hasard() % 2) ? alphabet[hasard() % alphabet.size()]
                                              : static_cast<char>(hasard() & 0xFF);
            switch (hasard() % 5) {
                case 0:
                    if (!octets.empty()) octets[pos] = octet;
                    break;
                case 1:
                    octets.insert(octets.begin() + pos, octet);
                    break;
                case 2:
                    // Removes one to four bytes; erase stops at the end of the string when fewer
                    // are left.
                    if (!octets.empty()) octets.erase(pos, 1 + hasard() % 4);
                    break;
                case 3:
                    octets.resize(pos);
                    break;
                default: {
                    // Inserts up to 39 bytes taken from the valid file, which can repeat a name or
                    // place one line inside another.
                    const std::size_t debut = hasard() % (valide.size());
                    octets.insert(pos, valide.substr(debut, hasard() % 40));
                }
            }
        }
        const ContenuFichierValeurs relu = LireFichierValeurs(octets);
        valeursGardees += relu.valeurs.size();
        // Reading back without an anomaly also shows that the reader never keeps the same name
        // twice, since a repeated name would be reported here.
        const ContenuFichierValeurs ecritPuisRelu =
            LireFichierValeurs(EcrireFichierValeurs(relu.valeurs));
        ASSERT_TRUE(ecritPuisRelu.anomalies.empty()) << "trial " << essai;
        ASSERT_EQ(ecritPuisRelu.valeurs, relu.valeurs) << "trial " << essai;
    }
    // Most mutations leave most lines readable: the run exercised the reader.
    EXPECT_GT(valeursGardees, 20000u);
}

}  // namespace
}  // namespace kalvix
