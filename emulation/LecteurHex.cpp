/*
 * Turns Intel HEX text into a program image one record at a time, and throws at the first damage
 * it meets. The file entry point makes a bounded read, hands the text to the parser and puts the
 * file name in front of its error. The parser cuts the text into trimmed lines; each is decoded to
 * bytes and checked for length and checksum before its data goes, byte by byte, to the program,
 * ID, configuration or EEPROM area. An extended address carries over to later records, so records
 * must be taken in file order.
 */
#include "emulation/LecteurHex.h"

#include <cstdint>
#include <iterator>
#include <system_error>
#include <vector>

#include "config/CheminLisible.h"
#include "config/LectureBornee.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// Fills the digits from the right, so there are exactly `chiffres` of them: Hex(0x2A, 4) gives
// 0x002A. Higher digits that do not fit are dropped.
std::string Hex(uint32_t valeur, int chiffres) {
    static const char* kChiffres = "0123456789ABCDEF";
    std::string s(static_cast<std::size_t>(chiffres), '0');
    for (int i = chiffres - 1; i >= 0; --i) {
        s[static_cast<std::size_t>(i)] = kChiffres[valeur & 0xF];
        valeur >>= 4;
    }
    return "0x" + s;
}

// Puts the specific message inside the one that carries the line number. It never returns, so
// callers need no branch after it.
[[noreturn]] void Erreur(std::size_t ligne, Message message,
                         std::initializer_list<std::string_view> valeurs = {}) {
    throw ErreurHex(Texte(Message::HexLigne, {std::to_string(ligne), Texte(message, valeurs)}));
}

int ValeurChiffre(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Also drops the '\r' of a CRLF line end, since LireHex cuts at '\n' only. The result still points
// into the caller's text.
std::string_view SansBlancs(std::string_view s) {
    while (!s.empty() && EstBlanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back())) s.remove_suffix(1);
    return s;
}

// Decodes the hex digits after ':' into bytes.
std::vector<uint8_t> Octets(std::string_view chiffres, std::size_t ligne) {
    if (chiffres.size() % 2 != 0) {
        Erreur(ligne, Message::HexChiffresImpairs);
    }
    std::vector<uint8_t> octets;
    octets.reserve(chiffres.size() / 2);
    for (std::size_t i = 0; i < chiffres.size(); i += 2) {
        const int haut = ValeurChiffre(chiffres[i]);
        const int bas = ValeurChiffre(chiffres[i + 1]);
        if (haut < 0 || bas < 0) {
            // Column in the trimmed line, with the ':' as column 1: for i = 0 a bad first digit is
            // column 2, a bad second one column 3. If both are bad, the first is named.
            Erreur(ligne, Message::HexCaractere, {std::to_string(i + 2 + (haut < 0 ? 0 : 1))});
        }
        octets.push_back(static_cast<uint8_t>(haut * 16 + bas));
    }
    return octets;
}

class Lecteur {
  public:
    explicit Lecteur(ImageProgramme& image) : image_(image) {}

    // Returns false once the end-of-file record has been read.
    bool Enregistrement(std::string_view texte, std::size_t ligne) {
        if (texte.empty() || texte.front() != ':') {
            Erreur(ligne, Message::HexDeuxPoints);
        }
        const std::vector<uint8_t> o = Octets(texte.substr(1), ligne);
        // The smallest record has five bytes: count, two of address, type and checksum. This test
        // comes first because o[0] to o[3] are read without a bound check.
        if (o.size() < 5) Erreur(ligne, Message::HexTropCourt);
        const std::size_t longueur = o[0];
        if (o.size() != longueur + 5) {
            Erreur(ligne, Message::HexLongueur,
                   {std::to_string(longueur), std::to_string(o.size() - 5)});
        }
        // The sum of all bytes modulo 256, checksum included, must be 0. For 01 00 00 00 28 D8 it
        // is 1, so the message gives D8 as read and D8 - 1 = D7 as expected.
        uint8_t somme = 0;
        for (uint8_t b : o) somme = static_cast<uint8_t>(somme + b);
        if (somme != 0) {
            const uint8_t lue = o.back();
            const uint8_t attendue = static_cast<uint8_t>(lue - somme);
            Erreur(ligne, Message::HexSomme, {Hex(lue, 2), Hex(attendue, 2)});
        }
        const uint32_t adresse = static_cast<uint32_t>(o[1]) << 8 | o[2];
        const uint8_t type = o[3];
        switch (type) {
            case 0x00:
                for (std::size_t i = 0; i < longueur; ++i) {
                    Octet(base_ + adresse + static_cast<uint32_t>(i), o[4 + i], ligne);
                }
                return true;
            case 0x01:
                if (longueur != 0) Erreur(ligne, Message::HexFinMalFormee);
                return false;
            case 0x04:
                if (longueur != 2 || adresse != 0) {
                    Erreur(ligne, Message::HexAdresseEtendue);
                }
                // Upper 16 bits of the byte address, kept until the next such record: data 00 01
                // gives a base of 0x10000, which is word 0x8000.
                base_ = (static_cast<uint32_t>(o[4]) << 8 | o[5]) << 16;
                return true;
            default:
                Erreur(ligne, Message::HexTypeInconnu, {Hex(type, 2)});
        }
    }

