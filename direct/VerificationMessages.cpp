/*
 * Runs the firmware on an emulated board for the scrolling message and the short ones, blank texts
 * skipped, and words what the picture would lose. VerifierMessages takes a stored result from the
 * memory if it has one; otherwise VerifierMessage runs the board and feeds its fields into a
 * Mesure. EvaluerVisibilite turns the measured extents into warnings, Phrase words them, and
 * Conseils works back from the same extents to positions that would fit. The remaining functions
 * filter or join the finished problems and run nothing.
 */
#include "direct/VerificationMessages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "direct/VariablesFirmware.h"
#include "emulation/ZonesEcran.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

// Lit lines further apart than this belong to two drawings (see Visibilite).
constexpr int64_t kEcartDessins = 156;
// Fields run for a short message: the board draws from its first field on,
// and a text that runs on into the next field ends in the second.
constexpr int kTramesMessage = 2;
// Field lines one step of the vertical position moves the text (PosVer
// waits for two line starts per step); cycles one horizontal step adds.
constexpr int kLignesParPasVertical = 2;
constexpr int kCyclesParPasHorizontal = 3;

// The lines a drawing takes, counted from the start of the field it began
// in: a text that runs on into the next field goes past the field's end.
class SuiviDessins {
  public:
    void Ajouter(const ImageTrame& trame) {
        const int64_t numero = trames_++;
        for (int l = 0; l < trame.lignes; ++l) {
            const uint8_t* debut =
                trame.pixels.data() +
                static_cast<std::size_t>(l) * static_cast<std::size_t>(trame.colonnes);
            // The search is for the byte value 1, so a lit pixel has to be stored as exactly 1.
            // Dark lines leave derniere_ alone, which lets the gap grow until it separates two
            // drawings.
            if (std::memchr(debut, 1, static_cast<std::size_t>(trame.colonnes)) == nullptr)
                continue;
            const int64_t globale = numero * trame.lignes + l;
            if (derniere_ < 0 || globale - derniere_ > kEcartDessins)
                debutTrame_ = numero * trame.lignes;
            const int64_t relative = globale - debutTrame_;
            // Extents accumulate over all the drawings, so one pair of values covers the highest
            // top and the lowest bottom. The bottom is exclusive, one past the last lit line, as
            // Positions expects.
            haut_ = haut_ ? std::min(*haut_, relative) : relative;
            bas_ = std::max(bas_, relative + 1);
            derniere_ = globale;
        }
    }
    bool Vide() const { return !haut_; }
    int64_t Haut() const { return haut_.value_or(0); }
    int64_t Bas() const { return bas_; }

  private:
    int64_t trames_ = 0;
    // -1 means no lit line so far; global line numbers start at 0.
    int64_t derniere_ = -1;
    int64_t debutTrame_ = 0;
    std::optional<int64_t> haut_;
    int64_t bas_ = 0;
};

// Both trackers are fed together so that the warnings, drawn from releve, and the vertical advice,
// drawn from dessins, describe the same fields.
struct Mesure {
    ReleveTexte releve;
    SuiviDessins dessins;
    void Ajouter(const ImageTrame& trame) {
        releve.Ajouter(trame);
        dessins.Ajouter(trame);
    }
};

// An empty text counts as blank too, since all_of is true on an empty range.
bool Blanc(const std::string& texte) {
    return std::all_of(texte.begin(), texte.end(), [](char c) { return c == ' '; });
}

// A new board is built for each call, so no state carries over from another message. A PIC that
// stops ends the run early and the fields gathered until then are what gets judged.
Mesure MesurerMessageCourt(const ImageProgramme& programme, int combinaison, uint32_t duree) {
    Mesure mesure;
    Carte carte(programme, {duree, combinaison, true});
    for (int i = 0; i < kTramesMessage && !carte.Arret(); ++i)
        mesure.Ajouter(carte.ExecuterTrame());
    return mesure;
}

