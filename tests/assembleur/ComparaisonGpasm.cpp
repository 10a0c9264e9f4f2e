/*
 * Judges the built-in assembler by gpasm on one source and, when they disagree, names the first
 * point of disagreement. The checks go from the plainest to the finest: acceptance, program words,
 * stray words, configuration word, HEX text, then that text read back. Each failure returns at
 * once, so a later check can count on what the earlier ones settled.
 */
#include "ComparaisonGpasm.h"

#include <sstream>

#include "assembleur/EcrivainHex.h"
#include "config/Windows1252.h"
#include "emulation/LecteurHex.h"

namespace kalvix::test {

namespace {

// Both streams are read on each turn before any test, so they stay in step. getline drops the
// newline: "a\n" and "a" give the same lines, and the closing message covers that case.
std::string PremiereDifference(const std::string& attendu, const std::string& obtenu) {
    std::istringstream a(attendu), o(obtenu);
    std::string la, lo;
    for (int ligne = 1;; ++ligne) {
        const bool finA = !std::getline(a, la);
        const bool finO = !std::getline(o, lo);
        if (finA && finO) return "fins de ligne ou dernier octet";
        if (finA || finO || la != lo) {
            return "ligne " + std::to_string(ligne) + " : gpasm \"" + (finA ? "<fin>" : la) +
                   "\", nous \"" + (finO ? "<fin>" : lo) + "\"";
        }
    }
}

std::string Hex(uint32_t valeur) {
    std::ostringstream texte;
    texte << "0x" << std::hex << std::uppercase << valeur;
    return texte.str();
}

}  // namespace

std::string ErreurLisible(const ResultatAssembleur& resultat) {
    return Utf8DepuisWindows1252(resultat.erreur);
}

::testing::AssertionResult MemeResultatQueGpasm(std::string_view source) {
    return MemeResultatQueGpasm(source, AssemblerCommeLaChaineDirecte(source));
}

::testing::AssertionResult MemeResultatQueGpasm(std::string_view source,
                                                const AssemblageGpasm& gpasm) {
    const ResultatAssembleur nous = AssemblerPic(source);
    // A source both refuse is a failure here, not an agreement: a caller that expects refusals
    // must compare the two reussi flags first.
    if (!gpasm.reussi) {
        return ::testing::AssertionFailure() << "gpasm refuse la source : " << gpasm.messages;
    }
    if (!nous.reussi) {
        return ::testing::AssertionFailure()
               << "AssemblerPic refuse la source : " << ErreurLisible(nous);
    }
    const ImageProgramme& image = nous.image;
    for (uint32_t a = 0; a < kTailleProgramme; ++a) {
        const auto mot = gpasm.Mot(a);
        // Presence is compared before value, so a word absent on both sides passes and *mot is
        // read only when there is one.
        if (mot.has_value() != image.motsPresents[a] || (mot && *mot != image.programme[a])) {
            return ::testing::AssertionFailure()
                   << "mot " << Hex(a) << " : gpasm " << (mot ? Hex(*mot) : "absent") << ", nous "
                   << (image.motsPresents[a] ? Hex(image.programme[a]) : "absent");
        }
    }
    // The loop above stops at kTailleProgramme, so words gpasm put further on are sought here. The
    // configuration word is let through because it is compared next.
    for (const auto& [adresse, mot] : gpasm.mots) {
        if (adresse >= kTailleProgramme && adresse != kAdresseConfiguration) {
            return ::testing::AssertionFailure() << "gpasm a \xC3\xA9"
                                                    "crit "
                                                 << Hex(mot) << " en " << Hex(adresse);
        }
    }
    const auto configuration = gpasm.Mot(kAdresseConfiguration);
    if (configuration.has_value() != image.configurationLue ||
        (configuration && *configuration != image.configuration)) {
        return ::testing::AssertionFailure()
               << "mot de configuration : gpasm "
               << (configuration ? Hex(*configuration) : "absent") << ", nous "
               << (image.configurationLue ? Hex(image.configuration) : "absent");
    }
    const std::string hex = EcrireHexIntel(image);
    if (hex != gpasm.hex) {
        return ::testing::AssertionFailure()
               << "texte HEX diff\xC3\xA9rent, " << PremiereDifference(gpasm.hex, hex);
    }
    const ImageProgramme relue = LireHex(hex);
    // The id and eeprom fields are not part of this comparison.
    if (relue.programme != image.programme || relue.motsPresents != image.motsPresents ||
        relue.motsProgrammeLus != image.motsProgrammeLus ||
        relue.configuration != image.configuration ||
        relue.configurationLue != image.configurationLue) {
        return ::testing::AssertionFailure() << "LireHex ne rend pas l'image \xC3\xA9"
                                                "crite";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kalvix::test
