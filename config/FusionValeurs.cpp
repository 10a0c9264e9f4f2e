/*
 * Merges a writer's values into existing bytes by cutting them into lines, going over these once
 * and joining what is kept. LireLigneValeurs judges each line after the first, and its name
 * decides whether it belongs to the writer. `ecrite` records which values have found their line;
 * those left over are inserted in a second step. The names in `valeurs` must be distinct, since
 * the search by name stops at the first match.
 */
#include "config/FusionValeurs.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>

namespace kalvix {

namespace {

constexpr std::string_view kMarqueOrdreOctets = "\xEF\xBB\xBF";

// One line as found: its text (a CR before the LF left in `fin`) and its end
// ("\r\n", "\n", a lone "\r" or nothing on the last line).
struct Ligne {
    std::string texte;
    std::string fin;
};

// `texte` and `fin` joined give back the input exactly, which is what keeps untouched lines
// unchanged. Only one CR is split off, as in LireFichierValeurs, so both judge the same text.
std::vector<Ligne> Decouper(std::string_view octets) {
    std::vector<Ligne> lignes;
    while (!octets.empty()) {
        const std::size_t saut = octets.find('\n');
        std::string_view ligne =
            octets.substr(0, saut == std::string_view::npos ? octets.size() : saut + 1);
        octets.remove_prefix(ligne.size());
        std::size_t texte = ligne.size();
        if (texte > 0 && ligne[texte - 1] == '\n') --texte;
        if (texte > 0 && ligne[texte - 1] == '\r') --texte;
        lignes.push_back({std::string(ligne.substr(0, texte)), std::string(ligne.substr(texte))});
    }
    return lignes;
}

bool EnteteReconnue(std::string_view premiere) {
    if (premiere.starts_with(kMarqueOrdreOctets)) premiere.remove_prefix(kMarqueOrdreOctets.size());
    return premiere ==
           std::string(kEnteteFichierValeurs) + " " + std::to_string(kVersionFichierValeurs);
}

}  // namespace

std::string FusionnerValeurs(std::string_view existant, const std::vector<ValeurStockee>& valeurs,
                             std::span<const std::string_view> siens,
                             std::string_view commentaire) {
    std::vector<Ligne> lignes = Decouper(existant);
    if (lignes.empty() || !EnteteReconnue(lignes[0].texte))
        return EcrireFichierValeurs(valeurs, commentaire);
    const std::string finFichier = lignes[0].fin == "\r\n" ? "\r\n" : "\n";

    auto valeurDe = [&](std::string_view nom) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < valeurs.size(); ++i)
            if (valeurs[i].nom == nom) return i;
        return std::nullopt;
    };
    auto estSien = [&](std::string_view nom) {
        // valeurDe gives an optional, so a name found at index 0 still counts as found.
        return valeurDe(nom) || std::find(siens.begin(), siens.end(), nom) != siens.end();
    };

    std::vector<Ligne> sortie{lignes[0]};
    std::vector<bool> ecrite(valeurs.size(), false);
    std::set<std::string, std::less<>> autresNoms;
    std::optional<std::size_t> derniereSienne;  // in `sortie`
    for (std::size_t n = 1; n < lignes.size(); ++n) {
        Ligne& ligne = lignes[n];
        const LigneValeurs lue = LireLigneValeurs(ligne.texte);
        if (lue.genre == LigneValeurs::Genre::Blanche ||
            lue.genre == LigneValeurs::Genre::Commentaire) {
            sortie.push_back(std::move(ligne));
            continue;
        }
        if (lue.nomLu && estSien(lue.nom)) {
            const std::optional<std::size_t> indice = valeurDe(lue.nom);
            // One line per name: a second one, or a value left out, goes.
            if (!indice || ecrite[*indice]) continue;
            ecrite[*indice] = true;
            const ValeurStockee& valeur = valeurs[*indice];
            // Decoded values are compared, not text: "X" = entier:007 already holds 7 and keeps
            // its spelling, while a damaged line with a readable name is rewritten in place.
            if (lue.genre != LigneValeurs::Genre::Valeur || lue.valeur != valeur) {
                const std::size_t debut = ligne.texte.find_first_not_of(" \t");
                ligne.texte = ligne.texte.substr(0, debut) + TexteValeur(valeur);
            }
            derniereSienne = sortie.size();
            sortie.push_back(std::move(ligne));
            continue;
        }
        // Another's value: kept; kept as a comment where the reader would
        // refuse it.
        if (lue.genre != LigneValeurs::Genre::Valeur || !autresNoms.insert(lue.nom).second)
            ligne.texte = "; " + ligne.texte;
        sortie.push_back(std::move(ligne));
    }

    std::vector<Ligne> manquantes;
    for (std::size_t i = 0; i < valeurs.size(); ++i)
        if (!ecrite[i]) manquantes.push_back({TexteValeur(valeurs[i]), finFichier});
    if (!manquantes.empty()) {
        const std::size_t place = derniereSienne ? *derniereSienne + 1 : sortie.size();
        // The first line is always in `sortie`, so `place` is at least 1. A line that ended the
        // file without an LF gets one here, or the first added value would be glued to it; this
        // must precede the insert, which invalidates `avant`.
        Ligne& avant = sortie[place - 1];
        if (!avant.fin.ends_with('\n')) avant.fin = finFichier;
        sortie.insert(sortie.begin() + static_cast<std::ptrdiff_t>(place), manquantes.begin(),
                      manquantes.end());
    }

    std::string octets;
    octets.reserve(existant.size() + 64 * manquantes.size());
    for (const Ligne& ligne : sortie) {
        octets += ligne.texte;
        octets += ligne.fin;
    }
    return octets;
}

}  // namespace kalvix