// The scrolling message at the windows that show each of its characters
// once, the 11 cells full, and the one that brings its last character into
// the last cell: the scroll is set directly rather than waited for.
Mesure MesurerDefilant(const ImageProgramme& programme, std::size_t longueur, uint32_t duree) {
    Mesure mesure;
    Carte carte(programme, {duree, 0, true});
    // This field is run without being measured; the scroll variables are set only once it has
    // passed.
    carte.ExecuterTrame();
    std::vector<int> fenetres;
    // For 25 characters the windows are 11, 22 and 33, then 25. Window 11 starts on the first
    // character, after the blank entries; window 25 covers entries 25 to 35, and the last
    // character is entry 11 + 24 = 35, in the last cell.
    for (std::size_t k = 0; k < longueur; k += kEntreesBlanches)
        fenetres.push_back(kEntreesBlanches + static_cast<int>(k));
    fenetres.push_back(static_cast<int>(longueur));
    for (int fenetre : fenetres) {
        if (carte.Arret()) break;
        carte.Pic().FixerRam(kAdressePtrTxt, static_cast<uint8_t>(fenetre));
        // The field count goes back to zero with each window, so that a count left from earlier
        // fields does not bring on a step away from the window just set.
        carte.Pic().FixerRam(kAdresseTrames, 0);
        mesure.Ajouter(carte.ExecuterTrame());
    }
    // A text that runs on into the next field ends there.
    for (int i = 1; i < kTramesMessage && !carte.Arret(); ++i)
        mesure.Ajouter(carte.ExecuterTrame());
    return mesure;
}

// `combinaison`: the message's; the scrolling one's speed is halved when it
// does not fit in one field (the board draws it every other field only), and
// the speed on the screen does not say so.
std::string Phrase(Avertissement a, int combinaison) {
    switch (a) {
        case Avertissement::HorsImageHaut:
            return Texte(Message::VerifHaut);
        case Avertissement::HorsImageBas:
            return Texte(Message::VerifBas);
        case Avertissement::HorsImageGauche:
            return Texte(Message::VerifGauche);
        case Avertissement::HorsImageDroite:
            return Texte(Message::VerifDroite);
        case Avertissement::HorsZoneTitres:
            return Texte(Message::VerifZoneTitres);
        case Avertissement::DebordeTrame:
            return Texte(combinaison == 0 ? Message::VerifDebordeTrameDefilant
                                          : Message::VerifDebordeTrame);
    }
    return {};
}

bool Contient(const std::vector<Avertissement>& liste, Avertissement a) {
    return std::find(liste.begin(), liste.end(), a) != liste.end();
}

// The positions, within `plage`, that move [debut, fin) by whole steps of
// `pas` into [zoneDebut, zoneFin).
struct Intervalle {
    int32_t min;
    int32_t max;
};
// A text on [10, 50) with a step of 2 and a zone of [24, 300) needs at least (24 - 10) / 2 = 7
// steps and can take at most (300 - 50) / 2 = 125, giving actuelle + 7 to actuelle + 125 before
// the clamp to plage. Negative steps move the text back. A result with min above max means that no
// position fits.
Intervalle Positions(int32_t actuelle, double debut, double fin, double zoneDebut, double zoneFin,
                     double pas, Plage plage) {
    // Absorbs rounding in the division: a quotient of 7.0000000001 would otherwise be rounded up
    // to 8 and rule out a position that fits exactly.
    constexpr double kMarge = 1e-9;
    const auto bas = static_cast<int32_t>(std::ceil((zoneDebut - debut) / pas - kMarge));
    const auto haut = static_cast<int32_t>(std::floor((zoneFin - fin) / pas + kMarge));
    return {std::max(plage.min, actuelle + bas), std::min(plage.max, actuelle + haut)};
}

// A larger posVert moves the text down, so a value above the interval gets an "at most" hint and
// one below it an "at least" hint. The result is empty when the current position already fits. The
// height is quoted with the limit because the extents were measured at that height.
std::string ConseilVertical(const SuiviDessins& d, const ParametresOsd& p, const ZoneTrame& z) {
    const Intervalle i =
        Positions(p.posVert, static_cast<double>(d.Haut()), static_cast<double>(d.Bas()),
                  z.premiereLigne, z.finLignes, kLignesParPasVertical, kPlagePosVert);
    if (i.min > i.max) return Texte(Message::ConseilAucuneVerticale);
    const std::string taille = std::to_string(p.hauteur);
    if (p.posVert > i.max)
        return Texte(Message::ConseilVerticaleAuPlus, {std::to_string(i.max), taille});
    if (p.posVert < i.min)
        return Texte(Message::ConseilVerticaleAuMoins, {std::to_string(i.min), taille});
    return {};
}

