#pragma once
// Every message of a configuration checked on the board itself: its
// firmware runs on an emulated board for each selector position that shows
// a text (the scrolling message and the six short ones; one program serves
// them all), and what a PAL set would not show is reported per message,
// with the position to choose where one simple move puts it right.
//
//   auto problemes = VerifierMessages(programme, parametres);
//   for (const ProblemeMessage& p : problemes) ... p.texte ...

#include <cstdint>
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

// `programme` is the firmware of `parametres` (whose positions and height
// the hints start from). None when every message is seen whole.
std::vector<ProblemeMessage> VerifierMessages(const ImageProgramme& programme,
                                              const ParametresOsd& parametres,
                                              uint32_t dureeCycleNs = kDureeCycleDefautNs);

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
