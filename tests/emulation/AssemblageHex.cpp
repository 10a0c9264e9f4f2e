/*
 * Passes assembler text to gpasm and keeps the outcome, HEX text and messages. Short programs
 * first get a fixed PIC16F84 header and an END, then take the same path as a complete source.
 */
#include "AssemblageHex.h"

#include <filesystem>
#include <string>

#include "support/Gpasm.h"

namespace kalvix::test {

HexGpasm AssemblerEnHex(std::string_view source) {
    const AssemblageGpasm assemblage = AssemblerAvecGpasm(source);
    return {assemblage.reussi, assemblage.hex, assemblage.messages};
}

HexGpasm AssemblerProgramme(std::string_view lignes) {
    std::string source =
        "        LIST    P=16F84\n"
        "        __CONFIG 0x3FF3\n"
        "INDF    EQU 0\nTMR0 EQU 1\nPCL EQU 2\nSTATUS EQU 3\nFSR EQU 4\n"
        "PORTA EQU 5\nPORTB EQU 6\nPCLATH EQU 0x0A\nINTCON EQU 0x0B\n"
        "OPTREG EQU 0x81\nTRISA EQU 0x85\nTRISB EQU 0x86\n"
        "W EQU 0\nF EQU 1\nC EQU 0\nDC EQU 1\nZ EQU 2\nRP0 EQU 5\n"
        "        ORG 0\n";
    source += lignes;
    // The leading newline closes a last line given without one, so END stays on its own line.
    source += "\n        END\n";
    return AssemblerEnHex(source);
}

}  // namespace kalvix::test