std::string ConseilHorizontal(const ReleveTexte& r, const ParametresOsd& p, const ZoneTrame& z,
                              uint32_t duree) {
    // A text that crosses both edges is taken as wrapped round, not as too wide. Its start and end
    // then no longer bound a single block, so Positions could not work from them.
    if (r.DebutUs() < kDebutActifUs && r.FinUs() > kFinActifUs)
        // Past the line's end, the text comes back at the start of the next line.
        return Texte(Message::ConseilHorizontalePlusPetite);
    // Microseconds per step: 3 cycles of 400 ns make 1.2 us.
    const double pas = kCyclesParPasHorizontal * duree / 1000.0;
    const Intervalle i =
        Positions(p.posHor, r.DebutUs(), r.FinUs(), z.debutUs, z.finUs, pas, kPlagePosHor);
    if (i.min > i.max) return Texte(Message::ConseilAucuneHorizontale);
    if (p.posHor > i.max) return Texte(Message::ConseilHorizontaleAuPlus, {std::to_string(i.max)});
    if (p.posHor < i.min) return Texte(Message::ConseilHorizontaleAuMoins, {std::to_string(i.min)});
    return {};
}

// When part of the text is lost, only the axes at fault get a hint, aimed at the visible picture.
// Otherwise both axes are tried against the smaller title-safe area, and an axis that already fits
// returns an empty hint.
std::string Conseils(const Mesure& m, const std::vector<Avertissement>& a, const ParametresOsd& p,
                     uint32_t duree) {
    // Running into the next field counts as a vertical fault, because moving the text up is what
    // shortens the overrun.
    const bool vertical = Contient(a, Avertissement::HorsImageHaut) ||
                          Contient(a, Avertissement::HorsImageBas) ||
                          Contient(a, Avertissement::DebordeTrame);
    const bool horizontal =
        Contient(a, Avertissement::HorsImageGauche) || Contient(a, Avertissement::HorsImageDroite);
    std::vector<std::string> conseils;
    if (vertical || horizontal) {
        if (vertical) conseils.push_back(ConseilVertical(m.dessins, p, kImageVisible));
        if (horizontal) conseils.push_back(ConseilHorizontal(m.releve, p, kImageVisible, duree));
    } else {
        // Only outside the title-safe area: the move that brings it in.
        conseils.push_back(ConseilVertical(m.dessins, p, kZoneTitresSure));
        conseils.push_back(ConseilHorizontal(m.releve, p, kZoneTitresSure, duree));
    }
    std::string texte;
    for (const std::string& c : conseils) {
        // Empty hints are dropped before the separator is added, so no stray comma appears.
        if (c.empty()) continue;
        texte += texte.empty() ? "" : ", ";
        texte += c;
    }
    return texte;
}

}  // namespace

std::string NomMessage(int combinaison) {
    // "Message 1" reads the same in both languages.
    return combinaison == 0 ? Texte(Message::VerifDefilant)
                            : "Message " + std::to_string(combinaison);
}

namespace {

// The picture comes from the text already assembled into programme; texte supplies just the length
// that fixes the scroll windows. Returns nullopt when there is no warning, so a ProblemeMessage
// made here has at least one, which LigneProblemes relies on.
std::optional<ProblemeMessage> VerifierMessage(const ImageProgramme& programme,
                                               const ParametresOsd& parametres,
                                               uint32_t dureeCycleNs, int combinaison,
                                               const std::string& texte) {
    const Mesure mesure = combinaison == 0
                              ? MesurerDefilant(programme, texte.size(), dureeCycleNs)
                              : MesurerMessageCourt(programme, combinaison, dureeCycleNs);
    ProblemeMessage probleme;
    probleme.combinaison = combinaison;
    probleme.avertissements = EvaluerVisibilite(mesure.releve);
    if (probleme.avertissements.empty()) return std::nullopt;
    std::string phrases;
    for (std::size_t i = 0; i < probleme.avertissements.size(); ++i)
        phrases += (i ? ", " : "") + Phrase(probleme.avertissements[i], combinaison);
    const std::string conseils =
        Conseils(mesure, probleme.avertissements, parametres, dureeCycleNs);
    const std::string nom = NomMessage(combinaison);
    probleme.texte = conseils.empty()
                         ? Texte(Message::VerifProbleme, {nom, phrases})
                         : Texte(Message::VerifProblemeConseil, {nom, phrases, conseils});
    return probleme;
}

// Words from $300 on are left out of the comparison; the entry's own text stands in for them.
bool MemeCode(const std::array<uint16_t, 0x300>& code, const ImageProgramme& programme) {
    return std::equal(code.begin(), code.end(), programme.programme.begin());
}

}  // namespace

