/*
 * Answers the settings store interface from a list of values given at construction, without
 * touching any file. OuvrirCle sets ouverte_ when the path is kCleKalvix, and the reading methods
 * depend on that flag: while it is false, ValeurExiste and Genre find nothing and Lire throws.
 * LireEntier and LireChaine both go through Lire, which checks the kind before they extract the
 * value.
 */
#include "config/MagasinValeurs.h"

#include <string>
#include <utility>
#include <variant>

#include "config/StockageParametres.h"
#include "config/TexteLisible.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// "Value 'name': fault".
std::string DefautValeur(std::string_view nom, Message defaut) {
    return Texte(Message::ValeurNommee, {TexteLisible(nom), Texte(defaut)});
}

}  // namespace

MagasinValeurs::MagasinValeurs(std::vector<ValeurStockee> valeurs) : valeurs_(std::move(valeurs)) {}

// The path must equal kCleKalvix exactly, case included. Any other path closes a key already open,
// whereas a request to create throws before ouverte_ is touched.
bool MagasinValeurs::OuvrirCle(std::string_view chemin, bool creer) {
    if (creer)
        throw ErreurMagasin(
            Texte(Message::CleDefaut, {TexteLisible(chemin), Texte(Message::LectureSeule)}));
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

// The first value of that name decides: if its kind is wrong this throws without looking further.
// The reference points into valeurs_, which the shown methods do not change after construction.
const ValeurStockee& MagasinValeurs::Lire(std::string_view nom, bool entier) const {
    if (!ouverte_) throw ErreurMagasin(DefautValeur(nom, Message::AucuneCleOuverte));
    for (const ValeurStockee& valeur : valeurs_) {
        if (valeur.nom != nom) continue;
        if (std::holds_alternative<int32_t>(valeur.donnee) != entier)
            throw ErreurMagasin(
                DefautValeur(nom, entier ? Message::EntierAttendu : Message::ChaineAttendue));
        return valeur;
    }
    throw ErreurMagasin(DefautValeur(nom, Message::Absente));
}

int32_t MagasinValeurs::LireEntier(std::string_view nom) const {
    return std::get<int32_t>(Lire(nom, true).donnee);
}

std::string MagasinValeurs::LireChaine(std::string_view nom) const {
    return std::get<std::string>(Lire(nom, false).donnee);
}

void MagasinValeurs::EcrireEntier(std::string_view nom, int32_t) {
    throw ErreurMagasin(DefautValeur(nom, Message::LectureSeule));
}

void MagasinValeurs::EcrireChaine(std::string_view nom, std::string_view) {
    throw ErreurMagasin(DefautValeur(nom, Message::LectureSeule));
}

bool MagasinValeurs::SupprimerValeur(std::string_view nom) {
    throw ErreurMagasin(DefautValeur(nom, Message::LectureSeule));
}

// Reports that nothing was deleted instead of throwing, unlike SupprimerValeur.
bool MagasinValeurs::SupprimerCle(std::string_view) { return false; }

}  // namespace kalvix