  private:
    // One byte at a byte address: the low byte of word a/2 when a is even.
    void Octet(uint32_t adresseOctet, uint8_t valeur, std::size_t ligne) {
        const uint32_t mot = adresseOctet / 2;
        const bool haut = (adresseOctet & 1) != 0;
        uint16_t* cible = nullptr;
        if (mot < kTailleProgramme) {
            cible = &image_.programme[mot];
            if (!image_.motsPresents[mot]) {  // a word written twice counts once
                image_.motsPresents[mot] = true;
                ++image_.motsProgrammeLus;
            }
        } else if (mot >= kAdresseId && mot < kAdresseId + 4) {
            cible = &image_.id[mot - kAdresseId];
        } else if (mot == kAdresseConfiguration) {
            cible = &image_.configuration;
            image_.configurationLue = true;
        } else if (mot >= kAdresseEeprom && mot < kAdresseEeprom + kTailleEeprom) {
            // One data byte per word; the high byte must be 0.
            if (haut) {
                if (valeur != 0) {
                    Erreur(ligne, Message::HexEepromPoidsFort, {Hex(mot, 4)});
                }
            } else {
                image_.eeprom[mot - kAdresseEeprom] = valeur;
            }
            // `cible` is still null on this path, so the code below must not be reached.
            return;
        } else {
            Erreur(ligne, Message::HexAdresseInexistante, {Hex(mot, 4)});
        }
        // Each half keeps the other, so the two bytes may come in either order or in separate
        // records, and a later byte replaces an earlier one. From 0x3FFF, low byte 0x05 gives
        // 0x3F05, then high byte 0x28 gives 0x2805.
        if (haut) {
            if (valeur > 0x3F) {
                Erreur(ligne, Message::HexMot14Bits, {Hex(mot, 4)});
            }
            *cible = static_cast<uint16_t>((*cible & 0x00FF) | valeur << 8);
        } else {
            *cible = static_cast<uint16_t>((*cible & 0x3F00) | valeur);
        }
    }

    ImageProgramme& image_;
    uint32_t base_ = 0;
};

}  // namespace

ImageProgramme LireHex(std::string_view texte) {
    ImageProgramme image;
    // A program word starts erased and is built from its two bytes; the low
    // byte alone leaves the high bits as they were, so clear them first.
    image.programme.fill(kMotVierge);
    Lecteur lecteur(image);
    std::size_t numero = 0;
    bool fin = false;
    while (!texte.empty()) {
        // Blank lines count too, so the number in a message matches the line in the text.
        ++numero;
        const std::size_t finLigne = texte.find('\n');
        const std::string_view ligne = SansBlancs(
            texte.substr(0, finLigne == std::string_view::npos ? texte.size() : finLigne));
        texte.remove_prefix(finLigne == std::string_view::npos ? texte.size() : finLigne + 1);
        if (ligne.empty()) continue;
        // Only blank lines may follow the end record. Empty text never sets `fin` and is reported
        // as truncated.
        if (fin) Erreur(numero, Message::HexApresFin);
        fin = !lecteur.Enregistrement(ligne, numero);
    }
    if (!fin) {
        throw ErreurHex(Texte(Message::HexTronque));
    }
    return image;
}

namespace {

// The folder that holds `fichier`, absolute, as the user would name it.
std::filesystem::path DossierDe(const std::filesystem::path& fichier) {
    // If no absolute path can be had, the path as given is used, since the result only serves an
    // error message.
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(fichier, erreur);
    return (erreur ? fichier : absolu).lexically_normal().parent_path();
}

}  // namespace

ImageProgramme LireFichierHex(const std::filesystem::path& fichier) {
    const std::string nom = fichier.filename().string();
    const LectureBornee lecture = LireFichierBorne(fichier, kTailleMaxFichierHex);
    switch (lecture.etat) {
        case LectureBornee::Etat::Lu:
            break;
        case LectureBornee::Etat::Absent:
            throw ErreurHex(Texte(Message::HexAbsent, {nom, CheminLisible(DossierDe(fichier))}));
        case LectureBornee::Etat::PasOrdinaire:
            throw ErreurHex(Texte(Message::HexPasOrdinaire, {nom}));
        case LectureBornee::Etat::TropGrand:
            throw ErreurHex(Texte(Message::HexTropGrand, {nom, std::to_string(lecture.taille),
                                                          std::to_string(kTailleMaxFichierHex)}));
        case LectureBornee::Etat::Illisible:
            throw ErreurHex(Texte(Message::HexIllisible, {nom}));
    }
    try {
        return LireHex(lecture.octets);
    } catch (const ErreurHex& e) {
        // Thrown anew so that the message names the file ahead of the line.
        throw ErreurHex(nom + ", " + e.what());
    }
}

}  // namespace kalvix
