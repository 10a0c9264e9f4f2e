/*
 * Builds a table of configuration files held as byte strings, each paired with either the record
 * it must open to or fragments of the error it must raise. Ouvert and Refuse fill the two kinds of
 * case. Expected records start from a default ParametresOsd and change only what the file should
 * change, so each case also checks that the other values stay at their defaults. The cases that
 * open come first, then those refused.
 */
#include "support/TableConfigurations.h"

#include "config/FichierConfiguration.h"
#include "preview/FiltreMessage.h"

namespace kalvix::test {

namespace {

const std::string kEntete = "KALVIX-MAGASIN 1\n";

// The bytes from..to (inclusive), escaped for a values file.
std::string OctetsEchappes(int de, int a) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string texte;
    for (int c = de; c <= a; ++c) {
        texte += "\\x";
        // High half first, then low half: 0xE0 is written \xE0.
        texte += kHex[c >> 4];
        texte += kHex[c & 15];
    }
    return texte;
}

// The raw counterpart of OctetsEchappes, used to work out expected texts. The counter is an int so
// that the loop can end after 0xFF.
std::string Octets(int de, int a) {
    std::string texte;
    for (int c = de; c <= a; ++c) texte += static_cast<char>(c);
    return texte;
}

// An opened case has a record and no error text; Refuse does the reverse, and its nullopt is what
// marks a refusal.
CasConfiguration Ouvert(std::string nom, std::string octets, ParametresOsd attendu) {
    return {std::move(nom), std::move(octets), std::move(attendu), {}};
}

CasConfiguration Refuse(std::string nom, std::string octets, std::vector<std::string> erreur) {
    return {std::move(nom), std::move(octets), std::nullopt, std::move(erreur)};
}

}  // namespace

// The last message is eleven characters long, the longest that the "textes trop longs" case lets
// through, and the third is empty, so both ends are covered.
ParametresOsd ParametresEssai() {
    ParametresOsd p;
    p.posVert = 77;
    p.posHor = 30;
    p.hauteur = 7;
    p.vitesseDef = 40;
    p.choixMessage = 3;
    p.messageDefilant = "RELAIS F1ZZZ 145.600 MHz / ASSOCIATION";
    p.messages = {"CLUB", "ANTENNE 2", "", "10 MHz", "JOUR 'J'", "Z*Z*Z*Z*Z*Z"};
    p.xOrigine = 21;
    p.yOrigine = 34;
    return p;
}

// Works on its own copy, so the caller's record keeps its origin.
ParametresOsd AvecOrigine(ParametresOsd parametres, const ParametresOsd& reference) {
    parametres.xOrigine = reference.xOrigine;
    parametres.yOrigine = reference.yOrigine;
    return parametres;
}

