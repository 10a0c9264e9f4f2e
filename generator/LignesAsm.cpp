#include "generator/LignesAsm.h"

#include <cstddef>
#include <cstdio>

namespace kalvix {

namespace {

constexpr std::size_t kLargeurChamp = 8;

std::string Complete(std::string_view texte, std::size_t largeur) {
    std::string resultat(texte);
    if (resultat.size() < largeur) resultat.resize(largeur, ' ');
    return resultat;
}

}  // namespace

std::string LitteralDecimal(int32_t valeur, int chiffres) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%0*d", chiffres, static_cast<int>(valeur));
    return std::string("D'") + tampon + "'";
}

std::string Instruction(std::string_view etiquette, std::string_view mnemonique,
                        std::string_view operande) {
    std::string ligne = Complete(etiquette, kLargeurChamp);
    if (etiquette.size() >= kLargeurChamp) ligne.push_back(' ');
    if (operande.empty()) return ligne + std::string(mnemonique);
    ligne += Complete(mnemonique, kLargeurChamp);
    if (mnemonique.size() >= kLargeurChamp) ligne.push_back(' ');
    return ligne + std::string(operande);
}

std::string AvecCommentaire(std::string_view code, int colonne, std::string_view commentaire) {
    std::string ligne(code);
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
    const std::string regle = ";" + std::string(total - 1, '*');
    std::string milieu = ";*" + std::string(static_cast<std::size_t>(espaces), ' ');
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
                             int32_t valeur, int chiffres, std::string_view commentaire) {
    const std::string gabarit = LitteralDecimal(0, chiffres);
    std::string ligne =
        AvecCommentaire(Instruction(etiquette, mnemonique, gabarit), colonne_, commentaire);
    const std::size_t debutOperande = 2 * kLargeurChamp;
    ligne.replace(debutOperande, gabarit.size(), LitteralDecimal(valeur, chiffres));
    sortie_.Ligne(ligne);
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

}  // namespace kalvix
