/*
 * Keeps one display flag in the key kCleKalvix as an integer, 0 or 1. ChargerPreferences opens
 * that key itself, for reading; EcrirePreferences works on a key its caller already holds open,
 * and SauverPreferences is such a caller, with a commit at the end.
 */
#include "config/PreferencesAffichage.h"

#include <string>

#include "config/StockageParametres.h"
#include "config/TransactionCle.h"
#include "langue/Catalogue.h"

namespace kalvix {

void ChargerPreferences(MagasinCles& magasin, PreferencesAffichage& preferences) {
    const TransactionCle cle(magasin, kCleKalvix, false);
    if (!cle.Ouverte()) return;
    // Existence is tested here, not the kind, so a string goes on to LireEntier and its
    // ErreurMagasin leaves with the field untouched.
    if (magasin.ValeurExiste(kValeurApercuFidele)) {
        const int32_t valeur = magasin.LireEntier(kValeurApercuFidele);
        if (valeur == 0 || valeur == 1) preferences.apercuFidele = valeur == 1;
    }
}

void EcrirePreferences(MagasinCles& magasin, const PreferencesAffichage& preferences) {
    // A string of that name (a hand edit) gives way to the integer.
    if (magasin.Genre(kValeurApercuFidele) == GenreValeur::Chaine)
        magasin.SupprimerValeur(kValeurApercuFidele);
    magasin.EcrireEntier(kValeurApercuFidele, preferences.apercuFidele ? 1 : 0);
}

void SauverPreferences(MagasinCles& magasin, const PreferencesAffichage& preferences) {
    TransactionCle cle(magasin, kCleKalvix, true);
    if (!cle.Ouverte())
        throw ErreurMagasin(
            Texte(Message::CleDefaut, {kCleKalvix, Texte(Message::OuvertureOuCreationImpossible)}));
    EcrirePreferences(magasin, preferences);
    cle.Valider();
}

}  // namespace kalvix
