/*
 * Lays out the text lines of the assembler source and lets a section be rendered once, then copied
 * with new numbers. Instruction sets label, mnemonic and operand in eight-character fields,
 * AvecCommentaire adds the comment at its column, and Routine passes the result to a SortieAsm.
 * For an open operand, CodeAvecValeur writes control bytes in place of digits; SectionRendue turns
 * them into holes that Ecrire fills. CodeAvecValeur therefore belongs only in a writer given to
 * SectionRendue, since elsewhere its marks would stay in the text.
 */
#include "generator/LignesAsm.h"

#include <charconv>
#include <stdexcept>

namespace kalvix {

namespace {

constexpr std::size_t kLargeurChamp = 8;

// While a section is rendered, the digits of an open operand are written as
// bytes 0x01 + numero, one per digit: no firmware text holds such control
// bytes, and the line keeps the shape it has with exactly that many digits.
constexpr int kNombreEmplacements = 8;
constexpr char kPremiereMarque = '\x01';
// Must stay the unbroken run of bytes from kPremiereMarque upwards, because numero is added to
// that byte when writing and found again by subtraction. A ninth mark would be 0x09, a tab, and a
// tenth 0x0A, half of a line end.
constexpr std::string_view kMarques = "\x01\x02\x03\x04\x05\x06\x07\x08";
static_assert(kMarques.size() == kNombreEmplacements);

constexpr std::string_view kFinLigne = "\r\n";

std::string Complete(std::string_view texte, std::size_t largeur) {
    std::string resultat(texte);
    if (resultat.size() < largeur) resultat.resize(largeur, ' ');
    return resultat;
}

// The value in decimal with at least `chiffres` characters, zeros after the
// minus sign, like printf's "%0*d".
void AjouterEntier(std::string& texte, int32_t valeur, int chiffres) {
    char tampon[16];  // "-2147483648" at most
    const char* const fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    const char* debut = tampon;
    // The minus sign counts as one of the characters: -5 with chiffres 3 gives "-05", while 5
    // gives "005".
    if (valeur < 0) {
        texte.push_back('-');
        ++debut;
        --chiffres;
    }
    const int ecrits = static_cast<int>(fin - debut);
    if (ecrits < chiffres) texte.append(static_cast<std::size_t>(chiffres - ecrits), '0');
    texte.append(debut, static_cast<std::size_t>(fin - debut));
}

}  // namespace

std::string Instruction(std::string_view etiquette, std::string_view mnemonique,
                        std::string_view operande) {
    std::string ligne = Complete(etiquette, kLargeurChamp);
    // A label that fills its field, such as SHOWLINE with 8 letters, would otherwise run into the
    // mnemonic.
    if (etiquette.size() >= kLargeurChamp) ligne.push_back(' ');
    if (operande.empty()) return ligne + std::string(mnemonique);
    ligne += Complete(mnemonique, kLargeurChamp);
    if (mnemonique.size() >= kLargeurChamp) ligne.push_back(' ');
    return ligne + std::string(operande);
}

std::string AvecCommentaire(std::string_view code, int colonne, std::string_view commentaire) {
    std::string ligne(code);
    // colonne counts from 1 and must be at least 1. For column 31 the code is padded to 30
    // characters; code already 30 long takes the second branch, so its semicolon lands in column
    // 32.
    const std::size_t avantPointVirgule = static_cast<std::size_t>(colonne - 1);
    if (ligne.size() < avantPointVirgule) {
        ligne.resize(avantPointVirgule, ' ');
    } else if (!ligne.empty()) {
        ligne.push_back(' ');
    }
    ligne.push_back(';');
    if (!commentaire.empty()) {
        ligne.push_back(' ');
        ligne += commentaire;
    }
    return ligne;
}

void EcrireBanniere(SortieAsm& sortie, int largeur, int espaces, std::string_view titre) {
    const std::size_t total = static_cast<std::size_t>(largeur);
    std::string regle(total, '*');
    regle.front() = ';';
    std::string milieu = ";*";
    milieu.append(static_cast<std::size_t>(espaces), ' ');
    milieu += titre;
    milieu = Complete(milieu, total - 1) + "*";
    sortie.Ligne(regle);
    sortie.Ligne(milieu);
    sortie.Ligne(regle);
    sortie.Ligne("");
}

void Routine::Code(std::string_view etiquette, std::string_view mnemonique,
                   std::string_view operande, std::string_view commentaire) {
    sortie_.Ligne(
        AvecCommentaire(Instruction(etiquette, mnemonique, operande), colonne_, commentaire));
}

void Routine::CodeSeul(std::string_view etiquette, std::string_view mnemonique,
                       std::string_view operande) {
    sortie_.Ligne(Instruction(etiquette, mnemonique, operande));
}

void Routine::CodeAvecValeur(std::string_view etiquette, std::string_view mnemonique,
                             Emplacement emplacement, std::string_view commentaire) {
    // Zero digits would write no mark and the operand would silently stay empty; a number outside
    // 0 to 7 would give a byte that the search for marks does not know.
    if (emplacement.numero < 0 || emplacement.numero >= kNombreEmplacements ||
        emplacement.chiffres < 1) {
        throw std::invalid_argument("operand slot out of range");
    }
    std::string operande = "D'";
    operande.append(static_cast<std::size_t>(emplacement.chiffres),
                    static_cast<char>(kPremiereMarque + emplacement.numero));
    operande.push_back('\'');
    sortie_.Ligne(
        AvecCommentaire(Instruction(etiquette, mnemonique, operande), colonne_, commentaire));
}

void Routine::Suite(std::string_view commentaire) {
    sortie_.Ligne(AvecCommentaire("", colonne_, commentaire));
}

void Routine::Remarque(std::string_view texte) {
    sortie_.Ligne(texte.empty() ? std::string(";") : "; " + std::string(texte));
}

void Routine::Vide() { sortie_.Ligne(""); }

void Routine::SansEspaceFinal(std::string_view etiquette, std::string_view mnemonique,
                              std::string_view operande, std::string_view commentaire) {
    sortie_.LigneBrute(
        AvecCommentaire(Instruction(etiquette, mnemonique, operande), colonne_, commentaire));
}

void Routine::Brut(std::string_view texte) { sortie_.Ligne(texte); }

SectionRendue::SectionRendue(void (*ecrire)(SortieAsm&)) {
    std::string rendu;
    SortieAsm sortie(&rendu);
    ecrire(sortie);
    const std::string_view texte = rendu;

    // Every line of `texte` comes after its CR LF. The fixed lines between two
    // lines with open operands become one block.
    std::size_t debutFixe = 0;
    std::size_t marque = texte.find_first_of(kMarques);
    while (marque != std::string_view::npos) {
        // This is the line end in front of the marked line. If it lies beyond debutFixe, the text
        // between holds fixed lines; if the two are equal, the open line comes next and no fixed
        // block is needed.
        const std::size_t debutLigne = texte.rfind(kFinLigne, marque);
        std::size_t finLigne = texte.find(kFinLigne, marque);
        if (finLigne == std::string_view::npos) finLigne = texte.size();
        if (debutLigne > debutFixe) {
            // The leading CR LF is left out because LigneBrute puts one in front when the block is
            // written; those between the lines stay.
            blocs_.push_back({std::string(texte.substr(debutFixe + kFinLigne.size(),
                                                       debutLigne - debutFixe - kFinLigne.size())),
                              {}});
        }

        Bloc ligne;
        const std::string_view source =
            texte.substr(debutLigne + kFinLigne.size(), finLigne - debutLigne - kFinLigne.size());
        for (std::size_t i = 0; i < source.size();) {
            if (kMarques.find(source[i]) == std::string_view::npos) {
                ligne.texte.push_back(source[i++]);
                continue;
            }
            const char octet = source[i];
            const std::size_t debut = i;
            while (i < source.size() && source[i] == octet) ++i;
            const int numero = octet - kPremiereMarque;
            // The position is taken in the text without its marks: after eight spaces, "MOVLW   "
            // and D' the hole sits at 18. The length of the run is the least number of digits.
            ligne.trous.push_back({ligne.texte.size(), numero, static_cast<int>(i - debut)});
            // Keeps the highest number plus one, not the number of holes: a section using only
            // operand 2 still needs three values.
            if (static_cast<std::size_t>(numero) + 1 > nombreValeurs_)
                nombreValeurs_ = static_cast<std::size_t>(numero) + 1;
        }
        blocs_.push_back(std::move(ligne));

        debutFixe = finLigne;
        marque = texte.find_first_of(kMarques, finLigne);
    }
    if (debutFixe < texte.size()) {
        blocs_.push_back({std::string(texte.substr(debutFixe + kFinLigne.size())), {}});
    }
}

void SectionRendue::Ecrire(SortieAsm& sortie, std::span<const int32_t> valeurs) const {
    // Checked before the output is tested, so missing values throw even when the output is closed;
    // extra values are ignored.
    if (valeurs.size() < nombreValeurs_) {
        throw std::invalid_argument("missing values for the open operands of a section");
    }
    if (!sortie.Ouverte()) return;
    std::string ligne;
    for (const Bloc& bloc : blocs_) {
        if (bloc.trous.empty()) {
            // The rendered text already holds the trailing spaces that Ligne added, so going
            // through Ligne again would double the last one.
            sortie.LigneBrute(bloc.texte);
            continue;
        }
        ligne.clear();
        std::size_t copie = 0;
        for (const Trou& trou : bloc.trous) {
            ligne.append(bloc.texte, copie, trou.position - copie);
            AjouterEntier(ligne, valeurs[static_cast<std::size_t>(trou.numero)], trou.chiffres);
            copie = trou.position;
        }
        ligne.append(bloc.texte, copie);
        sortie.LigneBrute(ligne);
    }
}

}  // namespace kalvix