std::vector<CasConfiguration> TableConfigurations() {
    std::vector<CasConfiguration> table;
    // Stands for the first-run values, which a setting must keep when the file does not name it or
    // gives it an unusable value.
    const ParametresOsd premier;

    // The bytes come from the program's own writer, so this case checks that writing and reading
    // back agree.
    table.push_back(Ouvert("complet", OctetsConfiguration(ParametresEssai()), ParametresEssai()));

    {
        // As a hand edit leaves it: CR LF, a byte order mark, blanks, comments,
        // values in another order, an unknown value.
        ParametresOsd attendu = premier;
        // Only the two known values change; the unknown "Antenne" must be ignored without an
        // error.
        attendu.hauteur = 4;
        attendu.messages[1] = "SALUT";
        table.push_back(Ouvert("edite a la main",
                               "\xEF\xBB\xBF"
                               "KALVIX-MAGASIN 1\r\n; club\r\n\r\n"
                               "  \"Message_2\" = \"SALUT\"\r\n\"Hauteur_lettres\"=entier:4\r\n"
                               "\"Antenne\"=\"yagi\"\r\n",
                               attendu));
    }
    {
        // Each number is judged on its own: 36 and 6 are taken, while 200, 0 and 8 leave their
        // settings at the defaults instead of being clamped or having the file refused.
        ParametresOsd attendu = premier;
        attendu.posHor = 36;
        attendu.vitesseDef = 6;
        table.push_back(Ouvert("hors plage",
                               kEntete +
                                   "\"Position_verticale\"=entier:200\n"
                                   "\"Position_horizontale\"=entier:36\n"
                                   "\"Hauteur_lettres\"=entier:0\n"
                                   "\"Vitesse_defilement\"=entier:6\n"
                                   "\"Choix_message\"=entier:8\n"
                                   "\"Message_1\"=\"" +
                                   premier.messages[0] + "\"\n",
                               attendu));
        // Negative numbers, down to the smallest 32-bit integer, must parse without an error and
        // then be dropped as out of range.
        ParametresOsd negatif = premier;
        table.push_back(Ouvert("negatifs",
                               kEntete + "\"Choix_message\"=entier:-1\n"
                                         "\"Position_verticale\"=entier:-2147483648\n",
                               negatif));
    }
    {
        ParametresOsd attendu = premier;
        // Texts are cut, not refused: 300 letters come down to 160, and messages of 16 and 15
        // characters to 11.
        attendu.messageDefilant = std::string(160, 'A');
        attendu.messages[0] = "ABCDEFGHIJK";
        attendu.messages[5] = "0123456789z";
        table.push_back(Ouvert("textes trop longs",
                               kEntete + "\"Message_defilant\"=\"" + std::string(300, 'A') +
                                   "\"\n\"Message_1\"=\"ABCDEFGHIJKLMNOP\"\n"
                                   "\"Message_6\"=\"0123456789zZZZZ\"\n",
                               attendu));
    }
    {
        ParametresOsd attendu = premier;
        // Letters go to capitals except in MHz, \xE0 becomes A and \xEB becomes E, while \xFB,
        // \xE7, the comma and the dash each become a space. An escape takes two digits only, so
        // \xE7a is one byte followed by an a, giving a space and an A.
        attendu.messageDefilant = "BONJOUR A TOUS / NOEL / 10 MHz / AO T /  A / US";
        attendu.messages[2] = "1 5 V   3";
        table.push_back(Ouvert("filtre comme a la frappe",
                               kEntete +
                                   "\"Message_defilant\"=\"Bonjour \\xE0 tous / No\\xEBl / 10 "
                                   "mhz / ao\\xFBt / \\xE7"
                                   "a / \\xB5s\"\n"
                                   "\"Message_3\"=\"1,5 V - 3\"\n",
                               attendu));
    }
    {
        // Every byte, 0x00 to 0xFF, in the texts.
        ParametresOsd bas = premier;
        // The expected text comes from FiltrerMessage itself, so opening a file must agree with
        // that filter for each byte. The ranges fit the limits exactly: 0x00 to 0x9F is 160 bytes,
        // 0xA0 to 0xAA is 11, so nothing is cut.
        bas.messageDefilant = FiltrerMessage(Octets(0x00, 0x9F));
        bas.messages[0] = FiltrerMessage(Octets(0xA0, 0xAA));
        table.push_back(Ouvert("octets 00 a 9F",
                               kEntete + "\"Message_defilant\"=\"" + OctetsEchappes(0x00, 0x9F) +
                                   "\"\n\"Message_1\"=\"" + OctetsEchappes(0xA0, 0xAA) + "\"\n",
                               bas));
        ParametresOsd haut = premier;
        haut.messageDefilant = FiltrerMessage(Octets(0xA0, 0xFF));
        for (std::size_t i = 0; i < 6; ++i) {
            // Two bytes per message: the first gets F4 and F5, the sixth FE and FF. The loop that
            // writes the file below must use the same split.
            const int debut = 0xF4 + int(i) * 2;
            haut.messages[i] = FiltrerMessage(Octets(debut, std::min(debut + 1, 0xFF)));
        }
        std::string octets =
            kEntete + "\"Message_defilant\"=\"" + OctetsEchappes(0xA0, 0xFF) + "\"\n";
        for (std::size_t i = 0; i < 6; ++i) {
            const int debut = 0xF4 + int(i) * 2;
            octets += "\"Message_" + std::to_string(i + 1) + "\"=\"" +
                      OctetsEchappes(debut, std::min(debut + 1, 0xFF)) + "\"\n";
        }
        table.push_back(Ouvert("octets A0 a FF", octets, haut));
    }
    {
        ParametresOsd attendu = premier;
        // An empty text is a value in its own right and must come through as empty.
        attendu.messages[3] = "";
        table.push_back(Ouvert("texte vide", kEntete + "\"Message_4\"=\"\"\n", attendu));
    }
    {
        // Files of earlier versions hold the window's place: read, and left aside.
        ParametresOsd attendu = premier;
        attendu.hauteur = 5;
        table.push_back(Ouvert("avec origine",
                               kEntete + "\"X_origine\"=entier:-50\n\"Y_origine\"=entier:5000\n"
                                         "\"Hauteur_lettres\"=entier:5\n",
                               attendu));
        // Origin values alone are enough for the file to open, unlike the unknown "Auteur" alone
        // in the "sans parametre" case.
        table.push_back(Ouvert("origine seule", kEntete + "\"X_origine\"=entier:300\n", premier));
    }

    table.push_back(Refuse("valeur endommagee",
                           kEntete + "; ok\n\"Position_verticale\"=entier:50\n"
                                     "\"Hauteur_lettres\"=entier:abc\n",
                           {", ligne 4 : ", "Hauteur_lettres", "chiffres attendus"}));
    // Here the value is well formed but of the wrong type. \xEA is the Windows-1252 byte for ê, as
    // the error texts are in that encoding.
    table.push_back(Refuse("type incorrect",
                           kEntete + "\"Message_1\"=\"OK\"\n\"Position_verticale\"=\"12\"\n",
                           {", ligne 3 : Position_verticale doit \xEAtre un nombre entier"}));
    table.push_back(
        Refuse("texte au lieu d'entier inverse", kEntete + "\"Message_defilant\"=entier:5\n",
               {", ligne 2 : Message_defilant doit \xEAtre un texte entre guillemets"}));
    table.push_back(Refuse("guillemet manquant", kEntete + "\"Message_1\"=\"OK\n",
                           {", ligne 2 : ", "guillemet fermant manquant"}));
    table.push_back(Refuse("valeur en double",
                           kEntete + "\"Message_1\"=\"A\"\n\"Message_1\"=\"B\"\n",
                           {", ligne 3 : ", "ligne 2"}));
    table.push_back(Refuse(
        "fichier etranger", "[Desktop Entry]\nName=Kalvix\n",
        {", ligne 1 : ce n'est pas un fichier de configuration Kalvix", "KALVIX-MAGASIN 1"}));
    // The length is given because the bytes contain zeros; without it the string would stop after
    // the first eight.
    table.push_back(
        Refuse("image PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), {", ligne 1 : "}));
    table.push_back(Refuse("version inconnue", "KALVIX-MAGASIN 2\n\"Message_1\"=\"A\"\n",
                           {", ligne 1 : ", "version"}));
    table.push_back(Refuse("vide", "", {"fichier vide"}));
    // The syntax is right but no value is a known one, which must be refused rather than opened as
    // a record of defaults.
    table.push_back(Refuse("sans parametre", kEntete + "\"Auteur\"=\"Equipe Kalvix\"\n",
                           {"aucun param\xE8tre"}));
    return table;
}

}  // namespace kalvix::test