// The cheap fields are compared before the 768 code words. The pointer leads into the deque and
// may dangle after a later Garder, so the caller copies what it needs first.
const MemoireVerification::Entree* MemoireVerification::Trouver(const ImageProgramme& programme,
                                                                uint32_t duree, int combinaison,
                                                                const std::string& texte) const {
    for (const Entree& e : entrees_) {
        if (e.dureeCycleNs == duree && e.combinaison == combinaison && e.texte == texte &&
            MemeCode(e.code, programme))
            return &e;
    }
    return nullptr;
}

// At 32 entries the oldest stored one goes, however recently it was found. Duplicates are not
// looked for here: VerifierMessages stores only after Trouver has failed.
void MemoireVerification::Garder(Entree entree) {
    if (entrees_.size() == kEntreesMax) entrees_.pop_front();
    entrees_.push_back(std::move(entree));
}

std::vector<ProblemeMessage> VerifierMessages(const ImageProgramme& programme,
                                              const ParametresOsd& parametres,
                                              uint32_t dureeCycleNs, MemoireVerification* memoire) {
    std::vector<ProblemeMessage> problemes;
    for (int combinaison = 0; combinaison <= static_cast<int>(kNombreMessagesCourts);
         ++combinaison) {
        const std::string& texte =
            combinaison == 0 ? parametres.messageDefilant
                             : parametres.messages[static_cast<std::size_t>(combinaison) - 1];
        if (Blanc(texte)) continue;
        std::optional<ProblemeMessage> probleme;
        if (const auto* connu =
                memoire ? memoire->Trouver(programme, dureeCycleNs, combinaison, texte) : nullptr) {
            // A copy, so the move into problemes below leaves the stored entry intact.
            probleme = connu->probleme;
        } else {
            probleme = VerifierMessage(programme, parametres, dureeCycleNs, combinaison, texte);
            if (memoire) {
                // A nullopt is stored as well, so a message without problems is not run again
                // either.
                MemoireVerification::Entree entree{{}, dureeCycleNs, combinaison, texte, probleme};
                std::copy_n(programme.programme.begin(), entree.code.size(), entree.code.begin());
                memoire->Garder(std::move(entree));
            }
        }
        if (probleme) problemes.push_back(std::move(*probleme));
    }
    return problemes;
}

// One warning other than the title-safe one is enough to keep a problem, and it is kept whole,
// with its title-safe warning and its text unchanged.
std::vector<ProblemeMessage> ProblemesVisibles(const std::vector<ProblemeMessage>& problemes) {
    std::vector<ProblemeMessage> visibles;
    for (const ProblemeMessage& p : problemes) {
        if (std::any_of(p.avertissements.begin(), p.avertissements.end(),
                        [](Avertissement a) { return a != Avertissement::HorsZoneTitres; }))
            visibles.push_back(p);
    }
    return visibles;
}

std::string TexteProblemes(const std::vector<ProblemeMessage>& problemes) {
    std::string texte;
    for (const ProblemeMessage& p : problemes) {
        if (!texte.empty()) texte += '\n';
        texte += p.texte;
    }
    return texte;
}

// Shows the first warning of the first problem, then how many other messages have one: three
// problems give the plural form with "2", two give the singular form. Each problem passed in must
// hold at least one warning.
std::string LigneProblemes(const std::vector<ProblemeMessage>& problemes) {
    if (problemes.empty()) return {};
    const ProblemeMessage& premier = problemes.front();
    const std::string nom = NomMessage(premier.combinaison);
    const std::string phrase = Phrase(premier.avertissements.front(), premier.combinaison);
    if (problemes.size() == 1) return Texte(Message::VerifLigne, {nom, phrase});
    return Texte(problemes.size() > 2 ? Message::VerifLigneAutres : Message::VerifLigneUnAutre,
                 {nom, phrase, std::to_string(problemes.size() - 1)});
}

}  // namespace kalvix
