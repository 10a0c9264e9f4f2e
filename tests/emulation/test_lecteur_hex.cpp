// The Intel HEX reader: what gpasm writes reads back word for word; damaged
// files are refused with the line named, never read past the chip's memory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <string>

#include "AssemblageHex.h"
#include "emulation/LecteurHex.h"
#include "support/DossierTemporaire.h"
#include "support/EnAnglais.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

// One record with its checksum computed.
std::string Enregistrement(int type, uint16_t adresse, std::initializer_list<int> octets) {
    static const char* h = "0123456789ABCDEF";
    std::string s = ":";
    int somme = 0;
    // Writes v as two upper-case hex digits and adds it to the running sum, so every field after
    // the colon must pass through here for the checksum to come out right.
    auto octet = [&](int v) {
        s += h[(v >> 4) & 0xF];
        s += h[v & 0xF];
        somme += v;
    };
    octet(static_cast<int>(octets.size()));
    // The address counts bytes and goes high byte first; it is twice the word address, so 0x0800
    // stands for word 0x400. Data words go low byte first: {0x05, 0x28} is the word 0x2805.
    octet(adresse >> 8);
    octet(adresse & 0xFF);
    octet(type);
    for (int o : octets) octet(o);
    // Two's complement of the sum, so that the bytes of a record add up to 0 modulo 256. For
    // {0x05, 0x28} at address 0 the sum is 0x2F and the checksum 0xD1. The outer mask turns 0x100
    // into 00 when the low byte of the sum is zero.
    octet((0x100 - (somme & 0xFF)) & 0xFF);
    return s + "\r\n";
}

const std::string kFin = ":00000001FF\r\n";

TEST(LecteurHex, RelitMotParMotCeQueGpasmAEcrit) {
    const auto assemblage = test::AssemblerProgramme(
        "        GOTO 5\n        ORG 4\n        RETFIE\n        MOVLW 0xA5\n"
        "        ORG 0x3FF\n        RETLW 0x42\n"
        "        ORG 0x2100\n        DE 0x12, 0x34\n");
    ASSERT_TRUE(assemblage.reussi) << assemblage.messages;
    const ImageProgramme image = LireHex(assemblage.hex);
    // A second reader supplies the expected words. The loop compares only those below
    // kTailleProgramme, because configuration and EEPROM words land in other members of the image
    // and would index past the program.
    const test::MotsProgramme attendus = test::LireHexIntel(assemblage.hex);
    for (const auto& [adresse, mot] : attendus) {
        if (adresse < kTailleProgramme) {
            EXPECT_EQ(image.programme[adresse], mot) << std::hex << adresse;
        }
    }
    // Encodings written out by hand, so that a mistake common to both readers still shows: GOTO 5
    // is 0x2800 | 5, and MOVLW 0xA5 is 0x3000 | 0xA5.
    EXPECT_EQ(image.programme[0x000], 0x2805);
    EXPECT_EQ(image.programme[0x004], 0x0009);
    EXPECT_EQ(image.programme[0x005], 0x30A5);
    EXPECT_EQ(image.programme[0x3FF], 0x3442);
    // Address 1 falls in the gap before ORG 4: a word the file does not give keeps the erased
    // value.
    EXPECT_EQ(image.programme[0x001], kMotVierge);
    EXPECT_TRUE(image.configurationLue);
    EXPECT_EQ(image.configuration, 0x3FF3);
    EXPECT_EQ(image.eeprom[0], 0x12);
    EXPECT_EQ(image.eeprom[1], 0x34);
    // Words 0, 4, 5 and 0x3FF. The configuration word and the two EEPROM bytes are not counted.
    EXPECT_EQ(image.motsProgrammeLus, 4u);
}

TEST(LecteurHex, AccepteLesFinsDeLigneEtLesBlancs) {
    // Mixes CR LF and bare LF, a line of spaces, and a blank line after the end record, where only
    // another record is an error. The type 4 record sets the upper address to 0, which moves
    // nothing.
    const std::string hex = Enregistrement(0, 0x0000, {0x05, 0x28}) + "\n   \n" +
                            Enregistrement(4, 0, {0x00, 0x00}) + kFin + "\n";
    EXPECT_EQ(LireHex(hex).programme[0], 0x2805);
}

