#pragma once
// The overlay board around the PIC: a PAL video signal (64 us lines, a line
// sync at the start of each, 312 lines per field, 50 fields per second), the
// LM1881's frame sync on RA2 (low for 230 us at the start of each field), the
// 74HC00 latch that stops the PIC's clock from the moment RA3 goes high until
// the next line sync, the RC oscillator (its instruction cycle time is the
// text-width trimmer), the selector switch on RB5..RB7 and RB4 as the video
// pixel, sampled at every instruction cycle.

#include <cstdint>
#include <functional>
#include <optional>

#include "emulation/Broches.h"
#include "emulation/ImageProgramme.h"
#include "emulation/ImageTrame.h"
#include "emulation/Pic16F84.h"

namespace kalvix {

inline constexpr uint64_t kDureeLigneNs = 64'000;
inline constexpr int kLignesParTrame = 312;
inline constexpr uint64_t kDureeTrameNs = kDureeLigneNs * kLignesParTrame;
inline constexpr uint64_t kDureeTopTrameNs = 230'000;
inline constexpr uint32_t kDureeCycleDefautNs = 400;
inline constexpr uint32_t kDureeCycleMinNs = 100;
inline constexpr uint32_t kDureeCycleMaxNs = 2'000;

struct ReglagesCarte {
    uint32_t dureeCycleNs = kDureeCycleDefautNs;  // RC oscillator: 4 clocks
    int combinaison = 7;                          // 4 x RB7 + 2 x RB6 + RB5; an open input reads 1
    bool arretHorloge = true;  // the RA3 latch; off only to compare with a plain PIC
};

class Carte : private Broches {
  public:
    // Throws std::invalid_argument for a cycle time or combination out of range.
    Carte(const ImageProgramme& image, ReglagesCarte reglages = {});

    // Runs the board to the end of the current field and returns its picture
    // (valid until the next call). Stops early if the PIC is stopped.
    const ImageTrame& ExecuterTrame();

    // Both take effect at once, in the middle of a field if need be.
    void ChoisirCombinaison(int combinaison);
    void ChoisirDureeCycle(uint32_t dureeCycleNs);

    const ReglagesCarte& Reglages() const { return reglages_; }
    uint64_t NumeroTrame() const { return numeroTrame_; }  // fields completed
    uint64_t TempsNs() const { return Temps(pic_.Cycle()); }
    const Pic16F84& Pic() const { return pic_; }
    Pic16F84& Pic() { return pic_; }
    const std::optional<ArretEmulation>& Arret() const { return pic_.Arret(); }

    // Every write of the PIC to the PORTB latch: cycle and value written.
    void ObserverPortB(std::function<void(uint64_t cycle, uint8_t valeur)> observateur) {
        observateurPortB_ = std::move(observateur);
    }

  private:
    NiveauxPort EntreesPortA(uint64_t cycle) override;
    NiveauxPort EntreesPortB(uint64_t cycle) override;
    uint64_t ProchainChangementEntrees(uint64_t cycle) override;
    bool EcriturePortA(uint64_t cycle, uint8_t sorties) override;
    void EcriturePortB(uint64_t cycle, uint8_t sorties, bool parLatch) override;

    uint64_t Temps(uint64_t cycle) const { return t0_ + (cycle - c0_) * reglages_.dureeCycleNs; }
    // First cycle that starts at or after the time t.
    uint64_t CyclePour(uint64_t t) const;
    void Peindre(uint64_t debut, uint64_t fin);
    void NouvelleImage();

    ReglagesCarte reglages_;
    Pic16F84 pic_;
    // Time base: cycle c0_ starts at t0_ ns; reset at each clock restart.
    uint64_t t0_ = 0;
    uint64_t c0_ = 0;
    uint64_t numeroTrame_ = 0;
    bool ra3_ = false;
    bool video_ = false;
    uint64_t debutAllume_ = 0;
    ImageTrame image_;
    ImageTrame enCours_;
    std::function<void(uint64_t, uint8_t)> observateurPortB_;
};

}  // namespace kalvix
