#pragma once
// An instruction-exact PIC16F84: the 35 instructions with their cycle counts,
// PCL/PCLATH and computed jumps, the 8-level circular stack, the STATUS flags,
// two register banks, FSR/INDF, TRISA/TRISB and the ports with the port B
// weak pull-ups. What the board's firmware does not use (TMR0, interrupts,
// data EEPROM, watchdog, sleep) is not emulated: touching it stops the
// emulator with a clear reason, the PC and the instruction word.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "emulation/Broches.h"
#include "emulation/ImageProgramme.h"
#include "langue/Catalogue.h"

namespace kalvix {

struct ArretEmulation {
    uint16_t pc = 0;            // address of the instruction that was refused
    uint16_t instruction = 0;   // its 14-bit word
    std::string raison;         // Windows-1252, in the program's language
    std::string Texte() const;  // reason, address and word, for the user
};

class Pic16F84 {
  public:
    // Register addresses as the firmware names them (bank 1 = 0x80 + n).
    enum : uint8_t {
        kIndf = 0x00,
        kTmr0 = 0x01,
        kPcl = 0x02,
        kStatus = 0x03,
        kFsr = 0x04,
        kPortA = 0x05,
        kPortB = 0x06,
        kEedata = 0x08,
        kEeadr = 0x09,
        kPclath = 0x0A,
        kIntcon = 0x0B,
        kOption = 0x81,
        kTrisA = 0x85,
        kTrisB = 0x86,
        kEecon1 = 0x88,
        kEecon2 = 0x89,
    };
    enum : uint8_t { kBitC = 0x01, kBitDC = 0x02, kBitZ = 0x04, kBitRP0 = 0x20 };

    // `broches` must outlive the emulator.
    Pic16F84(const ImageProgramme& image, Broches& broches);

    // Power-on reset: PC 0, registers at their reset values, cycle count 0.
    void Reinitialiser();

    // Runs instructions while the cycle count is below `cycleLimite` (an
    // instruction that starts below it runs to its end), until the board asks
    // to stop or the program touches something not emulated. Returns false
    // once stopped for good (see Arret()).
    bool Executer(uint64_t cycleLimite);
    // One instruction.
    bool Pas() { return Executer(cycle_ + 1); }

    // Skipping polling loops (BTFSx on a port followed by a GOTO back to it)
    // up to the next input change; exact, on by default.
    void SauterAttentes(bool oui) { sauterAttentes_ = oui; }

    uint64_t Cycle() const { return cycle_; }
    uint16_t Pc() const { return pc_; }
    uint8_t W() const { return w_; }
    // A register by its full address (0x00-0xFF, bank 1 = 0x80 + n), without
    // the side effects of a read by the program.
    uint8_t Registre(uint8_t adresse) const;
    // Sets a general-purpose RAM byte ($0C-$4F, or its bank 1 mirror) as if
    // the program had written it; false for any other address.
    bool FixerRam(uint8_t adresse, uint8_t valeur);
    int ProfondeurPile() const { return pointeurPile_; }  // 0-7, wraps
    const std::optional<ArretEmulation>& Arret() const { return arret_; }

  private:
    enum class Op : uint8_t;
    struct Decodee {
        Op op;
        uint8_t f;       // register (7 bits)
        uint8_t bit;     // destination bit d, or bit number b
        uint8_t k;       // 8-bit literal
        uint16_t cible;  // 11-bit address of CALL/GOTO
    };

    static Decodee Decoder(uint16_t mot);
    uint8_t Lire(uint8_t adresse);
    void Ecrire(uint8_t adresse, uint8_t valeur);
    // Result of an ALU instruction to W or to f; flags already set.
    void Destination(uint8_t f, bool versF, uint8_t valeur);
    void Flags(uint8_t masque, uint8_t valeurs);
    void Refuser(Message raison);
    uint8_t LirePortA();
    uint8_t LirePortB();
    void Empiler(uint16_t adresse);
    uint16_t Depiler();
    uint8_t Canonique(uint8_t adresse) const { return carte_[adresse]; }

    std::array<Decodee, kTailleProgramme> code_{};
    std::array<uint16_t, kTailleProgramme> mots_{};
    uint16_t configuration_;
    Broches& broches_;

    std::array<uint8_t, 256> carte_{};  // full address -> canonical register
    std::array<uint8_t, 256> ram_{};    // canonical registers
    std::array<uint16_t, 8> pile_{};
    int pointeurPile_ = 0;
    uint16_t pc_ = 0;  // 13 bits
    uint16_t pcInstruction_ = 0;
    uint8_t w_ = 0;
    uint8_t banque_ = 0;  // 0x00 or 0x80, from RP0
    uint8_t latchA_ = 0, latchB_ = 0;
    uint64_t cycle_ = 0;
    uint64_t limite_ = 0;
    bool ecriturePcl_ = false;  // the current instruction wrote PCL
    bool sauterAttentes_ = true;
    std::optional<ArretEmulation> arret_;
};

}  // namespace kalvix