// Used by the French and the English tests. The first looks for attendu inside the message, the
// second compares it with the whole message.
struct CasErrone {
    const char* nom;
    std::string texte;
    const char* attendu;  // part of the message
};

TEST(LecteurHex, RefuseUnFichierAbimeEnNommantLaLigne) {
    const std::string bon = Enregistrement(0, 0x0000, {0x05, 0x28});
    std::string mauvaiseSomme = bon;
    // The record ends in CR LF, so size() - 3 is the last checksum digit. The choice between '0'
    // and '1' guarantees that the digit really changes.
    mauvaiseSomme[mauvaiseSomme.size() - 3] =
        mauvaiseSomme[mauvaiseSomme.size() - 3] == '0' ? '1' : '0';
    // Messages are Latin-1 bytes. A \x escape swallows the hex digits after it, hence the texts
    // cut after \xE9 and the literal split before "es". Addresses in the messages are word
    // addresses: byte 0x4280 is reported as 0x2140, and upper address 1 gives byte 0x10000, word
    // 0x8000. Overwriting the length with 04 also spoils the checksum, so that case needs the
    // length to be checked before the sum. Records built by Enregistrement and left unaltered have
    // a good checksum, which lets the type, address and 14-bit checks be reached.
    const CasErrone cas[] = {
        {"somme", bon + mauvaiseSomme + kFin, "ligne 2 : somme de contr\xF4le incorrecte"},
        {"deux points", bon + "00000001FF\r\n",
         "ligne 2 : un enregistrement doit commencer par ':'"},
        {"chiffre", ":02000000G52831\r\n" + kFin, "ligne 1 : caract\xE8re non hexad\xE9"},
        {"impair", ":0200000005283\r\n" + kFin, "ligne 1 : nombre impair"},
        {"court", ":0000\r\n" + kFin, "ligne 1 : enregistrement trop court"},
        {"longueur", Enregistrement(0, 0, {1, 2, 3}).replace(1, 2, "04") + kFin,
         "ligne 1 : la longueur annonc\xE9"},
        {"type", Enregistrement(3, 0, {0, 0, 0, 0}) + kFin, "type d'enregistrement 0x03 inconnu"},
        {"fin mal formee", Enregistrement(1, 0, {0}), "enregistrement de fin mal form\xE9"},
        {"adresse 0x400", Enregistrement(0, 0x0800, {0xFF, 0x3F}) + kFin,
         "ligne 1 : l'adresse 0x0400 n'existe pas dans un PIC16F84"},
        {"adresse haute", Enregistrement(4, 0, {0x00, 0x01}) + Enregistrement(0, 0, {0, 0}) + kFin,
         "ligne 2 : l'adresse 0x8000 n'existe pas"},
        {"entre ID et config", Enregistrement(0, 0x4008, {0, 0}) + kFin, "0x2004 n'existe pas"},
        {"apres l'EEPROM", Enregistrement(0, 0x4280, {0, 0}) + kFin, "0x2140 n'existe pas"},
        {"15 bits", Enregistrement(0, 0, {0xFF, 0x7F}) + kFin, "d\xE9passe 14 bits"},
        {"sans fin", bon, "fichier tronqu\xE9"},
        {"vide", "", "fichier tronqu\xE9"},
        {"apres la fin", bon + kFin + bon,
         "ligne 3 : donn\xE9"
         "es apr\xE8s l'enregistrement de fin"},
    };
    for (const CasErrone& c : cas) {
        try {
            LireHex(c.texte);
            ADD_FAILURE() << c.nom << " : accepte";
        } catch (const ErreurHex& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos)
                << c.nom << " : " << e.what();
        }
    }
}

TEST(LecteurHex, AccepteLesZonesIdConfigurationEtEeprom) {
    // Byte addresses again: 0x4000 is ID word 0x2000, 0x400E the configuration word 0x2007, and
    // 0x427E word 0x213F, the last EEPROM cell (0x2100 + 63). The next one, 0x2140, is refused in
    // the test above.
    const std::string hex = Enregistrement(0, 0x4000, {1, 0, 2, 0, 3, 0, 4, 0}) +
                            Enregistrement(0, 0x400E, {0xF3, 0x3F}) +
                            Enregistrement(0, 0x427E, {0x99, 0x00}) + kFin;
    const ImageProgramme image = LireHex(hex);
    EXPECT_EQ(image.id[3], 4);
    EXPECT_EQ(image.configuration, 0x3FF3);
    EXPECT_EQ(image.eeprom[63], 0x99);
    EXPECT_EQ(image.motsProgrammeLus, 0u);
}

