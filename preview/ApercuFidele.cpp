/*
 * Scales a field to a mask of grey levels by adding up the area that lit cells cover in each
 * preview pixel. MettreAEchelle turns each run of lit cells into a rectangle through XApercu and
 * YApercu, and Couvrir shares it out among the pixels. The sums then give the levels and the
 * bounding box.
 */
#include "preview/ApercuFidele.h"

#include <algorithm>
#include <cmath>

#include "emulation/ZonesEcran.h"

namespace kalvix {

namespace {

// Adds the area of [x0, x1) x [y0, y1) (preview pixels) to the pixels it covers.
void Couvrir(std::vector<double>& couverture, int largeur, int hauteur, double x0, double x1,
             double y0, double y1) {
    // Clipping comes first: it keeps the indexes inside the buffer, and with no negative
    // coordinate left the casts to int round down.
    x0 = std::max(x0, 0.0);
    y0 = std::max(y0, 0.0);
    x1 = std::min(x1, static_cast<double>(largeur));
    y1 = std::min(y1, static_cast<double>(hauteur));
    if (x1 <= x0 || y1 <= y0) return;
    const int pxFin = static_cast<int>(std::ceil(x1));
    const int pyFin = static_cast<int>(std::ceil(y1));
    for (int py = static_cast<int>(y0); py < pyFin; ++py) {
        // Height shared with this pixel row: from y0 = 1.25 to y1 = 2.5, row 1 gets 0.75 and row 2
        // gets 0.5.
        const double h = std::min(y1, py + 1.0) - std::max(y0, static_cast<double>(py));
        if (h <= 0) continue;
        double* ligne = couverture.data() + static_cast<std::size_t>(py) * largeur;
        for (int px = static_cast<int>(x0); px < pxFin; ++px) {
            const double l = std::min(x1, px + 1.0) - std::max(x0, static_cast<double>(px));
            if (l > 0) ligne[px] += l * h;
        }
    }
}

}  // namespace

// Linear: debutUs falls at 0 and finUs at `largeur`. Times outside give results outside that
// range, which Couvrir clips.
double XApercu(double tempsUs, int largeur) {
    return (tempsUs - kImageVisible.debutUs) * largeur /
           (kImageVisible.finUs - kImageVisible.debutUs);
}

double YApercu(double ligne, int hauteur) {
    return (ligne - kImageVisible.premiereLigne) * hauteur /
           (kImageVisible.finLignes - kImageVisible.premiereLigne);
}

MasqueApercu MettreAEchelle(const ImageTrame& trame, int largeur, int hauteur) {
    MasqueApercu masque;
    masque.largeur = std::max(largeur, 1);
    masque.hauteur = std::max(hauteur, 1);
    const std::size_t taille =
        static_cast<std::size_t>(masque.largeur) * static_cast<std::size_t>(masque.hauteur);
    std::vector<double> couverture(taille, 0.0);

    const double colonneUs = trame.dureeColonneNs / 1000.0;
    for (int l = 0; l < trame.lignes; ++l) {
        const double y0 = YApercu(l, masque.hauteur);
        const double y1 = YApercu(l + 1, masque.hauteur);
        if (y1 <= 0 || y0 >= masque.hauteur) continue;
        // Runs of lit cells, each covered at once.
        for (int c = 0; c < trame.colonnes;) {
            if (!trame.Allume(l, c)) {
                ++c;
                continue;
            }
            // `c` ends one past the last lit cell, so it gives the run's right edge.
            const int debut = c;
            while (c < trame.colonnes && trame.Allume(l, c)) ++c;
            Couvrir(couverture, masque.largeur, masque.hauteur,
                    XApercu(debut * colonneUs, masque.largeur),
                    XApercu(c * colonneUs, masque.largeur), y0, y1);
        }
    }

    masque.niveaux.resize(taille);
    // Starts inverted, so the first lit pixel sets all four sides.
    int gauche = masque.largeur, haut = masque.hauteur, droite = 0, bas = 0;
    for (int y = 0; y < masque.hauteur; ++y) {
        for (int x = 0; x < masque.largeur; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * masque.largeur + x;
            // The cap absorbs rounding excess in the sums. Half coverage gives 127.5, rounded to
            // 128; a trace that rounds to 0 stays out of the box.
            const long niveau = std::lround(std::min(couverture[i], 1.0) * 255);
            masque.niveaux[i] = static_cast<uint8_t>(niveau);
            if (niveau == 0) continue;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x + 1);
            haut = std::min(haut, y);
            bas = std::max(bas, y + 1);
        }
    }
    // With no pixel lit, the four sides keep their 0 and Vide() is true.
    if (droite > 0) {
        masque.gauche = gauche;
        masque.haut = haut;
        masque.droite = droite;
        masque.bas = bas;
    }
    return masque;
}

}  // namespace kalvix
