/*
 * Collects where lit pixels fall over consecutive fields and turns the result into a list of
 * display warnings. ReleveTexte::Ajouter widens one bounding box, in lines and microseconds, and
 * follows the drawing under way across field ends; EvaluerVisibilite then compares that box with
 * two zones. The text functions turn the warnings into catalogue messages. Fields are numbered by
 * the order of the Ajouter calls, so a survey must be cleared before it is used for another run.
 */
#include "emulation/Visibilite.h"

#include <algorithm>
#include <cstring>

#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// Two lit lines further apart than half a field belong to two drawings: the
// board's text is at most 77 lines high.
constexpr int64_t kEcartDessins = 156;

}  // namespace

void ReleveTexte::Ajouter(const ImageTrame& trame) {
    // Count the field even when it has no columns, or the line numbers of later fields would slip
    // by one field.
    const int64_t numero = trames_++;
    if (trame.colonnes == 0) return;
    const double colonneUs = trame.dureeColonneNs / 1000.0;
    for (int l = 0; l < trame.lignes; ++l) {
        const uint8_t* ligne = trame.pixels.data() + static_cast<std::size_t>(l) *
                                                         static_cast<std::size_t>(trame.colonnes);
        // Most lines are dark: one fast look for a lit cell first.
        const void* allume = std::memchr(ligne, 1, static_cast<std::size_t>(trame.colonnes));
        if (allume == nullptr) continue;
        const int premiere = static_cast<int>(static_cast<const uint8_t*>(allume) - ligne);
        // The backward scan needs no bound: memchr has found a lit cell, so it stops there at the
        // latest.
        int derniere = trame.colonnes - 1;
        while (ligne[derniere] == 0) --derniere;

        const double debut = premiere * colonneUs;
        const double fin = (derniere + 1) * colonneUs;
        // The first lit line sets all four edges; a minimum taken against the initial 0 would keep
        // the left edge at 0.
        if (Vide()) {
            premiereLigne_ = derniereLigne_ = l;
            debutUs_ = debut;
            finUs_ = fin;
        } else {
            premiereLigne_ = std::min(premiereLigne_, l);
            derniereLigne_ = std::max(derniereLigne_, l);
            debutUs_ = std::min(debutUs_, debut);
            finUs_ = std::max(finUs_, fin);
        }

        const int64_t globale = numero * trame.lignes + l;
        if (derniereLigneAllumee_ < 0 || globale - derniereLigneAllumee_ > kEcartDessins) {
            trameDebutDessin_ = numero;
        } else if (numero != trameDebutDessin_) {
            debordeTrame_ = true;
        }
        derniereLigneAllumee_ = globale;
    }
}

std::vector<Avertissement> EvaluerVisibilite(const ReleveTexte& releve, const ZoneTrame& visible,
                                             const ZoneTrame& titres) {
    std::vector<Avertissement> avertissements;
    // An empty survey holds line -1, which would read as text above the picture.
    if (releve.Vide()) return avertissements;
    // A lit line covers [l, l + 1); a lit cell [debut, fin).
    const double haut = releve.PremiereLigne();
    const double bas = releve.DerniereLigne() + 1;
    if (haut < visible.premiereLigne) avertissements.push_back(Avertissement::HorsImageHaut);
    if (bas > visible.finLignes) avertissements.push_back(Avertissement::HorsImageBas);
    if (releve.DebutUs() < visible.debutUs)
        avertissements.push_back(Avertissement::HorsImageGauche);
    if (releve.FinUs() > visible.finUs) avertissements.push_back(Avertissement::HorsImageDroite);
    if (haut < titres.premiereLigne || bas > titres.finLignes ||
        releve.DebutUs() < titres.debutUs || releve.FinUs() > titres.finUs) {
        avertissements.push_back(Avertissement::HorsZoneTitres);
    }
    if (releve.DebordeTrame()) avertissements.push_back(Avertissement::DebordeTrame);
    return avertissements;
}

std::vector<Avertissement> EvaluerVisibilite(const std::vector<ImageTrame>& trames) {
    ReleveTexte releve;
    for (const ImageTrame& trame : trames) releve.Ajouter(trame);
    return EvaluerVisibilite(releve);
}

std::string TexteAvertissement(Avertissement avertissement) {
    switch (avertissement) {
        case Avertissement::HorsImageHaut:
            return Texte(Message::VisibiliteHaut);
        case Avertissement::HorsImageBas:
            return Texte(Message::VisibiliteBas);
        case Avertissement::HorsImageGauche:
            return Texte(Message::VisibiliteGauche);
        case Avertissement::HorsImageDroite:
            return Texte(Message::VisibiliteDroite);
        case Avertissement::HorsZoneTitres:
            return Texte(Message::VisibiliteZoneTitres);
        case Avertissement::DebordeTrame:
            return Texte(Message::VisibiliteDebordeTrame);
    }
    return {};
}

std::string TexteAvertissements(const std::vector<Avertissement>& avertissements) {
    std::string texte;
    for (Avertissement a : avertissements) {
        if (!texte.empty()) texte += '\n';
        texte += TexteAvertissement(a);
    }
    return texte;
}

}  // namespace kalvix
