#pragma once
// What the PIC sees of the board around it: the levels on its input pins and
// the board's reaction to what it writes to its ports. Cycles are instruction
// cycles counted from reset.

#include <cstdint>
#include <limits>

namespace kalvix {

struct NiveauxPort {
    uint8_t niveaux = 0;   // level of each pin driven from outside
    uint8_t pilotees = 0;  // which pins are driven; the others float
};

class Broches {
  public:
    virtual ~Broches() = default;
    // External levels at the start of instruction cycle `cycle`. An undriven
    // port B input reads 1 when the weak pull-ups are on, otherwise 0; an
    // undriven port A input reads 0.
    virtual NiveauxPort EntreesPortA(uint64_t cycle) = 0;
    virtual NiveauxPort EntreesPortB(uint64_t cycle) = 0;
    // First cycle after `cycle` at which an input may change level; lets the
    // emulator skip a polling loop whose outcome cannot change before then.
    virtual uint64_t ProchainChangementEntrees(uint64_t cycle) { return cycle + 1; }
    // Called when the instruction of cycle `cycle` has written the port's
    // latch (or, for port B with `parLatch` false, its direction); `sorties`
    // holds the levels of the output pins (inputs read 0). The new levels hold
    // from the next cycle on. Returning true ends the current Executer() call
    // after this instruction (the board changed the time base: clock stopped).
    virtual bool EcriturePortA(uint64_t cycle, uint8_t sorties) = 0;
    virtual void EcriturePortB(uint64_t cycle, uint8_t sorties, bool parLatch) = 0;
};

inline constexpr uint64_t kJamais = std::numeric_limits<uint64_t>::max();

}  // namespace kalvix
