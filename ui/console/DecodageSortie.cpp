#include "ui/console/DecodageSortie.h"

#include "ui/commun/Windows1252.h"

namespace kalvix {

namespace {

// Length of the UTF-8 sequence that `octet` begins, or 0 when it begins none.
int LongueurSequence(unsigned char octet) {
    if (octet >= 0xC2 && octet <= 0xDF) return 2;
    if (octet >= 0xE0 && octet <= 0xEF) return 3;
    if (octet >= 0xF0 && octet <= 0xF4) return 4;
    return 0;
}

// Whether `octet` may stand at place `rang` (1..3) of a sequence begun by
// `tete`: the second byte's range rules out overlong forms, surrogates and
// code points past U+10FFFF.
bool SuiteValide(unsigned char tete, int rang, unsigned char octet) {
    unsigned char bas = 0x80;
    unsigned char haut = 0xBF;
    if (rang == 1) {
        if (tete == 0xE0) bas = 0xA0;
        if (tete == 0xED) haut = 0x9F;
        if (tete == 0xF0) bas = 0x90;
        if (tete == 0xF4) haut = 0x8F;
    }
    return octet >= bas && octet <= haut;
}

void AjouterOctet(QString& texte, char octet) {
    if (octet == '\r') return;
    texte += DepuisWindows1252(std::string_view(&octet, 1));
}

}  // namespace

QString DecodeurSortie::Decoder(std::string_view octets) {
    std::string donnees = std::move(reste_);
    reste_.clear();
    donnees.append(octets);
    QString texte;
    std::size_t i = 0;
    while (i < donnees.size()) {
        const auto tete = static_cast<unsigned char>(donnees[i]);
        if (tete < 0x80) {
            AjouterOctet(texte, donnees[i]);
            ++i;
            continue;
        }
        const int longueur = LongueurSequence(tete);
        int valides = longueur > 0 ? 1 : 0;
        while (valides > 0 && valides < longueur && i + std::size_t(valides) < donnees.size() &&
               SuiteValide(tete, valides,
                           static_cast<unsigned char>(donnees[i + std::size_t(valides)]))) {
            ++valides;
        }
        if (longueur > 0 && valides == longueur) {
            texte += QString::fromUtf8(donnees.data() + i, longueur);
            i += std::size_t(longueur);
        } else if (longueur > 0 && i + std::size_t(valides) == donnees.size()) {
            reste_ = donnees.substr(i);  // cut at the end of this piece
            break;
        } else {
            AjouterOctet(texte, donnees[i]);
            ++i;
        }
    }
    return texte;
}

QString DecodeurSortie::Terminer() {
    QString texte;
    for (char octet : reste_) AjouterOctet(texte, octet);
    reste_.clear();
    return texte;
}

}  // namespace kalvix
