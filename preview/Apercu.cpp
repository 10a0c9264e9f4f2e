#include "preview/Apercu.h"

#include <algorithm>
#include <string_view>

#include "langue/Catalogue.h"

namespace kalvix {

namespace {

constexpr std::string_view kLigneEssai = "0123456789/";
constexpr std::string_view kDixEspaces = "          ";
constexpr std::string_view kOnzeEspaces = "           ";

// Scroll speed in characters per second, 50 / vitesseDef cut to hundredths:
// the integer part, then the hundredths without a trailing zero.
std::string LegendeVitesse(int32_t vitesseDef, char separateurDecimal) {
    const int32_t q = 5000 / vitesseDef;
    std::string legende = std::to_string(q / 100);
    const int32_t centiemes = q % 100;
    if (centiemes != 0) {
        legende += separateurDecimal;
        legende += static_cast<char>('0' + centiemes / 10);
        if (centiemes % 10 != 0) legende += static_cast<char>('0' + centiemes % 10);
    }
    return Texte(Message::ApercuVitesse, {legende});
}

std::string TexteFixe(std::string_view base) {
    // The base followed by ten spaces, cut to the 11 cells of the board.
    std::string texte(base);
    texte += kDixEspaces;
    texte.resize(std::min<std::size_t>(texte.size(), kLargeurFenetre));
    return texte;
}

}  // namespace

Apercu CalculerApercu(const ParametresOsd& parametres, int32_t debutFenetre,
                      char separateurDecimal) {
    // A live record never leaves these ranges; bringing the numbers back into
    // them keeps the arithmetic below defined (no division by zero, no
    // overflow) for any record.
    const int32_t posVert = std::clamp(parametres.posVert, kPlagePosVert.min, kPlagePosVert.max);
    const int32_t posHor = std::clamp(parametres.posHor, kPlagePosHor.min, kPlagePosHor.max);
    const int32_t hauteur = std::clamp(parametres.hauteur, kPlageHauteur.min, kPlageHauteur.max);
    const int32_t vitesseDef =
        std::clamp(parametres.vitesseDef, kPlageVitesseDef.min, kPlageVitesseDef.max);

    Apercu apercu;
    apercu.texteLPV = std::to_string(posVert);
    apercu.texteLPH = std::to_string(posHor);
    apercu.texteLHL = Texte(Message::ApercuTaille, {std::to_string(hauteur)});
    apercu.texteLVD = LegendeVitesse(vitesseDef, separateurDecimal);
    apercu.taillePolice = hauteur * 5 + 5;
    apercu.x = posHor * 84 / 10 - 65;
    apercu.y = posVert * 18 / 10 - hauteur - 18;

    const int32_t choix = parametres.choixMessage;
    if (choix <= 0) {
        std::string defilant(kOnzeEspaces);
        defilant += parametres.messageDefilant;
        defilant += kOnzeEspaces;
        apercu.modeDefilement = true;
        apercu.longueurCycle = static_cast<int32_t>(defilant.size()) - 10;
        apercu.intervalle = vitesseDef * 20;
        const std::size_t debut = static_cast<std::size_t>(std::max(debutFenetre, 1)) - 1;
        if (debut < defilant.size()) apercu.texte = defilant.substr(debut, kLargeurFenetre);
    } else if (choix <= static_cast<int32_t>(kNombreMessagesCourts)) {
        apercu.texte = TexteFixe(parametres.messages[static_cast<std::size_t>(choix) - 1]);
    } else if (choix == 7) {
        apercu.texte = TexteFixe(kLigneEssai);
    }
    // Any other selection names no list item and shows nothing.
    return apercu;
}

void AvancerDefilement(EtatDefilement& etat) {
    // The timer only runs after a scroll-mode redraw has set a cycle of at
    // least 12; a cycle of 0 or less (never computed) leaves the start alone
    // rather than dividing by zero.
    if (etat.longueurCycle <= 0) return;
    etat.debutFenetre = etat.debutFenetre % etat.longueurCycle + 1;
}

DecisionMinuterie DeciderMinuterie(int32_t choixMessage, bool expediteurEstListe,
                                   int32_t vitesseDef) {
    DecisionMinuterie decision;
    if (choixMessage >= 1) {
        if (expediteurEstListe) decision.action = ActionMinuterie::Desactiver;
        return decision;
    }
    if (expediteurEstListe) {
        decision.action = ActionMinuterie::Activer;
        decision.rembobiner = true;
    }
    decision.fixerIntervalle = true;
    decision.intervalle = std::clamp(vitesseDef, kPlageVitesseDef.min, kPlageVitesseDef.max) * 20;
    return decision;
}

Redessin PreparerRedessin(const ParametresOsd& parametres, EtatDefilement& etat,
                          bool expediteurEstListe, char separateurDecimal) {
    Redessin redessin;
    redessin.minuterie =
        DeciderMinuterie(parametres.choixMessage, expediteurEstListe, parametres.vitesseDef);
    if (redessin.minuterie.rembobiner) etat.debutFenetre = 0;
    redessin.apercu = CalculerApercu(parametres, etat.debutFenetre, separateurDecimal);
    if (redessin.apercu.modeDefilement) etat.longueurCycle = redessin.apercu.longueurCycle;
    return redessin;
}

}  // namespace kalvix
