#pragma once
// Where the board's firmware keeps the scroll in its RAM: the prologue's
// CBLOCK puts its variables one after the other from $0C (Delay, LIGNE,
// Trames, TNB, TEMP, CA0..CA10, Ta0..Ta10, PTRTXT...). The scroll's state is
// PTRTXT (the first text entry on screen) and Trames (fields since the last
// step).

#include <cstdint>

namespace kalvix {

inline constexpr uint8_t kAdresseTrames = 0x0E;
inline constexpr uint8_t kAdressePtrTxt = 0x27;
// Blank entries before the scrolling message in the text table.
inline constexpr int kEntreesBlanches = 11;

}  // namespace kalvix
