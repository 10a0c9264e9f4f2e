#pragma once
// Every message of a configuration checked on the board itself: its
// firmware runs on an emulated board for each selector position that shows
// a text (the scrolling message and the six short ones; one program serves
// them all), and what a PAL set would not show is reported per message,
// with the position to choose where one simple move puts it right.
//
//   auto problemes = VerifierMessages(programme, parametres);
//   for (const ProblemeMessage& p : problemes) ... p.texte ...

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "config/ParametresOsd.h"
#include "emulation/Carte.h"
#include "emulation/ImageProgramme.h"
#include "emulation/Visibilite.h"

namespace kalvix {

struct ProblemeMessage {
    int combinaison = 0;  // 0: the scrolling message; 1 to 6: the short ones
    std::vector<Avertissement> avertissements;
    std::string texte;  // "Message 3 : d\xE9passe \xE0 droite..." (Windows-1252)
};

// What earlier checks found, message by message. A message's picture
// depends on the code below the text table ($000-$2FF: glyphs, routines and
// the settings written into them), the cycle time, its selector position and
// its own text: typing into one message leaves the others' results good.
class MemoireVerification {
  public:
    struct Entree {
        std::array<uint16_t, 0x300> code;
        uint32_t dureeCycleNs;
        int combinaison;
        std::string texte;
        std::optional<ProblemeMessage> probleme;
    };
    const Entree* Trouver(const ImageProgramme& programme, uint32_t duree, int combinaison,
                          const std::string& texte) const;
    void Garder(Entree entree);

  private:
    static constexpr std::size_t kEntreesMax = 32;
    std::deque<Entree> entrees_;
};

// `programme` is the firmware of `parametres` (whose positions and height
// the hints start from). None when every message is seen whole. With
// `memoire`, messages already checked under the same code are not run again.
std::vector<ProblemeMessage> VerifierMessages(const ImageProgramme& programme,
                                              const ParametresOsd& parametres,
                                              uint32_t dureeCycleNs = kDureeCycleDefautNs,
                                              MemoireVerification* memoire = nullptr);

// The problems where a PAL set loses part of the text (outside the visible
// picture, or not in one field): a text only outside the title-safe area is
// seen whole on most sets, as the board's first-run position is.
std::vector<ProblemeMessage> ProblemesVisibles(const std::vector<ProblemeMessage>& problemes);

// "Message d\xE9filant" or "Message 3".
std::string NomMessage(int combinaison);
// All of them, one per line; empty when there are none.
std::string TexteProblemes(const std::vector<ProblemeMessage>& problemes);
// One short line for a status bar; empty when there are none.
std::string LigneProblemes(const std::vector<ProblemeMessage>& problemes);

}  // namespace kalvix
