// The main window's preferences: the language of the next start, chosen in
// its menu, and its place at start-up on a scaled display.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/Windows1252.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::ChoisirLangue(std::optional<Langue> langue) {
    if (langue == preferences_.LangueChoisie()) return;
    try {
        preferences_.ChoisirLangue(*OuvrirMagasinUtilisateur(), langue);
    } catch (const std::exception& erreur) {
        AfficherErreur(DepuisWindows1252(erreur.what()));
        return;
    }
    PanneauMilieu->MontrerNote(tr("La langue changera au prochain démarrage."));
}

std::optional<Langue> TForm1::LangueChoisie() const { return preferences_.LangueChoisie(); }

void TForm1::GarderCadreDansEcran(ParametresOsd& parametres) const {
    // Origins are in the display's logical pixels. Saved on a display of
    // normal density and read on a scaled one, an origin that kept the window
    // on the screen may leave most of it off; there the origin is brought
    // back until the whole frame fits (at normal density the stored settings'
    // own rule alone holds).
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran->devicePixelRatio() <= 1.0) return;
    const QSize taille = ecran->geometry().size();
    const QSize cadre = frameGeometry().size();
    parametres.xOrigine =
        std::max(0, std::min(parametres.xOrigine, taille.width() - cadre.width()));
    parametres.yOrigine =
        std::max(0, std::min(parametres.yOrigine, taille.height() - cadre.height()));
}

}  // namespace kalvix
