#pragma once
// The fields of the configuration record, as bits: what an edit changed,
// named once so that every view can tell whether it has anything to redraw.
// The window's origin is no field: it is the window's, not the board's.

#include <cstddef>
#include <cstdint>

#include "config/ParametresOsd.h"

namespace kalvix {

using Champs = uint32_t;

inline constexpr Champs kChampPosVert = 1u << 0;
inline constexpr Champs kChampPosHor = 1u << 1;
inline constexpr Champs kChampHauteur = 1u << 2;
inline constexpr Champs kChampVitesseDef = 1u << 3;
inline constexpr Champs kChampChoixMessage = 1u << 4;
inline constexpr Champs kChampMessageDefilant = 1u << 5;
// Message_1 .. Message_6: kChampMessageDefilant << 1 .. << 6.
inline constexpr Champs kChampPolice = 1u << 12;

inline constexpr Champs kChampsPositions = kChampPosVert | kChampPosHor;
inline constexpr Champs kChampsMessages = 0x7Fu << 5;
inline constexpr Champs kTousChamps = 0x1FFFu;
// Not a field: the whole configuration was put in anew (a file opened, the
// start): views start afresh (the scroll from its start, each message box
// showing the beginning of its text).
inline constexpr Champs kConfigurationRemplacee = 1u << 31;

// The field of message `indice`: 0 the scrolling one, 1..6 the short ones.
constexpr Champs ChampMessage(std::size_t indice) { return kChampMessageDefilant << indice; }

// Message `indice` of the record (0 the scrolling one, 1..6 the short ones).
inline std::string& TexteMessage(ParametresOsd& parametres, std::size_t indice) {
    return indice == 0 ? parametres.messageDefilant : parametres.messages[indice - 1];
}
inline const std::string& TexteMessage(const ParametresOsd& parametres, std::size_t indice) {
    return indice == 0 ? parametres.messageDefilant : parametres.messages[indice - 1];
}

// The fields in which `a` and `b` differ.
Champs ChampsDifferents(const ParametresOsd& a, const ParametresOsd& b);

// `parametres` without the window's origin: what a configuration file and
// the board see.
ParametresOsd SansOrigine(ParametresOsd parametres);

}  // namespace kalvix
