/*
 * Runs PIC16F84 code one instruction at a time against a cycle counter. Program words are decoded
 * once at construction; a single loop then fetches, executes and counts until the cycle limit, a
 * pause asked for by the board or something not emulated. File register operands go through a
 * 256-entry map that folds both banks onto canonical addresses, then through a read or write
 * routine that gives ports, PCL, STATUS and INDF their special behaviour. The program counter, the
 * cached bank and the loop limit are shared state that a register write can change in
 * mid-instruction.
 */
#include "emulation/Pic16F84.h"

#include <algorithm>

#include "langue/Catalogue.h"

namespace kalvix {

namespace {

constexpr uint8_t kNonImplemente = 0x50;  // canonical address that reads 0
constexpr uint8_t kBitTO = 0x10, kBitPD = 0x08;
constexpr uint8_t kBitRbpu = 0x80;  // OPTION: port B pull-ups off when set
constexpr uint8_t kMasqueGie = 0x80, kSourcesInterruption = 0x78;  // T0IE INTE RBIE EEIE
constexpr uint16_t kMasquePc = 0x1FFF;

std::string Hex(uint32_t valeur, int chiffres) {
    static const char* kChiffres = "0123456789ABCDEF";
    std::string s(static_cast<std::size_t>(chiffres), '0');
    for (int i = chiffres - 1; i >= 0; --i) {
        s[static_cast<std::size_t>(i)] = kChiffres[valeur & 0xF];
        valeur >>= 4;
    }
    return s;
}

}  // namespace

enum class Pic16F84::Op : uint8_t {
    Nop,
    Return,
    Retfie,
    Sleep,
    Clrwdt,
    Option,
    Tris,
    Invalide,
    Movwf,
    Clrw,
    Clrf,
    Subwf,
    Decf,
    Iorwf,
    Andwf,
    Xorwf,
    Addwf,
    Movf,
    Comf,
    Incf,
    Decfsz,
    Rrf,
    Rlf,
    Swapf,
    Incfsz,
    Bcf,
    Bsf,
    Btfsc,
    Btfss,
    Call,
    Goto,
    Movlw,
    Retlw,
    Iorlw,
    Andlw,
    Xorlw,
    Sublw,
    Addlw,
};

std::string ArretEmulation::Texte() const {
    // The qualifier is needed: inside this member, plain Texte would find the member itself and
    // not the catalogue function.
    return kalvix::Texte(Message::PicArret, {raison, Hex(pc, 3), Hex(instruction, 4)});
}

// Fills the operand fields whatever the instruction; `op` decides which ones count. 0x2805 has top
// bits 2 and bit 11 set, so it is Goto with cible 5. 0x1683 has top bits 1 and (mot >> 10) & 3 =
// 1, so it is Bsf with bit 5 and f 3. A word that matches no case stays Invalide and is refused
// only if it is executed.
Pic16F84::Decodee Pic16F84::Decoder(uint16_t mot) {
    Decodee d{};
    d.f = static_cast<uint8_t>(mot & 0x7F);
    d.k = static_cast<uint8_t>(mot & 0xFF);
    d.cible = static_cast<uint16_t>(mot & 0x7FF);
    d.bit = static_cast<uint8_t>((mot >> 7) & 0x07);
    d.op = Op::Invalide;
    switch (mot >> 12) {
        case 0x0: {
            const uint8_t code = static_cast<uint8_t>((mot >> 8) & 0x0F);
            d.bit = static_cast<uint8_t>((mot >> 7) & 1);
            // Indexed by bits 8 to 11. Codes 0 and 1 are settled without the table; their entries
            // keep the others in step.
            static constexpr Op kAlu[16] = {Op::Movwf, Op::Clrf,  Op::Subwf, Op::Decf,
                                            Op::Iorwf, Op::Andwf, Op::Xorwf, Op::Addwf,
                                            Op::Movf,  Op::Comf,  Op::Incf,  Op::Decfsz,
                                            Op::Rrf,   Op::Rlf,   Op::Swapf, Op::Incfsz};
            if (code == 0) {
                if (mot & 0x80) {
                    d.op = Op::Movwf;
                } else if ((mot & 0x9F) == 0x00) {
                    d.op = Op::Nop;  // 0x0000, 0x0020, 0x0040, 0x0060
                } else if (mot == 0x0008) {
                    d.op = Op::Return;
                } else if (mot == 0x0009) {
                    d.op = Op::Retfie;
                } else if (mot == 0x0062) {
                    d.op = Op::Option;
                } else if (mot == 0x0063) {
                    d.op = Op::Sleep;
                } else if (mot == 0x0064) {
                    d.op = Op::Clrwdt;
                } else if (mot >= 0x0065 && mot <= 0x0067) {
                    d.op = Op::Tris;
                }
            } else if (code == 1) {
                d.op = (mot & 0x80) ? Op::Clrf : Op::Clrw;
            } else {
                d.op = kAlu[code];
            }
            break;
        }
        case 0x1:
            static constexpr Op kBits[4] = {Op::Bcf, Op::Bsf, Op::Btfsc, Op::Btfss};
            d.op = kBits[(mot >> 10) & 3];
            break;
        case 0x2:
            d.op = (mot & 0x0800) ? Op::Goto : Op::Call;
            break;
        case 0x3: {
            const uint8_t code = static_cast<uint8_t>((mot >> 8) & 0x0F);
            if (code <= 0x3) {
                d.op = Op::Movlw;
            } else if (code <= 0x7) {
                d.op = Op::Retlw;
            } else if (code == 0x8) {
                d.op = Op::Iorlw;
            } else if (code == 0x9) {
                d.op = Op::Andlw;
            } else if (code == 0xA) {
                d.op = Op::Xorlw;
            } else if (code == 0xC || code == 0xD) {
                d.op = Op::Sublw;
            } else if (code == 0xE || code == 0xF) {
                d.op = Op::Addlw;
            }
            break;
        }
        default:
            break;  // bits above 14 set: not an instruction
    }
    return d;
}

Pic16F84::Pic16F84(const ImageProgramme& image, Broches& broches)
    : configuration_(image.configuration), broches_(broches) {
    for (std::size_t i = 0; i < kTailleProgramme; ++i) {
        mots_[i] = image.programme[i];
        code_[i] = Decoder(image.programme[i]);
    }
    // Folds each full address onto the register behind it: 0x83 becomes 0x03 and 0x8C becomes
    // 0x0C, while 0x86 stays apart from 0x06. Addresses 0x07 and 0x50 to 0x7F, with their bank 1
    // mirrors, share the one that reads 0.
    for (int a = 0; a < 256; ++a) {
        const uint8_t n = static_cast<uint8_t>(a & 0x7F);
        uint8_t c = kNonImplemente;
        if (n >= 0x0C && n < 0x50) {
            c = n;  // general purpose registers, the same in both banks
        } else if (n < 0x0C && n != 0x07) {
            c = n;
            if (a >= 0x80 && (n == 0x01 || n == 0x05 || n == 0x06 || n == 0x08 || n == 0x09)) {
                c = static_cast<uint8_t>(a);  // OPTION, TRISA, TRISB, EECON1, EECON2
            }
        }
        carte_[static_cast<std::size_t>(a)] = c;
    }
    // Must come after the words are copied: with the watchdog enabled it refuses at once, and
    // Refuser reads mots_.
    Reinitialiser();
}

void Pic16F84::Reinitialiser() {
    ram_.fill(0);
    pile_.fill(0);
    pointeurPile_ = 0;
    pc_ = 0;
    w_ = 0;
    banque_ = 0;
    latchA_ = latchB_ = 0;
    cycle_ = 0;
    // Cleared before the watchdog test below, since Refuser leaves an existing stop as it is.
    arret_.reset();
    ram_[kStatus] = kBitTO | kBitPD;
    ram_[kOption] = 0xFF;
    ram_[kTrisA] = 0x1F;
    ram_[kTrisB] = 0xFF;
    // The watchdog (configuration bit 2) would reset the chip now and then;
    // it is not emulated, so a firmware that enables it is refused.
    if (configuration_ & 0x0004) {
        pcInstruction_ = 0;
        Refuser(Message::PicChienDeGarde);
    }
}

bool Pic16F84::FixerRam(uint8_t adresse, uint8_t valeur) {
    const uint8_t c = Canonique(adresse);
    if (c < 0x0C || c > 0x4F) return false;
    ram_[c] = valeur;
    return true;
}

// Ports give the output latch and not the pins, INDF gives 0 without following FSR, and registers
// that would stop a running program are read from ram_ without a refusal.
uint8_t Pic16F84::Registre(uint8_t adresse) const {
    const uint8_t c = Canonique(adresse);
    switch (c) {
        case kIndf:
        case kNonImplemente:
            return 0;
        case kPcl:
            return static_cast<uint8_t>(pc_);
        case kPortA:
            return latchA_;
        case kPortB:
            return latchB_;
        default:
            return ram_[c];
    }
}

// The first refusal stays. It names pcInstruction_ because pc_ has already moved on by then, and
// the mask folds the 13-bit address onto the program memory.
void Pic16F84::Refuser(Message raison) {
    if (arret_) return;
    arret_ = ArretEmulation{pcInstruction_, mots_[pcInstruction_ & (kTailleProgramme - 1)],
                            kalvix::Texte(raison)};
    limite_ = 0;
}

// Output pins read back the latch and input pins the outside level; an input that nothing drives
// reads 0.
uint8_t Pic16F84::LirePortA() {
    const uint8_t tris = ram_[kTrisA] & 0x1F;
    const NiveauxPort e = broches_.EntreesPortA(cycle_);
    const uint8_t entrees = e.niveaux & e.pilotees;
    return static_cast<uint8_t>(((latchA_ & ~tris) | (entrees & tris)) & 0x1F);
}

// As for port A, except that with the pull-ups on an undriven input reads 1. With TRISB 0xF0,
// latch 0x05, driven pins 0x30 and levels 0x10, the floating pins are 0xCF, the inputs 0xDF, and
// the result is 0x05 | 0xD0 = 0xD5.
uint8_t Pic16F84::LirePortB() {
    const uint8_t tris = ram_[kTrisB];
    const NiveauxPort e = broches_.EntreesPortB(cycle_);
    const uint8_t flottantes =
        (ram_[kOption] & kBitRbpu) ? 0x00 : static_cast<uint8_t>(~e.pilotees);
    const uint8_t entrees = (e.niveaux & e.pilotees) | flottantes;
    return static_cast<uint8_t>((latchB_ & ~tris) | (entrees & tris));
}

uint8_t Pic16F84::Lire(uint8_t adresse) {
    const uint8_t c = Canonique(adresse);
    if (c >= 0x0C && c < 0x50) return ram_[c];
    switch (c) {
        // FSR holds a full 8-bit address, so the current bank plays no part. The test keeps INDF
        // pointing at itself (FSR 0x00 or 0x80) from recursing for ever; another target takes just
        // one more call, with its own side effects.
        case kIndf: {
            const uint8_t fsr = ram_[kFsr];
            return Canonique(fsr) == kIndf ? 0 : Lire(fsr);
        }
        // pc_ is already past the current instruction: with PCLATH 0, ADDWF PCL,f at 0x010 with W
        // = 3 reads 0x11 and jumps to 0x14.
        case kPcl:
            return static_cast<uint8_t>(pc_);
        case kPortA:
            return LirePortA();
        case kPortB:
            return LirePortB();
        case kTmr0:
            Refuser(Message::PicLectureTmr0);
            return 0;
        case kEedata:
        case kEeadr:
        case kEecon1:
        case kEecon2:
            Refuser(Message::PicEeprom);
            return 0;
        case kNonImplemente:
            return 0;
        default:
            return ram_[c];
    }
}

void Pic16F84::Ecrire(uint8_t adresse, uint8_t valeur) {
    const uint8_t c = Canonique(adresse);
    if (c >= 0x0C && c < 0x50) {
        ram_[c] = valeur;
        return;
    }
    switch (c) {
        case kIndf: {
            const uint8_t fsr = ram_[kFsr];
            if (Canonique(fsr) != kIndf) Ecrire(fsr, valeur);
            return;
        }
        // Sets all 13 bits at once: PCLATH 0x02 and value 0x14 give 0x0214. The flag makes
        // Executer charge two cycles.
        case kPcl:
            pc_ = static_cast<uint16_t>((ram_[kPclath] & 0x1F) << 8 | valeur);
            ecriturePcl_ = true;
            return;
        case kStatus:
            // TO and PD cannot be written.
            ram_[kStatus] = static_cast<uint8_t>((valeur & ~(kBitTO | kBitPD)) |
                                                 (ram_[kStatus] & (kBitTO | kBitPD)));
            // Copy of RP0 that Executer ORs into operand addresses; it must follow each write that
            // can change that bit.
            banque_ = (ram_[kStatus] & kBitRP0) ? 0x80 : 0x00;
            return;
        case kPortA:
            latchA_ = valeur & 0x1F;
            // The board gets only the bits of pins set as outputs. A true answer ends the run
            // after this instruction through limite_ and leaves arret_ empty, so a later Executer
            // carries on from there.
            if (broches_.EcriturePortA(cycle_, latchA_ & ~ram_[kTrisA] & 0x1F)) limite_ = 0;
            return;
        case kPortB:
            latchB_ = valeur;
            // The last argument tells a latch write (true) from a direction change (false).
            broches_.EcriturePortB(cycle_, static_cast<uint8_t>(latchB_ & ~ram_[kTrisB]), true);
            return;
        // A new direction changes what the pins drive even though the latch stays, so the board is
        // told here too.
        case kTrisA:
            ram_[kTrisA] = valeur & 0x1F;
            if (broches_.EcriturePortA(cycle_, latchA_ & ~ram_[kTrisA] & 0x1F)) limite_ = 0;
            return;
        case kTrisB:
            ram_[kTrisB] = valeur;
            broches_.EcriturePortB(cycle_, static_cast<uint8_t>(latchB_ & ~ram_[kTrisB]), false);
            return;
        case kIntcon:
            ram_[kIntcon] = valeur;
            // The global enable or a source alone is accepted; 0xA0 has both and stops.
            if ((valeur & kMasqueGie) && (valeur & kSourcesInterruption)) {
                Refuser(Message::PicInterruptions);
            }
            return;
        case kTmr0:
            Refuser(Message::PicEcritureTmr0);
            return;
        case kEedata:
        case kEeadr:
        case kEecon1:
        case kEecon2:
            Refuser(Message::PicEeprom);
            return;
        case kNonImplemente:
            return;
        default:
            ram_[c] = valeur;
            return;
    }
}

// Bypasses Ecrire, so `masque` must leave out RP0 or banque_ would go stale. Instructions call
// this after storing their result, so the flags win when STATUS is the destination: CLRF STATUS
// from 0x18 leaves 0x1C.
void Pic16F84::Flags(uint8_t masque, uint8_t valeurs) {
    ram_[kStatus] = static_cast<uint8_t>((ram_[kStatus] & ~masque) | (valeurs & masque));
}

void Pic16F84::Destination(uint8_t f, bool versF, uint8_t valeur) {
    if (versF) {
        Ecrire(static_cast<uint8_t>(f | banque_), valeur);
    } else {
        w_ = valeur;
    }
}

// pointeurPile_ is the next free slot. A ninth nested call overwrites the oldest return address,
// and a pop at 0 wraps to slot 7.
void Pic16F84::Empiler(uint16_t adresse) {
    pile_[static_cast<std::size_t>(pointeurPile_)] = adresse;
    pointeurPile_ = (pointeurPile_ + 1) & 7;
}

uint16_t Pic16F84::Depiler() {
    pointeurPile_ = (pointeurPile_ - 1) & 7;
    return pile_[static_cast<std::size_t>(pointeurPile_)];
}

bool Pic16F84::Executer(uint64_t cycleLimite) {
    if (arret_) return false;
    limite_ = cycleLimite;
    while (cycle_ < limite_) {
        pcInstruction_ = pc_;
        const Decodee& d = code_[pc_ & (kTailleProgramme - 1)];
        // Advanced before execution, so CALL can push pc_ as it is and a skip only adds one more.
        pc_ = static_cast<uint16_t>((pc_ + 1) & kMasquePc);
        unsigned cycles = 1;
        ecriturePcl_ = false;
        const uint8_t a = static_cast<uint8_t>(d.f | banque_);
        const bool versF = d.bit != 0;
        switch (d.op) {
            case Op::Nop:
                break;
            case Op::Movwf:
                Ecrire(a, w_);
                break;
            case Op::Clrw:
                w_ = 0;
                Flags(kBitZ, kBitZ);
                break;
            case Op::Clrf:
                Ecrire(a, 0);
                Flags(kBitZ, kBitZ);
                break;
            case Op::Subwf:
            case Op::Addwf: {
                // SUBWF is f - W, computed as f + ~W + 1.
                const uint8_t f = Lire(a);
                const uint8_t x = d.op == Op::Subwf ? static_cast<uint8_t>(~w_) : w_;
                const unsigned retenue = d.op == Op::Subwf ? 1u : 0u;
                const unsigned somme = f + static_cast<unsigned>(x) + retenue;
                const unsigned demi = (f & 0xFu) + (x & 0xFu) + retenue;
                const uint8_t r = static_cast<uint8_t>(somme);
                Destination(d.f, versF, r);
                Flags(kBitC | kBitDC | kBitZ,
                      static_cast<uint8_t>((somme > 0xFF ? kBitC : 0) | (demi > 0xF ? kBitDC : 0) |
                                           (r == 0 ? kBitZ : 0)));
                break;
            }
            case Op::Decf:
            case Op::Incf:
            case Op::Iorwf:
            case Op::Andwf:
            case Op::Xorwf:
            case Op::Movf:
            case Op::Comf: {
                const uint8_t f = Lire(a);
                uint8_t r = 0;
                switch (d.op) {
                    case Op::Decf:
                        r = static_cast<uint8_t>(f - 1);
                        break;
                    case Op::Incf:
                        r = static_cast<uint8_t>(f + 1);
                        break;
                    case Op::Iorwf:
                        r = f | w_;
                        break;
                    case Op::Andwf:
                        r = f & w_;
                        break;
                    case Op::Xorwf:
                        r = f ^ w_;
                        break;
                    case Op::Movf:
                        r = f;
                        break;
                    default:
                        r = static_cast<uint8_t>(~f);
                        break;
                }
                Destination(d.f, versF, r);
                Flags(kBitZ, r == 0 ? kBitZ : 0);
                break;
            }
            case Op::Decfsz:
            case Op::Incfsz: {
                // No flag changes. DECFSZ on 1 gives 0 and skips; on 0 it wraps to 0xFF and does
                // not.
                const uint8_t r = static_cast<uint8_t>(Lire(a) + (d.op == Op::Incfsz ? 1 : -1));
                Destination(d.f, versF, r);
                if (r == 0) {
                    pc_ = static_cast<uint16_t>((pc_ + 1) & kMasquePc);
                    cycles = 2;
                }
                break;
            }
            case Op::Rrf: {
                const uint8_t f = Lire(a);
                // C is bit 0 of STATUS and must be read before Flags replaces it. With f = 0x01
                // and C = 1, r is 0x80 and C becomes 1.
                const uint8_t r = static_cast<uint8_t>(f >> 1 | (ram_[kStatus] & kBitC) << 7);
                Destination(d.f, versF, r);
                Flags(kBitC, f & 1);
                break;
            }
            case Op::Rlf: {
                const uint8_t f = Lire(a);
                const uint8_t r = static_cast<uint8_t>(f << 1 | (ram_[kStatus] & kBitC));
                Destination(d.f, versF, r);
                Flags(kBitC, f >> 7);
                break;
            }
            case Op::Swapf: {
                const uint8_t f = Lire(a);
                Destination(d.f, versF, static_cast<uint8_t>(f << 4 | f >> 4));
                break;
            }
            case Op::Bcf:
                // Rewrites the whole register. On a port the value read includes the input pins,
                // so their levels enter the latch: with TRISB 0x80, pin 7 high and a latch of 0,
                // BSF PORTB,0 stores 0x81.
                Ecrire(a, static_cast<uint8_t>(Lire(a) & ~(1u << d.bit)));
                break;
            case Op::Bsf:
                Ecrire(a, static_cast<uint8_t>(Lire(a) | 1u << d.bit));
                break;
            case Op::Btfsc:
            case Op::Btfss: {
                const bool un = (Lire(a) >> d.bit) & 1;
                // BTFSS skips on a 1, BTFSC on a 0.
                if (un == (d.op == Op::Btfss)) {
                    pc_ = static_cast<uint16_t>((pc_ + 1) & kMasquePc);
                    cycles = 2;
                    break;
                }
                // A wait on an input: BTFSx port,b / GOTO back to it. Nothing
                // changes until an input does, so whole 3-cycle turns of the
                // loop can be counted at once.
                const uint8_t c = Canonique(a);
                if (sauterAttentes_ && (c == kPortA || c == kPortB)) {
                    const Decodee& suivante = code_[pc_ & (kTailleProgramme - 1)];
                    const uint16_t retour = static_cast<uint16_t>(
                        ((ram_[kPclath] & 0x18) << 8 | suivante.cible) & kMasquePc);
                    if (suivante.op == Op::Goto && retour == pcInstruction_) {
                        const uint64_t fin =
                            std::min(broches_.ProchainChangementEntrees(cycle_), limite_);
                        // Rounds up to the first poll at or after `fin`: from cycle 100 with fin
                        // 110, (10 + 2) / 3 = 4 turns lead to 112, as polls at 103, 106, 109 and
                        // 112 would. At least one turn is taken, and the comparison keeps the
                        // unsigned subtraction from wrapping when fin is not ahead of cycle_.
                        const uint64_t tours = fin > cycle_ + 3 ? (fin - cycle_ + 2) / 3 : 1;
                        cycle_ += 3 * tours;
                        pc_ = pcInstruction_;
                        // cycle_ and pc_ are final here, so the end of the loop, which adds
                        // `cycles`, must be bypassed.
                        continue;
                    }
                }
                break;
            }
            case Op::Call:
                Empiler(pc_);
                // PCLATH bits 3 and 4 supply address bits 11 and 12: PCLATH 0x08 with cible 0x123
                // gives 0x0923.
                pc_ = static_cast<uint16_t>((ram_[kPclath] & 0x18) << 8 | d.cible);
                cycles = 2;
                break;
            case Op::Goto:
                pc_ = static_cast<uint16_t>((ram_[kPclath] & 0x18) << 8 | d.cible);
                cycles = 2;
                break;
            case Op::Return:
                pc_ = Depiler();
                cycles = 2;
                break;
            case Op::Retlw:
                w_ = d.k;
                pc_ = Depiler();
                cycles = 2;
                break;
            case Op::Retfie:
                pc_ = Depiler();
                // Sets the global enable without Ecrire, so the test made on a write to INTCON is
                // repeated here.
                ram_[kIntcon] |= kMasqueGie;
                if (ram_[kIntcon] & kSourcesInterruption) {
                    Refuser(Message::PicInterruptions);
                }
                cycles = 2;
                break;
            case Op::Movlw:
                w_ = d.k;
                break;
            case Op::Iorlw:
            case Op::Andlw:
            case Op::Xorlw: {
                const uint8_t r = d.op == Op::Iorlw   ? (w_ | d.k)
                                  : d.op == Op::Andlw ? (w_ & d.k)
                                                      : (w_ ^ d.k);
                w_ = r;
                Flags(kBitZ, r == 0 ? kBitZ : 0);
                break;
            }
            case Op::Addlw:
            case Op::Sublw: {
                // SUBLW is k - W, computed as k + ~W + 1.
                const uint8_t x = d.op == Op::Sublw ? static_cast<uint8_t>(~w_) : w_;
                const unsigned retenue = d.op == Op::Sublw ? 1u : 0u;
                const unsigned somme = d.k + static_cast<unsigned>(x) + retenue;
                const unsigned demi = (d.k & 0xFu) + (x & 0xFu) + retenue;
                w_ = static_cast<uint8_t>(somme);
                Flags(kBitC | kBitDC | kBitZ,
                      static_cast<uint8_t>((somme > 0xFF ? kBitC : 0) | (demi > 0xF ? kBitDC : 0) |
                                           (w_ == 0 ? kBitZ : 0)));
                break;
            }
            case Op::Clrwdt:
                ram_[kStatus] |= kBitTO | kBitPD;
                break;
            case Op::Option:
                ram_[kOption] = w_;
                break;
            case Op::Tris: {
                const uint8_t f = static_cast<uint8_t>(d.k & 0x07);
                // Goes through Ecrire so that the board hears of the new direction; 0x80 makes the
                // current bank irrelevant. A value of 7 changes nothing.
                if (f == 5 || f == 6) Ecrire(static_cast<uint8_t>(0x80 | f), w_);
                break;
            }
            case Op::Sleep:
                Refuser(Message::PicSleep);
                break;
            case Op::Invalide:
                Refuser(Message::PicMotInconnu);
                break;
        }
        // pc_ goes back to the refused instruction and its cycles are not counted. Other effects
        // stay: a refused read of TMR0 into W has already put 0 there.
        if (arret_) {
            pc_ = pcInstruction_;
            return false;
        }
        if (ecriturePcl_) cycles = 2;
        cycle_ += cycles;
    }
    // Also reached when the board asked for a pause, so the cycle count can still be below
    // cycleLimite.
    return true;
}

}  // namespace kalvix
