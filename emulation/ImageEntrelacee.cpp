/*
 * Weaves two successive fields into one picture of twice the height, the newer at full light and
 * the older as afterglow where the newer is dark.
 */
#include "emulation/ImageEntrelacee.h"

#include <cstddef>

namespace kalvix {

ImageEntrelacee Entrelacer(const ImageTrame& recente, uint64_t numeroRecente,
                           const ImageTrame& precedente) {
    // The older field is read with the newer one's line and column numbers, so its shape has to
    // match. If it does not, the newer field stands in for both, and no pixel comes out as
    // Remanent.
    const bool memeForme = precedente.lignes == recente.lignes &&
                           precedente.colonnes == recente.colonnes &&
                           precedente.dureeColonneNs == recente.dureeColonneNs;
    const ImageTrame& autre = memeForme ? precedente : recente;
    ImageEntrelacee image;
    image.lignes = 2 * recente.lignes;
    image.colonnes = recente.colonnes;
    image.dureeColonneNs = recente.dureeColonneNs;
    image.pixels.assign(
        static_cast<std::size_t>(image.lignes) * static_cast<std::size_t>(image.colonnes),
        Lumiere::Eteint);
    const int pariteRecente = static_cast<int>(numeroRecente % 2);
    for (int l = 0; l < recente.lignes; ++l) {
        for (int c = 0; c < recente.colonnes; ++c) {
            const bool neuf = recente.Allume(l, c);
            const bool ancien = autre.Allume(l, c);
            const auto rangee = [&](int parite) {
                return static_cast<std::size_t>(2 * l + parite) *
                           static_cast<std::size_t>(image.colonnes) +
                       static_cast<std::size_t>(c);
            };
            image.pixels[rangee(pariteRecente)] = neuf ? Lumiere::Allume : Lumiere::Eteint;
            // The older field's line: steady where the newer one lit it
            // again, fading where it did not.
            image.pixels[rangee(1 - pariteRecente)] =
                !ancien ? Lumiere::Eteint : (neuf ? Lumiere::Allume : Lumiere::Remanent);
        }
    }
    return image;
}

}  // namespace kalvix
