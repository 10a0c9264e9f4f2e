/*
 * Emulates the board's signals around the PIC and turns what it writes to RB4 into a picture of
 * each field. The PIC counts in cycles and the video in nanoseconds; t0_ and c0_ tie the two
 * together and are set again whenever the clock restarts or its speed changes. ExecuterTrame runs
 * the PIC, which calls back here to read inputs and report port writes. Changes of RB4 mark the
 * ends of lit stretches, and Peindre puts these into the field in progress.
 */
#include "emulation/Carte.h"

#include <stdexcept>
#include <string>

#include "langue/Catalogue.h"

namespace kalvix {

namespace {

constexpr uint8_t kBitRa2 = 0x04;  // ETRAME, from the LM1881
constexpr uint8_t kBitRa3 = 0x08;  // SLIGNE, to the 74HC00 latch
constexpr uint8_t kBitRb4 = 0x10;  // video pixel
constexpr uint8_t kBitsSelecteur = 0xE0;

void VerifierDureeCycle(uint32_t ns) {
    if (ns < kDureeCycleMinNs || ns > kDureeCycleMaxNs) {
        throw std::invalid_argument(Texte(Message::CarteDureeCycle,
                                          {std::to_string(kDureeCycleMinNs),
                                           std::to_string(kDureeCycleMaxNs), std::to_string(ns)}));
    }
}

void VerifierCombinaison(int c) {
    if (c < 0 || c > 7) {
        throw std::invalid_argument(Texte(Message::CarteCombinaison, {std::to_string(c)}));
    }
}

}  // namespace

Carte::Carte(const ImageProgramme& image, ReglagesCarte reglages)
    : reglages_(reglages), pic_(image, *this) {
    // The checks come before NouvelleImage, which divides by the cycle time.
    VerifierDureeCycle(reglages_.dureeCycleNs);
    VerifierCombinaison(reglages_.combinaison);
    NouvelleImage();
}

// The column count is rounded down: 400 ns gives 160 columns, 300 ns gives 213 with the last 100
// ns of the line left out.
void Carte::NouvelleImage() {
    enCours_.lignes = kLignesParTrame;
    enCours_.colonnes = static_cast<int>(kDureeLigneNs / reglages_.dureeCycleNs);
    enCours_.dureeColonneNs = reglages_.dureeCycleNs;
    enCours_.pixels.assign(
        static_cast<std::size_t>(enCours_.lignes) * static_cast<std::size_t>(enCours_.colonnes), 0);
}

void Carte::ChoisirCombinaison(int combinaison) {
    VerifierCombinaison(combinaison);
    reglages_.combinaison = combinaison;
}

void Carte::ChoisirDureeCycle(uint32_t dureeCycleNs) {
    VerifierDureeCycle(dureeCycleNs);
    // The current time is taken with the old duration, then becomes the new base. Without that,
    // cycle 1000 would jump from 400 us to 500 us on a change from 400 to 500 ns.
    const uint64_t maintenant = Temps(pic_.Cycle());
    if (video_) {
        Peindre(debutAllume_, maintenant);
        debutAllume_ = maintenant;
    }
    t0_ = maintenant;
    c0_ = pic_.Cycle();
    reglages_.dureeCycleNs = dureeCycleNs;
    NouvelleImage();  // the columns change width: start this field afresh
}

// Rounds up: from a base of 0 with 400 ns cycles, t = 1000 gives cycle 3, which starts at 1200.
// The first test also keeps the unsigned subtraction from wrapping when a clock stop has moved t0_
// past t.
uint64_t Carte::CyclePour(uint64_t t) const {
    if (t <= t0_) return c0_;
    return c0_ + (t - t0_ + reglages_.dureeCycleNs - 1) / reglages_.dureeCycleNs;
}

const ImageTrame& Carte::ExecuterTrame() {
    const uint64_t fin = (numeroTrame_ + 1) * kDureeTrameNs;
    // Executer can return before the target when the clock has been stopped, so the target cycle
    // is worked out again from the new time base on each pass.
    while (Temps(pic_.Cycle()) < fin) {
        if (!pic_.Executer(CyclePour(fin))) break;  // stopped for good
    }
    // A stretch still lit at the field's end is cut in two: this part goes into the finished field
    // and the rest starts the next one.
    if (video_) {
        Peindre(debutAllume_, fin);
        debutAllume_ = fin;
    }
    ++numeroTrame_;
    std::swap(image_, enCours_);
    NouvelleImage();
    return image_;
}

NiveauxPort Carte::EntreesPortA(uint64_t cycle) {
    const bool topTrame = Temps(cycle) % kDureeTrameNs < kDureeTopTrameNs;
    return NiveauxPort{static_cast<uint8_t>(topTrame ? 0 : kBitRa2), kBitRa2};
}

// Combination 5 is binary 101: shifted and inverted it leaves 0x40, so RB6 alone is driven low
// while RB5 and RB7 float.
NiveauxPort Carte::EntreesPortB(uint64_t) {
    // A closed switch pulls its input to ground; an open one floats.
    const uint8_t fermes = static_cast<uint8_t>(~(reglages_.combinaison << 5) & kBitsSelecteur);
    return NiveauxPort{0, fermes};
}

// The frame sync is the one input that changes with time. At 100 us into a field the next change
// is at 230 us, which is cycle 575 with 400 ns cycles counted from the field's start.
uint64_t Carte::ProchainChangementEntrees(uint64_t cycle) {
    const uint64_t t = Temps(cycle);
    const uint64_t debutTrame = t - t % kDureeTrameNs;
    const uint64_t changement = t - debutTrame < kDureeTopTrameNs ? debutTrame + kDureeTopTrameNs
                                                                  : debutTrame + kDureeTrameNs;
    return std::max(CyclePour(changement), cycle + 1);
}

bool Carte::EcriturePortA(uint64_t cycle, uint8_t sorties) {
    const bool ra3 = (sorties & kBitRa3) != 0;
    const bool monte = ra3 && !ra3_;
    // Stored before the early return, so falling edges and writes that leave RA3 unchanged are
    // tracked as well.
    ra3_ = ra3;
    if (!monte || !reglages_.arretHorloge) return false;
    // The latch stops the clock once this instruction has ended; the next
    // cycle starts with the next line sync pulse.
    const uint64_t t = Temps(cycle + 1);
    // Rounds up to a line start: 130000 ns becomes 192000, while exactly 128000 stays and costs no
    // wait.
    const uint64_t ligneSuivante = (t + kDureeLigneNs - 1) / kDureeLigneNs * kDureeLigneNs;
    t0_ = ligneSuivante;
    c0_ = cycle + 1;
    return true;
}

void Carte::EcriturePortB(uint64_t cycle, uint8_t sorties, bool parLatch) {
    // The observer is told before the RB4 test, so it also gets writes that leave the pixel
    // unchanged.
    if (parLatch && observateurPortB_) observateurPortB_(cycle, pic_.Registre(Pic16F84::kPortB));
    const bool allume = (sorties & kBitRb4) != 0;
    if (allume == video_) return;
    // The new level holds from the following cycle, hence cycle + 1.
    const uint64_t t = Temps(cycle + 1);
    if (video_) {
        Peindre(debutAllume_, t);
    } else {
        debutAllume_ = t;
    }
    video_ = allume;
}

void Carte::Peindre(uint64_t debut, uint64_t fin) {
    // Lights the columns whose cycle starts within [debut, fin).
    const uint64_t duree = enCours_.dureeColonneNs;
    const uint64_t colonnes = static_cast<uint64_t>(enCours_.colonnes);
    uint64_t t = debut;
    while (t < fin) {
        const uint64_t debutLigne = t - t % kDureeLigneNs;
        const auto ligne = static_cast<std::size_t>(debutLigne % kDureeTrameNs / kDureeLigneNs);
        // With 400 ns columns, a stretch from 1000 to 2000 ns within a line starts at column 3
        // (1200) and takes column 4 (1600); column 5 starts at 2000 and is left dark.
        for (uint64_t j = (t - debutLigne + duree - 1) / duree; j < colonnes; ++j) {
            if (debutLigne + j * duree >= fin) return;
            enCours_.pixels[ligne * colonnes + j] = 1;
        }
        t = debutLigne + kDureeLigneNs;
    }
}

}  // namespace kalvix
