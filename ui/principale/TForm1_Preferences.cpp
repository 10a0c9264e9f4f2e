// What the main window keeps beside the configuration in the settings store
// (the recent configuration files, the console's "Fermer après un succès",
// the language of the next start), and its place at start-up on a scaled
// display.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "config/PreferenceLangue.h"
#include "config/PreferencesFenetres.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/Windows1252.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

void TForm1::ChargerPreferencesFenetres() {
    PreferencesFenetres preferences;
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        preferences = ChargerPreferences(*magasin);
        langueChoisie_ = ChargerPreferenceLangue(*magasin);
    } catch (const std::exception&) {
        // The store's own load has already said what is wrong with it.
    }
    courante_.FixerRecentes(preferences.configurationsRecentes);
    ConsoleAssemblage::FixerFermerApresSucces(preferences.fermerConsoleApresSucces);
}

void TForm1::SauverPreferencesFenetres(MagasinCles& magasin) const {
    PreferencesFenetres preferences;
    preferences.configurationsRecentes = courante_.Recentes();
    preferences.fermerConsoleApresSucces = ConsoleAssemblage::FermerApresSucces();
    SauverPreferences(magasin, preferences);
}

void TForm1::ChoisirLangue(std::optional<Langue> langue) {
    if (langue == langueChoisie_) return;
    try {
        SauverPreferenceLangue(*OuvrirMagasinUtilisateur(), langue);
    } catch (const std::exception& erreur) {
        AfficherErreur(DepuisWindows1252(erreur.what()));
        return;
    }
    langueChoisie_ = langue;
    PanneauMilieu->MontrerNote(tr("La langue changera au prochain démarrage."));
}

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