TEST(LecteurHex, FichierAbsentOuIllisible) {
    test::DossierTemporaire dossier;
    try {
        LireFichierHex(dossier / "Kalvix.HEX");
        ADD_FAILURE() << "fichier absent accepte";
    } catch (const ErreurHex& e) {
        // The folder looked in is named.
        EXPECT_EQ(std::string(e.what()), "Le fichier Kalvix.HEX n'existe pas dans le dossier " +
                                             dossier.Chemin().string() +
                                             " : g\xE9n\xE9rez et assemblez d'abord le programme.");
    }
    std::filesystem::create_directory(dossier / "Dossier.HEX");
    try {
        LireFichierHex(dossier / "Dossier.HEX");
        ADD_FAILURE() << "dossier accepte";
    } catch (const ErreurHex& e) {
        EXPECT_EQ(std::string(e.what()), "Dossier.HEX n'est pas un fichier ordinaire.");
    }
    // A valid record without the end record, so the error comes from the contents and no longer
    // from the kind of file.
    test::EcrireFichier(dossier / "Kalvix.HEX", Enregistrement(0, 0, {0x05, 0x28}));
    try {
        LireFichierHex(dossier / "Kalvix.HEX");
        ADD_FAILURE() << "fichier tronque accepte";
    } catch (const ErreurHex& e) {
        // rfind from position 0 can match only at the start, so this checks that the message
        // begins with the file name.
        EXPECT_EQ(std::string(e.what()).rfind("Kalvix.HEX, fichier tronqu\xE9", 0), 0u) << e.what();
    }
}

// What cannot be a 16F84 image is refused before it is read: a FIFO (reading
// it would wait for a writer) and a file far larger than any image.
TEST(LecteurHex, RefuseSansLeLireCeQuiNePeutPasEtreUneImage) {
    test::DossierTemporaire dossier;
    const std::filesystem::path tube = dossier / "Tube.HEX";
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    try {
        LireFichierHex(tube);
        ADD_FAILURE() << "FIFO acceptee";
    } catch (const ErreurHex& e) {
        EXPECT_EQ(std::string(e.what()), "Tube.HEX n'est pas un fichier ordinaire.");
    }
    const std::filesystem::path enorme = dossier / "Kalvix.HEX";
    // resize_file needs an existing file. The text starts with a valid end record, and the
    // expected message shows that the size alone decides.
    test::EcrireFichier(enorme, kFin);
    std::filesystem::resize_file(enorme, 1ull << 30);  // sparse
    try {
        LireFichierHex(enorme);
        ADD_FAILURE() << "fichier enorme accepte";
    } catch (const ErreurHex& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Kalvix.HEX est trop grand (1073741824 octets) pour \xEAtre l'image d'un "
                  "PIC16F84, qui tient en 262144 octets au plus.");
    }
}

TEST(LecteurHex, UnMotEcritPlusieursFoisCompteUneFois) {
    std::string texte;
    for (int fois = 0; fois < 5; ++fois) {
        // Words 0 and 1, written again on each of the five passes.
        texte += Enregistrement(0, 0, {0x05, 0x28, 0x06, 0x28});
        texte += Enregistrement(0, 0, {0x05});  // low byte alone, again
    }
    // Byte 0x7FE is word 0x3FF, the last of the program. Its value 0x3FFF looks like erased
    // memory, so presence cannot be deduced from the value and has to be recorded separately.
    texte += Enregistrement(0, 0x7FE, {0xFF, 0x3F}) + kFin;
    const ImageProgramme image = LireHex(texte);
    // Distinct words 0, 1 and 0x3FF; adding up the words touched by each record would give 16.
    EXPECT_EQ(image.motsProgrammeLus, 3u);
    // The erased-looking word at 0x3FF was written all the same.
    EXPECT_EQ(image.motsPresents.count(), 3u);
    EXPECT_TRUE(image.motsPresents[0] && image.motsPresents[1] && image.motsPresents[0x3FF]);
}

