#pragma once
// A small firmware around the glyph table, the display routines and PRETXT,
// so that gpasm can assemble them on their own: a stand-in header with the
// register, pin, macro and RAM names they use, the reset and interrupt vectors
// (so that Table lands at 0x005 as in the real file), and a text table at $300
// that defines Texte, DTexte, FTexte and Mess1..Mess6.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/RoutinePretxt.h"
#include "generator/RoutinesAffichage.h"
#include "generator/SortieAsm.h"
#include "generator/TableCaracteres.h"

namespace kalvix::test {

struct ReglagesEssai {
    int32_t posVert = 12;
    int32_t hauteur = 2;
    int32_t posHor = 10;
    int32_t vitesseDef = 25;
};

inline constexpr std::string_view kEnteteEssai[] = {
    "        LIST    p=16F84",
    "W       EQU     0",
    "F       EQU     1",
    "PCL     EQU     0x02",
    "STATUS  EQU     0x03",
    "PORTA   EQU     0x05",
    "PORTB   EQU     0x06",
    "PClath  EQU     0x0A",
    "Roption EQU     0x01",
    "TrisA   EQU     0x05",
    "TrisB   EQU     0x06",
    "C       EQU     0",
    "Z       EQU     2",
    "RP0     EQU     5",
    "#define ETRAME  PORTA,2",
    "#define SLIGNE  PORTA,3",
    "Delay3W MACRO",
    "        LOCAL   Boucle",
    "        MOVWF   Delay",
    "Boucle  DECFSZ  Delay,F",
    "        GOTO    Boucle",
    "        ENDM",
    "SKIPCC  MACRO",
    "        BTFSC   STATUS,C",
    "        ENDM",
    "        CBLOCK  0x0C",
    "        Delay, LIGNE, Trames, TNB, TEMP, PTRTXT, Switches, Taille",
    "        CA0, CA1, CA2, CA3, CA4, CA5, CA6, CA7, CA8, CA9, CA10",
    "        Ta0, Ta1, Ta2, Ta3, Ta4, Ta5, Ta6, Ta7, Ta8, Ta9, Ta10",
    "        ENDC",
    "        ORG     0",
    "        GOTO    INIT",
    "        ORG     4",
    "        RETFIE",
};

// Texte returns the glyph offset of entry W; 11 blanks before and after a
// three-letter long message, then six short messages of 11 blanks.
inline void EcrireTexteEssai(SortieAsm& sortie) {
    sortie.Ligne("        ORG     300");
    sortie.Ligne("Texte   ADDWF   PCL,F");
    sortie.Ligne("DTexte  RETLW   SP");
    for (int i = 1; i < 11; ++i) sortie.Ligne("        RETLW   SP");
    for (std::string_view symbole : {"CarA", "CarB", "CarC"}) {
        sortie.Ligne("        RETLW   " + std::string(symbole));
    }
    sortie.Ligne("FTexte  RETLW   SP");
    for (int i = 1; i < 11; ++i) sortie.Ligne("        RETLW   SP");
    for (int message = 1; message <= 6; ++message) {
        sortie.Ligne("Mess" + std::to_string(message));
        for (int i = 0; i < 11; ++i) sortie.Ligne("        RETLW   SP");
    }
    sortie.Ligne("        END");
}

// The whole test program, in the bytes the generator would put on disk, with
// `table` (CR LF lines, as written) in place of the glyph table.
inline std::string SourceEssaiAvecTable(std::string_view table, const ReglagesEssai& reglages) {
    std::string source;
    SortieAsm sortie(&source);
    for (std::string_view ligne : kEnteteEssai) sortie.Ligne(ligne);
    source += table;
    EcrireRoutinesAffichage(sortie, reglages.posVert, reglages.hauteur, reglages.posHor);
    EcrirePretxt(sortie, reglages.vitesseDef);
    EcrireTexteEssai(sortie);
    return source;
}

inline std::string TexteTableCaracteres() {
    std::string table;
    SortieAsm sortie(&table);
    EcrireTableCaracteres(sortie);
    return table;
}

inline std::string SourceEssai(const ReglagesEssai& reglages = {}) {
    return SourceEssaiAvecTable(TexteTableCaracteres(), reglages);
}

// The lines of a section as written (each one after its CR LF), trailing
// space included.
inline std::vector<std::string> DecouperLignes(std::string_view octets) {
    std::vector<std::string> lignes;
    constexpr std::string_view kFinLigne = "\r\n";
    std::size_t debut = octets.find(kFinLigne);
    while (debut != std::string_view::npos) {
        debut += kFinLigne.size();
        const std::size_t fin = octets.find(kFinLigne, debut);
        lignes.emplace_back(
            octets.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        debut = fin;
    }
    return lignes;
}

}  // namespace kalvix::test
