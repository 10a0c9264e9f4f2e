#include "config/StockageParametres.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "config/TransactionCle.h"
#include "config/ValeursParametres.h"
#include "langue/Catalogue.h"
#include "police/TextePolice.h"

namespace kalvix {

namespace {

// So many damage reports fit in an error box; the rest is counted.
constexpr std::size_t kAnomaliesMontrees = 5;

constexpr const char* kNomsMessages[kNombreMessagesCourts] = {
    "Message_1", "Message_2", "Message_3", "Message_4", "Message_5", "Message_6"};

int32_t BornerOrigine(int32_t valeur, int32_t tailleEcran) {
    const int64_t maximum = int64_t{tailleEcran} - 40;
    int64_t resultat = valeur < 0 ? 0 : valeur;
    if (resultat > maximum) resultat = maximum;
    return static_cast<int32_t>(resultat);
}

std::string CouperA(std::string texte, std::size_t limite) {
    if (texte.size() > limite) texte.resize(limite);
    return texte;
}

std::string RapportAnomalies(const std::vector<std::string>& anomalies) {
    std::string texte = Texte(Message::ParametresEndommages);
    for (std::size_t i = 0; i < anomalies.size() && i < kAnomaliesMontrees; ++i)
        texte += "\n" + anomalies[i];
    if (anomalies.size() > kAnomaliesMontrees)
        texte += "\n" + Texte(Message::AutresAnomalies,
                              {std::to_string(anomalies.size() - kAnomaliesMontrees)});
    return texte;
}

// The stored font; nullopt, with the fault in `defaut`, when it cannot be
// read (of the wrong kind, damaged, of a later version) or passes $0FF.
std::optional<Police> PoliceStockee(const MagasinCles& magasin, std::string& defaut) {
    const std::string nom(kNomValeurPolice);
    if (magasin.Genre(nom) == GenreValeur::Entier) {
        defaut = Texte(Message::ChaineAttendueEntierTrouve);
        return std::nullopt;
    }
    return LirePoliceQuiTient(magasin.LireChaine(nom), defaut);
}

// The stored font, when it can be used; otherwise the fault, added to
// `anomalies`, and the font stays. No stored font is the built-in one.
void ChargerPolice(const MagasinCles& magasin, Police& police,
                   std::vector<std::string>& anomalies) {
    // A save writes no font for the built-in one.
    if (!magasin.ValeurExiste(kNomValeurPolice)) {
        police = PoliceIntegree();
        return;
    }
    std::string defaut;
    if (const std::optional<Police> lue = PoliceStockee(magasin, defaut)) {
        police = *lue;
        return;
    }
    anomalies.push_back(Texte(Message::ValeurDefaut, {kNomValeurPolice, defaut}));
}

}  // namespace

void ChargerParametres(MagasinCles& magasin, ParametresOsd& parametres, int32_t largeurEcran,
                       int32_t hauteurEcran) {
    const TransactionCle cle(magasin, kCleKalvix, false);
    if (!cle.Ouverte()) return;

    auto siPresent = [&magasin](const char* nom, auto appliquer) {
        if (magasin.ValeurExiste(nom)) appliquer(nom);
    };
    auto origine = [&](const char* nom, int32_t& champ, int32_t tailleEcran) {
        siPresent(
            nom, [&](const char* n) { champ = BornerOrigine(magasin.LireEntier(n), tailleEcran); });
    };
    auto borne = [&](const char* nom, int32_t& champ, Plage plage) {
        siPresent(nom, [&](const char* n) {
            const int32_t valeur = magasin.LireEntier(n);
            if (plage.Contient(valeur)) champ = valeur;
        });
    };
    // Only a hand-edited store holds a text past its limit; a longer long
    // message would push the firmware's text table past the end of its page.
    auto texte = [&](const char* nom, std::string& champ, std::size_t limite) {
        siPresent(nom, [&](const char* n) { champ = CouperA(magasin.LireChaine(n), limite); });
    };

    origine("X_origine", parametres.xOrigine, largeurEcran);
    origine("Y_origine", parametres.yOrigine, hauteurEcran);
    borne("Position_verticale", parametres.posVert, kPlagePosVert);
    borne("Position_horizontale", parametres.posHor, kPlagePosHor);
    borne("Hauteur_lettres", parametres.hauteur, kPlageHauteur);
    borne("Vitesse_defilement", parametres.vitesseDef, kPlageVitesseDef);
    borne("Choix_message", parametres.choixMessage, kPlageChoixMessage);
    texte("Message_defilant", parametres.messageDefilant, kLongueurMaxMessageDefilant);
    for (std::size_t i = 0; i < kNombreMessagesCourts; ++i)
        texte(kNomsMessages[i], parametres.messages[i], kLongueurMaxMessageCourt);

    std::vector<std::string> anomalies = magasin.Anomalies();
    ChargerPolice(magasin, parametres.police, anomalies);
    if (!anomalies.empty()) throw ErreurMagasin(RapportAnomalies(anomalies));
}

void SauverParametres(MagasinCles& magasin, const ParametresOsd& parametres) {
    SauverParametres(magasin, parametres, {});
}

void SauverParametres(MagasinCles& magasin, const ParametresOsd& parametres,
                      const std::function<void(MagasinCles&)>& aussi) {
    // Until Valider(), nothing of this save reaches the disk: a failure on
    // the way leaves the stored settings whole.
    TransactionCle cle(magasin, kCleKalvix, true);
    if (!cle.Ouverte())
        throw ErreurMagasin(
            Texte(Message::CleDefaut, {kCleKalvix, Texte(Message::OuvertureOuCreationImpossible)}));
    // A stored font that this program cannot use (damaged, or written by a
    // later version) was not applied at load: the key's contents are kept
    // aside before this save, and the value itself is not removed. A font of
    // the user's still takes its place.
    std::string defaut;
    const bool policeInutilisable =
        magasin.ValeurExiste(kNomValeurPolice) && !PoliceStockee(magasin, defaut);
    if (policeInutilisable) magasin.SignalerEndommagee();
    // A value stored with the other kind (a hand edit, another program)
    // is replaced, so that one odd value never stops every save.
    for (const ValeurStockee& valeur : ValeursParametres(parametres)) {
        const bool entier = std::holds_alternative<int32_t>(valeur.donnee);
        const auto genre = magasin.Genre(valeur.nom);
        if (genre && (*genre == GenreValeur::Entier) != entier) magasin.SupprimerValeur(valeur.nom);
        if (entier)
            magasin.EcrireEntier(valeur.nom, std::get<int32_t>(valeur.donnee));
        else
            magasin.EcrireChaine(valeur.nom, std::get<std::string>(valeur.donnee));
    }
    if (EstPoliceIntegree(parametres.police) && !policeInutilisable)
        magasin.SupprimerValeur(kNomValeurPolice);
    if (aussi) aussi(magasin);
    cle.Valider();
}

void PurgerParametres(MagasinCles& magasin, Bip& bip) {
    try {
        magasin.SupprimerCle(kCleKalvix);
    } catch (...) {
        // The purge reports nothing; the beep below tells the user it ran.
    }
    bip.Sonner();
}

}  // namespace kalvix
