// Feeds arbitrary bytes to the opening of a configuration file. Besides
// crashes and hangs, it checks that a refused file leaves the record as it
// was, that an opened one gives values inside their ranges and texts inside
// their limits, and that saving that record and opening it again gives it back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/FichierConfiguration.h"

namespace {

bool Valide(const kalvix::ParametresOsd& p) {
    using namespace kalvix;
    if (!kPlagePosVert.Contient(p.posVert) || !kPlagePosHor.Contient(p.posHor) ||
        !kPlageHauteur.Contient(p.hauteur) || !kPlageVitesseDef.Contient(p.vitesseDef) ||
        !kPlageChoixMessage.Contient(p.choixMessage))
        return false;
    if (p.messageDefilant.size() > kLongueurMaxMessageDefilant) return false;
    for (const auto& message : p.messages)
        if (message.size() > kLongueurMaxMessageCourt) return false;
    return p.xOrigine >= 0 && p.xOrigine <= 1024 - 40 && p.yOrigine >= 0 && p.yOrigine <= 768 - 40;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const kalvix::ParametresOsd depart;
    kalvix::ParametresOsd parametres = depart;
    try {
        kalvix::ChargerConfiguration(octets, "fuzz.kalvix", parametres, 1024, 768);
    } catch (const kalvix::ErreurConfiguration&) {
        if (!(parametres == depart)) std::abort();  // a refused file changes nothing
        return 0;
    }
    if (!Valide(parametres)) std::abort();
    kalvix::ParametresOsd relu;
    kalvix::ChargerConfiguration(kalvix::OctetsConfiguration(parametres), "relu.kalvix", relu, 1024,
                                 768);
    if (!(relu == parametres)) std::abort();
    return 0;
}
