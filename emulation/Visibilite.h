#pragma once
// Will a television show the board's text? Gathers, over consecutive fields
// of one running board, where lit pixels fell, and tells what a PAL set
// hides: text in the blanking around the visible picture, text outside the
// title-safe area, text that does not fit in one field.

#include <cstdint>
#include <string>
#include <vector>

#include "emulation/ImageTrame.h"
#include "emulation/ZonesEcran.h"

namespace kalvix {

enum class Avertissement {
    HorsImageHaut,
    HorsImageBas,
    HorsImageGauche,
    HorsImageDroite,
    HorsZoneTitres,
    DebordeTrame,  // the text runs on into the next field
};

// Where lit pixels fell in the fields given so far, in field coordinates.
class ReleveTexte {
  public:
    // The fields must follow one another, as the board produced them.
    void Ajouter(const ImageTrame& trame);
    void Effacer() { *this = ReleveTexte(); }

    bool Vide() const { return premiereLigne_ < 0; }
    int PremiereLigne() const { return premiereLigne_; }
    int DerniereLigne() const { return derniereLigne_; }
    double DebutUs() const { return debutUs_; }
    double FinUs() const { return finUs_; }
    bool DebordeTrame() const { return debordeTrame_; }
    int64_t NombreTrames() const { return trames_; }

  private:
    int premiereLigne_ = -1;
    int derniereLigne_ = -1;
    double debutUs_ = 0;
    double finUs_ = 0;
    bool debordeTrame_ = false;
    int64_t trames_ = 0;
    // The drawing under way: lines are counted across fields, so that a text
    // cut by the end of a field is seen as one.
    int64_t derniereLigneAllumee_ = -1;
    int64_t trameDebutDessin_ = -1;
};

// The warnings for what the relevé holds, against the visible picture and
// the title-safe area; none when nothing was lit.
std::vector<Avertissement> EvaluerVisibilite(const ReleveTexte& releve,
                                             const ZoneTrame& visible = kImageVisible,
                                             const ZoneTrame& titres = kZoneTitresSure);

// The same from a series of consecutive fields.
std::vector<Avertissement> EvaluerVisibilite(const std::vector<ImageTrame>& trames);

// In the program's language, Windows-1252: one sentence per warning, and all
// of them one per line.
std::string TexteAvertissement(Avertissement avertissement);
std::string TexteAvertissements(const std::vector<Avertissement>& avertissements);

}  // namespace kalvix
