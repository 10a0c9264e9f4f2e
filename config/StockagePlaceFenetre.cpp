/*
 * Stores a window's rectangle as five integers in the key the caller names, and reads it back.
 * EcrirePlaceFenetre commits the five together; LirePlaceFenetre gives a rectangle only when all
 * of them are present, the version matches and the numbers are in range, and nullopt otherwise.
 */
#include "config/StockagePlaceFenetre.h"

#include <utility>

#include "config/TransactionCle.h"

namespace kalvix {

namespace {

// Bounds the sizes and, on both sides of zero, the coordinates; the limit itself is accepted. An
// `x` of -1920 passes, a width of 0 does not.
constexpr int32_t kTailleMax = 100'000;

}  // namespace

std::optional<RectangleEcran> LirePlaceFenetre(MagasinCles& magasin, std::string_view cle) {
    try {
        const TransactionCle lecture(magasin, cle, false);
        if (!lecture.Ouverte()) return std::nullopt;
        const auto entier = [&magasin](const char* nom) -> std::optional<int32_t> {
            if (magasin.Genre(nom) != GenreValeur::Entier) return std::nullopt;
            return magasin.LireEntier(nom);
        };
        const auto version = entier("Version");
        const auto x = entier("X"), y = entier("Y");
        const auto largeur = entier("Largeur"), hauteur = entier("Hauteur");
        // A missing version is an empty optional, which differs from the constant, so it is
        // refused without a test of its own.
        if (version != kVersionPlaceFenetre || !x || !y || !largeur || !hauteur)
            return std::nullopt;
        if (*largeur <= 0 || *hauteur <= 0 || *largeur > kTailleMax || *hauteur > kTailleMax ||
            *x < -kTailleMax || *x > kTailleMax || *y < -kTailleMax || *y > kTailleMax)
            return std::nullopt;
        return RectangleEcran{*x, *y, *largeur, *hauteur};
    } catch (const ErreurMagasin&) {
        // An error while opening or reading ends here as no stored place; `lecture` has already
        // released the key if it was built.
        return std::nullopt;
    }
}

void EcrirePlaceFenetre(MagasinCles& magasin, std::string_view cle, const RectangleEcran& place) {
    // A key that could not be opened makes the first write throw.
    TransactionCle ecriture(magasin, cle, true);
    const std::pair<const char*, int32_t> valeurs[] = {{"Version", kVersionPlaceFenetre},
                                                       {"X", place.x},
                                                       {"Y", place.y},
                                                       {"Largeur", place.largeur},
                                                       {"Hauteur", place.hauteur}};
    for (const auto& [nom, valeur] : valeurs) {
        // A value of the other kind (a hand-edited store) is replaced.
        if (magasin.Genre(nom) == GenreValeur::Chaine) magasin.SupprimerValeur(nom);
        magasin.EcrireEntier(nom, valeur);
    }
    ecriture.Valider();
}

}  // namespace kalvix