// Random damage to a real file: every outcome is a program image or an
// ErreurHex, never a crash or another exception.
TEST(LecteurHex, MutationsAleatoires) {
    const auto assemblage = test::AssemblerProgramme(
        "        MOVLW 1\n        MOVWF PORTB\n        GOTO 0\n        ORG 0x2100\n        DE 7\n");
    ASSERT_TRUE(assemblage.reussi) << assemblage.messages;
    // The fixed seed makes the 3000 damaged texts the same on every run, so a failure can be
    // reproduced.
    std::mt19937 alea(20261216);
    const std::string alphabet = "0123456789ABCDEF:\r\n x";
    int refuses = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte = assemblage.hex;
        const int mutations = 1 + static_cast<int>(alea() % 4);
        // Erasures can empty the text, and the modulo by size() below would then divide by zero.
        for (int m = 0; m < mutations && !texte.empty(); ++m) {
            const std::size_t i = alea() % texte.size();
            switch (alea() % 3) {
                case 0:
                    // May draw the character already there, so a mutation can leave the text
                    // intact.
                    texte[i] = alphabet[alea() % alphabet.size()];
                    break;
                case 1:
                    // erase stops at the end of the string when fewer characters remain than asked
                    // for.
                    texte.erase(i, 1 + alea() % 8);
                    break;
                default:
                    texte.insert(i, 1, alphabet[alea() % alphabet.size()]);
                    break;
            }
        }
        try {
            // The image is ignored: returning is as good as ErreurHex, while any other exception
            // leaves the test body and fails it.
            LireHex(texte);
        } catch (const ErreurHex&) {
            ++refuses;
        }
    }
    // Some damage is harmless, such as an added blank line, so not every text must be refused. The
    // floor catches a reader that has become too tolerant.
    EXPECT_GT(refuses, 2000);
}

// A damaged or missing file, on disk, said in English with the same values.
class LecteurHexEnAnglais : public test::EnAnglais {};

TEST_F(LecteurHexEnAnglais, LesFichiersRefusesLeDisentEnAnglais) {
    const std::string bon = Enregistrement(0, 0x0000, {0x05, 0x28});
    std::string mauvaiseSomme = bon;
    // The right checksum is D1, so this makes it D0, the two values quoted in the expected
    // message.
    mauvaiseSomme[mauvaiseSomme.size() - 3] = '0';
    const CasErrone cas[] = {
        {"somme", bon + mauvaiseSomme + kFin,
         "Kalvix.HEX, line 2: wrong checksum (read 0xD0, expected 0xD1)."},
        {"chiffre", ":02000000G52831\r\n" + kFin,
         "Kalvix.HEX, line 1: non-hexadecimal character in column 10."},
        {"longueur", Enregistrement(0, 0, {1, 2, 3}).replace(1, 2, "04") + kFin,
         "Kalvix.HEX, line 1: the stated length (4 bytes) does not match the contents (3 bytes)."},
        {"adresse 0x400", Enregistrement(0, 0x0800, {0xFF, 0x3F}) + kFin,
         "Kalvix.HEX, line 1: address 0x0400 does not exist in a PIC16F84 (a file for another "
         "chip?)."},
        {"apres la fin", bon + kFin + bon,
         "Kalvix.HEX, line 3: data after the end-of-file record."},
        {"sans fin", bon,
         "Kalvix.HEX, truncated file: the end-of-file record (:00000001FF) is missing."},
    };
    test::DossierTemporaire dossier;
    // Returns the message, or "accepte", which equals no expected text, so a file wrongly accepted
    // shows up as a mismatch.
    const auto erreur = [&]() -> std::string {
        try {
            LireFichierHex(dossier / "Kalvix.HEX");
        } catch (const ErreurHex& e) {
            return e.what();
        }
        return "accepte";
    };
    for (const CasErrone& c : cas) {
        test::EcrireFichier(dossier / "Kalvix.HEX", c.texte);
        EXPECT_EQ(erreur(), c.attendu) << c.nom;
    }
    // Removing the file tests its absence and also frees the name for the directory created below.
    std::filesystem::remove(dossier / "Kalvix.HEX");
    EXPECT_EQ(erreur(), "The file Kalvix.HEX does not exist in the folder " +
                            dossier.Chemin().string() +
                            ": generate and assemble the program first.");
    std::filesystem::create_directory(dossier / "Kalvix.HEX");
    EXPECT_EQ(erreur(), "Kalvix.HEX is not a regular file.");
}

}  // namespace
}  // namespace kalvix
