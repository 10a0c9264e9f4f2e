/*
 * Turns the recent files and the console flag into two stored values and back. The paths are
 * joined with '\n' on writing and split on it on reading, so both sides must keep the same
 * separator. SauverPreferences opens and commits a transaction of its own around
 * EcrirePreferences.
 */
#include "config/PreferencesFenetres.h"

#include <string>

#include "config/StockageParametres.h"
#include "config/TransactionCle.h"
#include "langue/Catalogue.h"

namespace kalvix {

PreferencesFenetres ChargerPreferences(MagasinCles& magasin) {
    PreferencesFenetres preferences;
    const TransactionCle cle(magasin, kCleKalvix, false);
    if (!cle.Ouverte()) return preferences;
    if (magasin.Genre(kValeurConfigurationsRecentes) == GenreValeur::Chaine) {
        const std::string liste = magasin.LireChaine(kValeurConfigurationsRecentes);
        std::size_t debut = 0;
        // With "/a\n/b", 5 bytes, the first turn takes bytes 0 to 1 and moves `debut` to 3; the
        // second finds no '\n', takes the rest up to 5, and `debut` = 6 ends the loop.
        while (debut < liste.size()) {
            std::size_t fin = liste.find('\n', debut);
            if (fin == std::string::npos) fin = liste.size();
            const std::filesystem::path fichier = liste.substr(debut, fin - debut);
            // An empty line gives an empty path, which is not absolute, so it is dropped like a
            // relative name.
            if (fichier.is_absolute()) preferences.configurationsRecentes.push_back(fichier);
            debut = fin + 1;
        }
    }
    if (magasin.Genre(kValeurFermerConsole) == GenreValeur::Entier)
        preferences.fermerConsoleApresSucces = magasin.LireEntier(kValeurFermerConsole) != 0;
    return preferences;
}

void EcrirePreferences(MagasinCles& magasin, const PreferencesFenetres& preferences) {
    std::string liste;
    for (const std::filesystem::path& fichier : preferences.configurationsRecentes) {
        // A name with a line break cannot be told apart in the list.
        if (fichier.string().find('\n') != std::string::npos) continue;
        // The test is on the text, not on a position: a skipped first name leaves no empty line at
        // the head.
        if (!liste.empty()) liste += '\n';
        liste += fichier.string();
    }
    if (magasin.Genre(kValeurConfigurationsRecentes) == GenreValeur::Entier)
        magasin.SupprimerValeur(kValeurConfigurationsRecentes);
    magasin.EcrireChaine(kValeurConfigurationsRecentes, liste);
    if (magasin.Genre(kValeurFermerConsole) == GenreValeur::Chaine)
        magasin.SupprimerValeur(kValeurFermerConsole);
    magasin.EcrireEntier(kValeurFermerConsole, preferences.fermerConsoleApresSucces ? 1 : 0);
}

void SauverPreferences(MagasinCles& magasin, const PreferencesFenetres& preferences) {
    TransactionCle cle(magasin, kCleKalvix, true);
    if (!cle.Ouverte())
        throw ErreurMagasin(
            Texte(Message::CleDefaut, {kCleKalvix, Texte(Message::OuvertureOuCreationImpossible)}));
    EcrirePreferences(magasin, preferences);
    cle.Valider();
}

}  // namespace kalvix
