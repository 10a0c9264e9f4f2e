// Cross-check with gpsim: the same Kalvix.HEX, the same frame sync on RA2 and
// the same selector levels on RB5..RB7 must give the same writes to PORTB at
// the same cycles. gpsim cannot stop the PIC's clock, so the board's latch
// is switched off for the comparison.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FirmwareKalvix.h"
#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

using Ecritures = std::vector<std::pair<uint64_t, unsigned>>;

constexpr uint64_t kCycles = 1'000'000;  // 20 fields at 0.4 us
constexpr uint64_t kCyclesParTrame = kDureeTrameNs / kDureeCycleDefautNs;
constexpr uint64_t kCyclesTopTrame = kDureeTopTrameNs / kDureeCycleDefautNs;
constexpr unsigned kSorties = 0x1F;  // RB0..RB4, the pins the firmware drives

std::filesystem::path CheminGpsim() {
    for (const char* c : {"/usr/bin/gpsim", "/usr/local/bin/gpsim"}) {
        if (std::filesystem::exists(c)) return c;
    }
    return {};
}

// gpsim stamps an instruction one cycle earlier than the emulator, which
// counts the first instruction after reset as cycle 0 (checked below).
constexpr uint64_t kDecalageGpsim = 1;

// Runs gpsim on the HEX and returns the writes to PORTB it logged.
Ecritures EcrituresGpsim(const std::string& hex, int combinaison, uint64_t cycles) {
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier / "Kalvix.HEX", hex);
    std::ostringstream script;
    script << "processor p16f84\n"
           << "load Kalvix.HEX\n"
           // LM1881 frame sync: low for 230 us at the start of every field.
           << "stimulus asynchronous_stimulus\ninitial_state 0\nstart_cycle 0\nperiod "
           << kCyclesParTrame << "\n{ " << kCyclesTopTrame - kDecalageGpsim
           << ", 1 }\nname etrame\nend\n"
           << "node n_etrame\nattach n_etrame etrame porta2\n"
           << "stimulus asynchronous_stimulus\ninitial_state 0\nstart_cycle 0\n{ 1, 0 }\n"
           << "name masse\nend\n"
           << "stimulus asynchronous_stimulus\ninitial_state 1\nstart_cycle 0\n{ 1, 1 }\n"
           << "name haut\nend\n";
    // A closed switch ties its input to ground. An open one reads 1 through
    // the weak pull-up; gpsim lets the port latch pull such a pin low after a
    // write to PORTB, which the chip does not do, so it is driven high here.
    for (int bit = 0; bit < 3; ++bit) {
        script << "node n_rb" << 5 + bit << "\nattach n_rb" << 5 + bit
               << ((combinaison >> bit & 1) ? " haut" : " masse") << " portb" << 5 + bit << "\n";
    }
    script << "log on ecritures.log\nlog w portb\nbreak c " << cycles - kDecalageGpsim
           << "\nrun\nquit\n";
    test::EcrireFichier(dossier / "comparaison.stc", script.str());
    const std::string commande = "cd '" + dossier.Chemin().string() + "' && '" +
                                 CheminGpsim().string() +
                                 "' -i -c comparaison.stc > sortie.txt 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0);
    // "0x<cycle> p16f84 <pc> <op> <mnemonic>" heads each instruction; the
    // lines "  Wrote: 0x<v> to portb(0x0006) ..." under it are its writes.
    Ecritures ecritures;
    std::ifstream journal(dossier / "ecritures.log");
    std::string ligne;
    uint64_t cycle = 0;
    while (std::getline(journal, ligne)) {
        if (ligne.rfind("0x", 0) == 0) {
            cycle = std::stoull(ligne.substr(2, ligne.find(' ') - 2), nullptr, 16);
        } else if (ligne.find("Wrote:") != std::string::npos &&
                   ligne.find("to portb(") != std::string::npos) {
            const auto debut = ligne.find("0x");
            const unsigned valeur =
                static_cast<unsigned>(std::stoul(ligne.substr(debut + 2), nullptr, 16));
            ecritures.emplace_back(cycle + kDecalageGpsim, valeur & kSorties);
        }
    }
    return ecritures;
}

Ecritures EcrituresEmulateur(const ImageProgramme& image, int combinaison, uint64_t cycles) {
    Carte carte(image, {kDureeCycleDefautNs, combinaison, false});
    Ecritures ecritures;
    carte.ObserverPortB([&](uint64_t cycle, uint8_t valeur) {
        if (cycle < cycles) ecritures.emplace_back(cycle, valeur & kSorties);
    });
    while (carte.Pic().Cycle() < cycles && !carte.Arret()) carte.ExecuterTrame();
    return ecritures;
}

TEST(ComparaisonGpsim, MemeConventionDeCycles) {
    if (CheminGpsim().empty()) GTEST_SKIP() << "gpsim n'est pas install\xE9";
    const auto a = test::AssemblerProgramme(
        " NOP\n NOP\n CLRF PORTB\n GOTO l\nl CLRF PORTB\n"
        " MOVLW 8\n MOVWF PCL\n NOP\n MOVWF PORTB\nfin GOTO fin\n");
    ASSERT_TRUE(a.reussi) << a.messages;
    const ImageProgramme image = LireHex(a.hex);
    const Ecritures emulees = EcrituresEmulateur(image, 7, 40);
    EXPECT_EQ(emulees, (Ecritures{{2, 0}, {5, 0}, {9, 8}}));
    EXPECT_EQ(EcrituresGpsim(a.hex, 7, 40), emulees);
}

TEST(ComparaisonGpsim, MemesEcrituresSurPortBPourChaqueCombinaison) {
    if (CheminGpsim().empty()) GTEST_SKIP() << "gpsim n'est pas install\xE9";
    ParametresOsd p;
    p.vitesseDef = 6;  // a few scroll steps within the run
    p.posVert = 20;
    p.hauteur = 3;
    p.posHor = 15;
    const auto a = test::AssemblerFirmware(p);
    ASSERT_TRUE(a.reussi) << a.messages;
    const ImageProgramme image = LireHex(a.hex);
    for (int combinaison = 0; combinaison < 8; ++combinaison) {
        SCOPED_TRACE(combinaison);
        const Ecritures gpsim = EcrituresGpsim(a.hex, combinaison, kCycles);
        const Ecritures emulees = EcrituresEmulateur(image, combinaison, kCycles);
        ASSERT_GT(emulees.size(), 1000u);
        ASSERT_EQ(gpsim.size(), emulees.size());
        for (std::size_t i = 0; i < emulees.size(); ++i) {
            if (gpsim[i] != emulees[i]) {
                for (std::size_t j = i > 8 ? i - 8 : 0; j < i + 4 && j < emulees.size(); ++j) {
                    std::cerr << j << " gpsim " << gpsim[j].first << " " << gpsim[j].second
                              << " emu " << emulees[j].first << " " << emulees[j].second << "\n";
                }
            }
            ASSERT_EQ(gpsim[i], emulees[i]) << "ecriture " << i;
        }
    }
}

}  // namespace
}  // namespace kalvix
