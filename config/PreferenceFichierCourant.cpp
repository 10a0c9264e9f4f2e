/*
 * Stores the current file's path as one versioned string in the Kalvix key. Loading opens the key
 * itself, while writing expects the caller to have opened it.
 */
#include "config/PreferenceFichierCourant.h"

#include <string>

#include "config/StockageParametres.h"
#include "config/TransactionCle.h"

namespace kalvix {

namespace {

const std::string kPrefixe = std::to_string(kVersionConfigurationCourante) + ":";

}  // namespace

std::filesystem::path ChargerFichierCourant(MagasinCles& magasin) {
    const TransactionCle cle(magasin, kCleKalvix, false);
    if (!cle.Ouverte()) return {};
    std::filesystem::path fichier;
    if (magasin.Genre(kValeurConfigurationCourante) == GenreValeur::Chaine) {
        const std::string valeur = magasin.LireChaine(kValeurConfigurationCourante);
        // The prefix is "1:"; its colon keeps a value of version 12 from passing as version 1.
        if (valeur.starts_with(kPrefixe)) fichier = valeur.substr(kPrefixe.size());
        if (!fichier.is_absolute()) fichier.clear();
    }
    return fichier;
}

// Deletion comes first because MagasinFichiers refuses to write a string over an integer.
void EcrireFichierCourant(MagasinCles& magasin, const std::filesystem::path& fichier) {
    // An integer of that name (a hand edit) gives way to the string.
    if (fichier.empty() || magasin.Genre(kValeurConfigurationCourante) == GenreValeur::Entier)
        magasin.SupprimerValeur(kValeurConfigurationCourante);
    if (!fichier.empty())
        magasin.EcrireChaine(kValeurConfigurationCourante, kPrefixe + fichier.string());
}

}  // namespace kalvix
