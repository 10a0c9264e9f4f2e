/*
 * Keeps the chosen language as a short name in the Kalvix key. SauverPreferenceLangue opens the
 * key, lets EcrirePreferenceLangue change it and commits; EcrirePreferenceLangue alone leaves
 * opening and committing to its caller.
 */
#include "config/PreferenceLangue.h"

#include <string>

#include "config/StockageParametres.h"
#include "config/TransactionCle.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// The names the store holds, those of --langue.
constexpr const char* kFrancais = "fr";
constexpr const char* kAnglais = "en";

}  // namespace

// A missing key, an integer or an unknown name such as "de" gives nullopt, the same as no
// preference stored.
std::optional<Langue> ChargerPreferenceLangue(MagasinCles& magasin) {
    const TransactionCle cle(magasin, kCleKalvix, false);
    if (!cle.Ouverte()) return std::nullopt;
    std::optional<Langue> langue;
    if (magasin.Genre(kValeurLangue) == GenreValeur::Chaine) {
        const std::string nom = magasin.LireChaine(kValeurLangue);
        if (nom == kFrancais) langue = Langue::Francais;
        if (nom == kAnglais) langue = Langue::Anglais;
    }
    return langue;
}

// nullopt erases the stored choice.
void EcrirePreferenceLangue(MagasinCles& magasin, std::optional<Langue> langue) {
    // An integer of that name (a hand edit) gives way to the string.
    if (!langue || magasin.Genre(kValeurLangue) == GenreValeur::Entier)
        magasin.SupprimerValeur(kValeurLangue);
    if (langue)
        magasin.EcrireChaine(kValeurLangue, *langue == Langue::Anglais ? kAnglais : kFrancais);
}

void SauverPreferenceLangue(MagasinCles& magasin, std::optional<Langue> langue) {
    TransactionCle cle(magasin, kCleKalvix, true);
    if (!cle.Ouverte())
        throw ErreurMagasin(
            Texte(Message::CleDefaut, {kCleKalvix, Texte(Message::OuvertureOuCreationImpossible)}));
    EcrirePreferenceLangue(magasin, langue);
    // Committing comes last, so an exception while writing the value skips it.
    cle.Valider();
}

}  // namespace kalvix
