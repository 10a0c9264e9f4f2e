// Feeds arbitrary bytes to the reader of the settings store's values files.
// Besides crashes and hangs, it checks that whatever the reader keeps is
// written back and read again unchanged and without anomaly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/FichierValeurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const kalvix::ContenuFichierValeurs lu = kalvix::LireFichierValeurs(octets);
    if (octets.empty() && lu.anomalies.empty()) std::abort();  // an empty file is reported
    const kalvix::ContenuFichierValeurs relu =
        kalvix::LireFichierValeurs(kalvix::EcrireFichierValeurs(lu.valeurs, "relu"));
    if (!relu.anomalies.empty() || relu.valeurs != lu.valeurs) std::abort();
    return 0;
}
