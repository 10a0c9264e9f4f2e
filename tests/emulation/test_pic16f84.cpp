// The PIC16F84 emulator against small programs assembled by gpasm: results,
// flags and cycle counts of the instructions, the program counter, the stack,
// the banks, indirect addressing and the ports.

#include <gtest/gtest.h>

#include <vector>

#include "AssemblageHex.h"
#include "emulation/LecteurHex.h"
#include "emulation/Pic16F84.h"
#include "support/EnAnglais.h"

namespace kalvix {
namespace {

// Fixed input levels; remembers every write to the ports.
class BrochesFixes : public Broches {
  public:
    NiveauxPort portA, portB;
    struct Ecriture {
        char port;
        uint64_t cycle;
        uint8_t sorties;
    };
    std::vector<Ecriture> ecritures;

    NiveauxPort EntreesPortA(uint64_t) override { return portA; }
    NiveauxPort EntreesPortB(uint64_t) override { return portB; }
    uint64_t ProchainChangementEntrees(uint64_t) override { return kJamais; }
    bool EcriturePortA(uint64_t cycle, uint8_t sorties) override {
        ecritures.push_back({'A', cycle, sorties});
        return false;
    }
    void EcriturePortB(uint64_t cycle, uint8_t sorties, bool) override {
        ecritures.push_back({'B', cycle, sorties});
    }
};

ImageProgramme Programme(std::string_view lignes) {
    const auto assemblage = test::AssemblerProgramme(lignes);
    EXPECT_TRUE(assemblage.reussi) << assemblage.messages;
    return LireHex(assemblage.hex);
}

struct CasInstruction {
    const char* nom;
    const char* source;  // runs until the instruction at label "fin"
    int w;               // expected W, or -1
    int flags;           // expected Z DC C (STATUS & 7), or -1
    int cycles;          // cycles taken by the whole snippet
    int registre = -1;   // expected value of register 0x20, or -1
};

const CasInstruction kCas[] = {
    {"addlw retenue et demi-retenue", " MOVLW 0x88\n ADDLW 0x88\nfin NOP", 0x10, 0b011, 2},
    {"addlw zero", " MOVLW 0xFF\n ADDLW 1\nfin NOP", 0x00, 0b111, 2},
    {"addlw sans retenue", " MOVLW 0x12\n ADDLW 0x34\nfin NOP", 0x46, 0b000, 2},
    {"sublw positif", " MOVLW 2\n SUBLW 5\nfin NOP", 3, 0b011, 2},
    {"sublw emprunt", " MOVLW 5\n SUBLW 2\nfin NOP", 0xFD, 0b000, 2},
    {"sublw egal", " MOVLW 7\n SUBLW 7\nfin NOP", 0, 0b111, 2},
    {"subwf vers f", " MOVLW 0x10\n MOVWF 0x20\n MOVLW 1\n SUBWF 0x20,F\nfin NOP", 1, 0b001, 4,
     0x0F},
    {"addwf vers w", " MOVLW 0x0F\n MOVWF 0x20\n MOVLW 1\n ADDWF 0x20,W\nfin NOP", 0x10, 0b010, 4,
     0x0F},
    {"andlw zero", " MOVLW 0xF0\n ANDLW 0x0F\nfin NOP", 0, 0b100, 2},
    {"iorlw", " MOVLW 0xF0\n IORLW 0x0F\nfin NOP", 0xFF, 0b000, 2},
    {"xorlw zero", " MOVLW 0x5A\n XORLW 0x5A\nfin NOP", 0, 0b100, 2},
    {"iorwf andwf xorwf",
     " MOVLW 0x0C\n MOVWF 0x20\n MOVLW 0x0A\n IORWF 0x20,F\n ANDWF 0x20,W\n XORWF 0x20,F\nfin NOP",
     0x0A, 0b000, 6, 0x04},
    {"clrw", " MOVLW 3\n CLRW\nfin NOP", 0, 0b100, 2},
    {"clrf", " MOVLW 3\n MOVWF 0x20\n CLRF 0x20\nfin NOP", 3, 0b100, 3, 0},
    {"movf teste zero", " CLRF 0x20\n MOVLW 9\n MOVF 0x20,F\nfin NOP", 9, 0b100, 3, 0},
    {"comf", " MOVLW 0x0F\n MOVWF 0x20\n COMF 0x20,W\nfin NOP", 0xF0, 0b000, 3, 0x0F},
    {"incf deborde", " MOVLW 0xFF\n MOVWF 0x20\n INCF 0x20,F\nfin NOP", 0xFF, 0b100, 3, 0},
    {"decf", " MOVLW 1\n MOVWF 0x20\n DECF 0x20,W\nfin NOP", 0, 0b100, 3, 1},
    {"swapf", " MOVLW 0xA5\n MOVWF 0x20\n SWAPF 0x20,F\nfin NOP", 0xA5, -1, 3, 0x5A},
    {"rlf avec retenue", " BSF STATUS,C\n MOVLW 0x81\n MOVWF 0x20\n RLF 0x20,F\nfin NOP", 0x81,
     0b001, 4, 0x03},
    {"rrf sans retenue", " BCF STATUS,C\n MOVLW 0x02\n MOVWF 0x20\n RRF 0x20,F\nfin NOP", 0x02,
     0b000, 4, 0x01},
    {"decfsz saute", " MOVLW 1\n MOVWF 0x20\n DECFSZ 0x20,F\n MOVLW 9\nfin NOP", 1, -1, 4, 0},
    {"decfsz ne saute pas", " MOVLW 2\n MOVWF 0x20\n DECFSZ 0x20,F\n MOVLW 9\nfin NOP", 9, -1, 4,
     1},
    {"incfsz saute", " MOVLW 0xFF\n MOVWF 0x20\n INCFSZ 0x20,F\n MOVLW 9\nfin NOP", 0xFF, -1, 4, 0},
    {"btfsc saute", " CLRF 0x20\n BTFSC 0x20,3\n MOVLW 9\nfin NOP", 0, -1, 3},
    {"btfss ne saute pas", " CLRF 0x20\n BTFSS 0x20,3\n MOVLW 9\nfin NOP", 9, -1, 3},
    {"bsf bcf", " CLRF 0x20\n BSF 0x20,7\n BSF 0x20,0\n BCF 0x20,7\nfin NOP", 0, -1, 4, 0x01},
    {"goto", " GOTO fin\n MOVLW 9\nfin NOP", 0, -1, 2},
    {"call retlw", " CALL t\n GOTO fin\nt RETLW 0x42\nfin NOP", 0x42, -1, 6},
    {"call return", " MOVLW 1\n CALL t\n GOTO fin\nt MOVLW 2\n RETURN\nfin NOP", 2, -1, 8},
    {"movwf status ne touche pas TO PD", " MOVLW 0x07\n MOVWF STATUS\nfin NOP", 0x07, 0b111, 2},
    {"nop", " NOP\n NOP\nfin NOP", 0, -1, 2},
    {"movlw", " MOVLW 0xC3\nfin NOP", 0xC3, -1, 1},
    {"clrwdt", " CLRWDT\nfin NOP", 0, -1, 1},
    // An instruction that sets Z writing STATUS itself: the flag wins.
    {"clrf status", " BSF STATUS,C\n CLRF STATUS\nfin NOP", 0, 0b100, 2},
    {"retfie", " CALL t\n GOTO fin\nt RETFIE\nfin NOP", 0, -1, 6},
};

TEST(Pic16F84, InstructionsFlagsEtCycles) {
    for (const CasInstruction& c : kCas) {
        SCOPED_TRACE(c.nom);
        const auto assemblage = test::AssemblerProgramme(c.source);
        ASSERT_TRUE(assemblage.reussi) << assemblage.messages;
        BrochesFixes broches;
        Pic16F84 pic(LireHex(assemblage.hex), broches);
        // The label "fin" is the last instruction: run until the PC gets there.
        const auto mots = LireHex(assemblage.hex);
        std::size_t fin = 0;
        for (std::size_t i = 0; i < kTailleProgramme; ++i) {
            if (mots.programme[i] != kMotVierge) fin = i;
        }
        int garde = 0;
        while (pic.Pc() != fin && ++garde < 100) ASSERT_TRUE(pic.Pas());
        if (c.w >= 0) {
            EXPECT_EQ(pic.W(), c.w);
        }
        if (c.flags >= 0) {
            EXPECT_EQ(pic.Registre(Pic16F84::kStatus) & 7, c.flags);
        }
        EXPECT_EQ(pic.Cycle(), static_cast<uint64_t>(c.cycles));
        if (c.registre >= 0) {
            EXPECT_EQ(pic.Registre(0x20), c.registre);
        }
        EXPECT_EQ(pic.Registre(Pic16F84::kStatus) & 0x18, 0x18);  // TO and PD stay set
    }
}

TEST(Pic16F84, SautCalculeAvecPclathEtEcritureDePclEnDeuxCycles) {
    // ADDWF PCL,F in page 3: PC<12:8> come from PCLATH; the table at 0x300
    // returns the entry at 0x301 + W, and the jump itself takes 2 cycles.
    BrochesFixes broches;
    Pic16F84 pic(Programme(" MOVLW 3\n MOVWF PCLATH\n MOVLW 2\n CALL t\n MOVWF 0x20\n"
                           "fin GOTO fin\n ORG 0x300\nt ADDWF PCL,F\n RETLW 10\n RETLW 11\n"
                           " RETLW 12\n RETLW 13\n"),
                 broches);
    for (int i = 0; i < 4; ++i) pic.Pas();
    EXPECT_EQ(pic.Pc(), 0x300);
    EXPECT_EQ(pic.Cycle(), 5u);
    pic.Pas();  // ADDWF PCL,F
    EXPECT_EQ(pic.Pc(), 0x303);
    EXPECT_EQ(pic.Cycle(), 7u);
    pic.Pas();                            // RETLW
    pic.Pas();                            // MOVWF
    EXPECT_EQ(pic.Registre(0x20), 0x12);  // gpasm reads numbers in hexadecimal
    EXPECT_EQ(pic.Cycle(), 10u);
}

TEST(Pic16F84, PclathIgnoreSansEcritureDePcl) {
    // GOTO and CALL take only bits 4:3 of PCLATH; a program of 1K words wraps
    // at 0x3FF; a computed jump with PCLATH 0 stays in page 0.
    BrochesFixes broches;
    Pic16F84 pic(Programme(" MOVLW 0x07\n MOVWF PCLATH\n GOTO suite\nsuite MOVLW 4\n"
                           " CLRF PCLATH\n ADDWF PCL,F\n"),
                 broches);
    for (int i = 0; i < 3; ++i) pic.Pas();
    EXPECT_EQ(pic.Pc(), 3);  // PCLATH<4:3> = 0
    pic.Pas();
    pic.Pas();
    pic.Pas();  // ADDWF PCL,F at 5: PC = 6 + 4
    EXPECT_EQ(pic.Pc(), 10);
}

TEST(Pic16F84, PileCirculaireDeHuitNiveaux) {
    // Nine nested calls on eight levels: the ninth return address overwrites
    // the first, so the unwinding ends where the ninth call returns to.
    std::string programme = " CALL a1\nfin GOTO fin\n";  // 0, 1
    for (int i = 1; i <= 8; ++i) {                       // a_i at 2i, its RETURN at 2i + 1
        programme += "a" + std::to_string(i) + " CALL a" + std::to_string(i + 1) + "\n RETURN\n";
    }
    programme += "a9 RETURN\n";  // 18
    BrochesFixes broches;
    Pic16F84 pic(Programme(programme), broches);
    for (int i = 0; i < 9; ++i) pic.Pas();
    EXPECT_EQ(pic.Pc(), 18);
    EXPECT_EQ(pic.ProfondeurPile(), 1);
    std::vector<uint16_t> retours;
    for (int i = 0; i < 9; ++i) {
        pic.Pas();
        retours.push_back(pic.Pc());
    }
    EXPECT_EQ(retours, (std::vector<uint16_t>{17, 15, 13, 11, 9, 7, 5, 3, 17}));
    EXPECT_EQ(pic.Cycle(), 36u);
}

TEST(Pic16F84, InstructionsOptionEtTris) {
    // The old OPTION and TRIS instructions load W into OPTION and TRISx.
    BrochesFixes broches;
    Pic16F84 pic(Programme(" MOVLW 0x7F\n OPTION\n MOVLW 0xE0\n TRIS 6\n MOVLW 0x13\n TRIS 5\n"),
                 broches);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(pic.Pas());
    EXPECT_EQ(pic.Registre(Pic16F84::kOption), 0x7F);
    EXPECT_EQ(pic.Registre(Pic16F84::kTrisB), 0xE0);
    EXPECT_EQ(pic.Registre(Pic16F84::kTrisA), 0x13);
    EXPECT_EQ(pic.Registre(Pic16F84::kIntcon), 0x00);
}

TEST(Pic16F84, BanquesEtAdressageIndirect) {
    BrochesFixes broches;
    Pic16F84 pic(Programme(" BSF STATUS,RP0\n MOVLW 0x55\n MOVWF 0x20\n"  // 0xA0 mirrors 0x20
                           " MOVLW 0x0F\n MOVWF 6\n"                      // TRISB in bank 1
                           " BCF STATUS,RP0\n MOVLW 0x2F\n MOVWF FSR\n MOVLW 0x77\n MOVWF INDF\n"
                           " MOVLW 0x20\n MOVWF FSR\n MOVF INDF,W\n"
                           " CLRF FSR\n MOVF INDF,F\n"),
                 broches);
    for (int i = 0; i < 13; ++i) pic.Pas();
    EXPECT_EQ(pic.Registre(0x20), 0x55);
    EXPECT_EQ(pic.Registre(0xA0), 0x55);
    EXPECT_EQ(pic.Registre(Pic16F84::kTrisB), 0x0F);
    EXPECT_EQ(pic.Registre(Pic16F84::kPortB), 0x00);  // the latch was not written
    EXPECT_EQ(pic.Registre(0x2F), 0x77);
    EXPECT_EQ(pic.W(), 0x55);
    pic.Pas();
    pic.Pas();  // INDF through FSR 0 reads 0
    EXPECT_EQ(pic.Registre(Pic16F84::kStatus) & Pic16F84::kBitZ, Pic16F84::kBitZ);
}

TEST(Pic16F84, PortsDirectionsEtTirageDuPortB) {
    BrochesFixes broches;
    broches.portA = {0x04, 0x04};                          // RA2 high from outside
    broches.portB = {0x00, 0x20};                          // RB5 pulled to ground, RB6 and RB7 open
    Pic16F84 pic(Programme(" MOVF PORTB,W\n MOVWF 0x20\n"  // pull-ups off: open reads 0
                           " BSF STATUS,RP0\n BCF 1,7\n"   // RBPU = 0: pull-ups on
                           " MOVLW 0xE0\n MOVWF 6\n MOVLW 0x17\n MOVWF 5\n BCF STATUS,RP0\n"
                           " MOVLW 0xFF\n MOVWF PORTB\n MOVF PORTB,W\n MOVWF 0x21\n"
                           " BSF PORTA,3\n MOVF PORTA,W\n"),
                 broches);
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(pic.Pas());
    EXPECT_EQ(pic.Registre(0x20), 0x00);
    EXPECT_EQ(pic.Registre(0x21), 0xDF);  // outputs read their latch, RB5 low, RB6/RB7 pulled up
    EXPECT_EQ(pic.W(), 0x0C);             // RA3 output high, RA2 input high
    ASSERT_GE(broches.ecritures.size(), 3u);
    const auto& b = broches.ecritures[broches.ecritures.size() - 2];
    EXPECT_EQ(b.port, 'B');
    EXPECT_EQ(b.sorties, 0x1F);  // only the outputs RB0..RB4 drive
    EXPECT_EQ(b.cycle, 10u);
    EXPECT_EQ(broches.ecritures.back().port, 'A');
    EXPECT_EQ(broches.ecritures.back().sorties, 0x08);
}

TEST(Pic16F84, CeQuiNEstPasEmuleArreteAvecLaRaison) {
    struct Cas {
        const char* source;
        const char* raison;
        uint16_t pc;
    };
    const Cas cas[] = {
        {" NOP\n SLEEP\n", "SLEEP", 1},
        {" MOVF TMR0,W\n", "TMR0", 0},
        {" MOVLW 0x90\n MOVWF INTCON\n", "interruptions", 1},
        {" MOVF 8,W\n", "EEPROM", 0},
        {" DW 0x0001\n", "n'est pas une instruction", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        BrochesFixes broches;
        Pic16F84 pic(Programme(c.source), broches);
        EXPECT_FALSE(pic.Executer(100));
        ASSERT_TRUE(pic.Arret().has_value());
        EXPECT_NE(pic.Arret()->raison.find(c.raison), std::string::npos) << pic.Arret()->raison;
        EXPECT_EQ(pic.Arret()->pc, c.pc);
        EXPECT_EQ(pic.Pc(), c.pc);
        EXPECT_FALSE(pic.Pas());  // stays stopped
    }
}

TEST(Pic16F84, ChienDeGardeActifRefuse) {
    auto assemblage = test::AssemblerEnHex(" LIST P=16F84\n __CONFIG 0x3FF7\n ORG 0\n NOP\n END\n");
    ASSERT_TRUE(assemblage.reussi) << assemblage.messages;
    BrochesFixes broches;
    Pic16F84 pic(LireHex(assemblage.hex), broches);
    EXPECT_FALSE(pic.Pas());
    ASSERT_TRUE(pic.Arret().has_value());
    EXPECT_NE(pic.Arret()->Texte().find("chien de garde"), std::string::npos);
}

// Skipping a polling loop must give exactly what running it does.
class BrochesAChangement : public BrochesFixes {
  public:
    uint64_t changement = 0;
    NiveauxPort EntreesPortA(uint64_t cycle) override {
        return {static_cast<uint8_t>(cycle >= changement ? 0x04 : 0x00), 0x04};
    }
    uint64_t ProchainChangementEntrees(uint64_t cycle) override {
        return cycle < changement ? changement : kJamais;
    }
};

TEST(Pic16F84, SautDesAttentesExact) {
    const auto image =
        Programme("att BTFSS PORTA,2\n GOTO att\n MOVLW 1\n MOVWF PORTB\nfin GOTO fin\n");
    for (uint64_t changement : {0, 1, 2, 3, 4, 5, 1000, 1001, 1002}) {
        SCOPED_TRACE(changement);
        BrochesAChangement a, b;
        a.changement = b.changement = changement;
        Pic16F84 rapide(image, a), lent(image, b);
        lent.SauterAttentes(false);
        rapide.Executer(5000);
        lent.Executer(5000);
        ASSERT_EQ(a.ecritures.size(), 1u);
        ASSERT_EQ(b.ecritures.size(), 1u);
        EXPECT_EQ(a.ecritures[0].cycle, b.ecritures[0].cycle);
        EXPECT_EQ(rapide.Cycle(), lent.Cycle());
        EXPECT_EQ(rapide.Pc(), lent.Pc());
    }
}

class Pic16F84EnAnglais : public test::EnAnglais {};

TEST_F(Pic16F84EnAnglais, LaRaisonDeLArretEnAnglais) {
    BrochesFixes broches;
    Pic16F84 pic(Programme(" NOP\n SLEEP\n"), broches);
    EXPECT_FALSE(pic.Executer(100));
    ASSERT_TRUE(pic.Arret().has_value());
    EXPECT_EQ(pic.Arret()->Texte(),
              "SLEEP instruction: waking up is not emulated (address 001h, instruction 0063h)");
}

}  // namespace
}  // namespace kalvix
