#include "config/PreferencesAffichage.h"

#include <string>

#include "config/StockageParametres.h"
#include "langue/Catalogue.h"

namespace kalvix {

void ChargerPreferences(MagasinCles& magasin, PreferencesAffichage& preferences) {
    if (!magasin.OuvrirCle(kCleKalvix, false)) return;
    try {
        if (magasin.ValeurExiste(kValeurApercuFidele)) {
            const int32_t valeur = magasin.LireEntier(kValeurApercuFidele);
            if (valeur == 0 || valeur == 1) preferences.apercuFidele = valeur == 1;
        }
    } catch (...) {
        magasin.FermerCle(false);
        throw;
    }
    magasin.FermerCle(false);
}

void SauverPreferences(MagasinCles& magasin, const PreferencesAffichage& preferences) {
    if (!magasin.OuvrirCle(kCleKalvix, true))
        throw ErreurMagasin(
            Texte(Message::CleDefaut, {kCleKalvix, Texte(Message::OuvertureOuCreationImpossible)}));
    try {
        // A string of that name (a hand edit) gives way to the integer.
        if (magasin.Genre(kValeurApercuFidele) == GenreValeur::Chaine)
            magasin.SupprimerValeur(kValeurApercuFidele);
        magasin.EcrireEntier(kValeurApercuFidele, preferences.apercuFidele ? 1 : 0);
        magasin.FermerCle(true);
    } catch (...) {
        magasin.FermerCle(false);
        throw;
    }
}

}  // namespace kalvix
