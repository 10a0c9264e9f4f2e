#include "config/MagasinValeurs.h"

#include <string>
#include <utility>
#include <variant>

#include "config/StockageParametres.h"
#include "config/TexteLisible.h"

namespace kalvix {

namespace {

std::string NomValeur(std::string_view nom) { return "Valeur '" + TexteLisible(nom) + "'"; }

}  // namespace

MagasinValeurs::MagasinValeurs(std::vector<ValeurStockee> valeurs) : valeurs_(std::move(valeurs)) {}

bool MagasinValeurs::OuvrirCle(std::string_view chemin, bool creer) {
    if (creer) throw ErreurMagasin("Cl\xE9 '" + TexteLisible(chemin) + "' : lecture seule");
    ouverte_ = chemin == kCleKalvix;
    return ouverte_;
}

void MagasinValeurs::FermerCle(bool) { ouverte_ = false; }

bool MagasinValeurs::ValeurExiste(std::string_view nom) const {
    if (!ouverte_) return false;
    for (const ValeurStockee& valeur : valeurs_)
        if (valeur.nom == nom) return true;
    return false;
}

std::optional<GenreValeur> MagasinValeurs::Genre(std::string_view nom) const {
    if (!ouverte_) return std::nullopt;
    for (const ValeurStockee& valeur : valeurs_)
        if (valeur.nom == nom)
            return std::holds_alternative<int32_t>(valeur.donnee) ? GenreValeur::Entier
                                                                  : GenreValeur::Chaine;
    return std::nullopt;
}

const ValeurStockee& MagasinValeurs::Lire(std::string_view nom, bool entier) const {
    if (!ouverte_) throw ErreurMagasin(NomValeur(nom) + " : aucune cl\xE9 ouverte");
    for (const ValeurStockee& valeur : valeurs_) {
        if (valeur.nom != nom) continue;
        if (std::holds_alternative<int32_t>(valeur.donnee) != entier)
            throw ErreurMagasin(NomValeur(nom) + " : type incorrect (" +
                                (entier ? "entier attendu" : "cha\xEEne attendue") + ")");
        return valeur;
    }
    throw ErreurMagasin(NomValeur(nom) + " : absente");
}

int32_t MagasinValeurs::LireEntier(std::string_view nom) const {
    return std::get<int32_t>(Lire(nom, true).donnee);
}

std::string MagasinValeurs::LireChaine(std::string_view nom) const {
    return std::get<std::string>(Lire(nom, false).donnee);
}

void MagasinValeurs::EcrireEntier(std::string_view nom, int32_t) {
    throw ErreurMagasin(NomValeur(nom) + " : lecture seule");
}

void MagasinValeurs::EcrireChaine(std::string_view nom, std::string_view) {
    throw ErreurMagasin(NomValeur(nom) + " : lecture seule");
}

bool MagasinValeurs::SupprimerValeur(std::string_view nom) {
    throw ErreurMagasin(NomValeur(nom) + " : lecture seule");
}

bool MagasinValeurs::SupprimerCle(std::string_view) { return false; }

}  // namespace kalvix
