#pragma once
// The packer: lays out a font as the firmware's glyph table, a run of rows
// in which every glyph is 7 consecutive rows, glyphs sharing rows where one
// ends as another begins (a shortest common superstring of the 42 glyphs).
//
// The built-in font gives the built-in table, row for row. Any other font
// is laid out by a greedy merge (largest overlap first), then improved by a
// local search that moves runs of glyphs to other places in the order. When
// that layout passes $0FF, every order is searched (branch and bound on the
// assignment bound, within a bounded effort) for one that fits, before the
// font is refused.
//
// The table's lookup (ADDWF PCL,F) changes only the low byte of the program
// counter: the table starts at Tbase = 6 and must end at or below $0FF.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "police/Police.h"

namespace kalvix {

inline constexpr int kAdresseTbase = 6;
inline constexpr int kLignesTableMax = 0x100 - kAdresseTbase;

struct TableEmpaquetee {
    std::vector<uint8_t> rangees;
    std::array<int, kNombreGlyphes> decalages{};  // each glyph's first row

    // Rows the table can still take before passing $0FF (negative when over).
    int LignesRestantes() const { return kLignesTableMax - static_cast<int>(rangees.size()); }
};

TableEmpaquetee Empaqueter(const Police& police);

// The packer's own layout, for the built-in font too (which it lays out
// shorter than the built-in table, in another order).
TableEmpaquetee EmpaqueterAuPlusCourt(const Police& police);

// No table of this font can be shorter: 7 rows per distinct glyph less the
// best overlaps of a cycle cover (an assignment of one successor to each).
int BorneInferieure(const Police& police);

// A font whose table passes $0FF. what() is in the program's language
// (Windows-1252).
class ErreurPolice : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "Police trop longue : ..." for a table of `lignes` rows, by how many it is over.
std::string MessagePoliceTropLongue(int lignes);

// The packed table; throws ErreurPolice when it passes $0FF.
TableEmpaquetee EmpaqueterDansLaPage(const Police& police);

}  // namespace kalvix
