/*
 * Streams a program image out as text records. EcrireHexIntel feeds words to Enregistrements,
 * which splits each into two bytes and holds them in one small buffer until a gap or a 16-byte
 * boundary forces a record out. The address and end records go straight to Enregistrement and
 * bypass that buffer, so the end record needs Vider called just before it. Words must arrive in
 * increasing address order for runs to join.
 */
#include "assembleur/EcrivainHex.h"

#include <cstdint>

namespace kalvix {

namespace {

constexpr std::size_t kOctetsParEnregistrement = 16;

// Gathers bytes given in increasing address order into records.
class Enregistrements {
  public:
    explicit Enregistrements(std::string& texte) : texte_(texte) {}

    void Octet(uint32_t adresse, uint8_t valeur) {
        // Bytes at 0x0E and 0x0F share a record, while 0x10 opens the next one although it follows
        // on. This boundary test also keeps longueur_ within the 16 bytes of octets_.
        if (longueur_ > 0 &&
            (adresse != debut_ + longueur_ || adresse % kOctetsParEnregistrement == 0))
            Vider();
        if (longueur_ == 0) debut_ = adresse;
        octets_[longueur_++] = valeur;
    }

    void Mot(uint32_t adresseMot, uint16_t valeur) {
        Octet(2 * adresseMot, static_cast<uint8_t>(valeur & 0xFF));
        Octet(2 * adresseMot + 1, static_cast<uint8_t>(valeur >> 8));
    }

    void Vider() {
        if (longueur_ == 0) return;
        Enregistrement(static_cast<uint16_t>(debut_), 0x00, octets_, longueur_);
        longueur_ = 0;
    }

    void Enregistrement(uint16_t adresse, uint8_t type, const uint8_t* octets,
                        std::size_t longueur) {
        uint8_t somme = 0;
        texte_ += ':';
        const auto octet = [&](uint8_t o) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            texte_ += kHex[o >> 4];
            texte_ += kHex[o & 15];
            somme = static_cast<uint8_t>(somme + o);
        };
        octet(static_cast<uint8_t>(longueur));
        octet(static_cast<uint8_t>(adresse >> 8));
        octet(static_cast<uint8_t>(adresse & 0xFF));
        octet(type);
        for (std::size_t i = 0; i < longueur; ++i) octet(octets[i]);
        // The checksum brings the sum of the record's bytes to 0 modulo 256: 02 00 00 04 00 00
        // adds up to 6, so FA closes the record. A sum of 0 gives 0x100, which the cast cuts to
        // 00.
        octet(static_cast<uint8_t>(0x100 - somme));
        texte_ += '\n';
    }

  private:
    std::string& texte_;
    uint32_t debut_ = 0;
    std::size_t longueur_ = 0;
    uint8_t octets_[kOctetsParEnregistrement] = {};
};

}  // namespace

std::string EcrireHexIntel(const ImageProgramme& image) {
    std::string texte;
    // Only a size hint: a full record takes 44 characters for 8 words, so the string may still
    // grow.
    texte.reserve(64 + image.motsPresents.count() * 5);
    Enregistrements sortie(texte);
    const uint8_t zero[2] = {0, 0};
    sortie.Enregistrement(0, 0x04, zero, 2);
    for (std::size_t a = 0; a < kTailleProgramme; ++a)
        if (image.motsPresents[a]) sortie.Mot(static_cast<uint32_t>(a), image.programme[a]);
    for (std::size_t i = 0; i < image.id.size(); ++i)
        if (image.id[i] != kMotVierge)
            sortie.Mot(kAdresseId + static_cast<uint32_t>(i), image.id[i]);
    if (image.configurationLue) sortie.Mot(kAdresseConfiguration, image.configuration);
    for (std::size_t i = 0; i < kTailleEeprom; ++i)
        if (image.eeprom[i] != 0xFF)
            sortie.Mot(kAdresseEeprom + static_cast<uint32_t>(i), image.eeprom[i]);
    sortie.Vider();
    sortie.Enregistrement(0, 0x01, nullptr, 0);
    return texte;
}

}  // namespace kalvix
