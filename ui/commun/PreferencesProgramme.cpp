/*
 * Holds the program's preferences in memory between a read of the settings store and a write to
 * it. Lire takes four groups one after the other, each on its own, so that a failure in one spares
 * the rest. Ecrire writes the same groups, and an exception ends it at once.
 */
#include "ui/commun/PreferencesProgramme.h"

#include <utility>

#include "config/ConfigurationsRecentes.h"
#include "config/PreferenceFichierCourant.h"
#include "config/PreferenceLangue.h"
#include "config/PreferencesAffichage.h"
#include "config/PreferencesFenetres.h"

namespace kalvix {

std::optional<std::string> PreferencesProgramme::Lire(MagasinCles& magasin) {
    std::optional<std::string> erreur;
    // Catches ErreurMagasin alone; other exceptions leave Lire. Members are assigned after their
    // load has returned, so a group whose load throws keeps its former values.
    const auto essayer = [&erreur](auto lire) {
        try {
            lire();
        } catch (const ErreurMagasin& e) {
            if (!erreur) erreur = e.what();
        }
    };
    essayer([&] {
        PreferencesAffichage affichage;
        ChargerPreferences(magasin, affichage);
        apercuFidele_ = affichage.apercuFidele;
    });
    essayer([&] {
        PreferencesFenetres fenetres = ChargerPreferences(magasin);
        recentes_ = ListeRecentes(std::move(fenetres.configurationsRecentes));
        fermerConsoleApresSucces_ = fenetres.fermerConsoleApresSucces;
    });
    essayer([&] { langue_ = ChargerPreferenceLangue(magasin); });
    essayer([&] { fichierCourant_ = ChargerFichierCourant(magasin); });
    return erreur;
}

void PreferencesProgramme::Ecrire(MagasinCles& magasin) const {
    EcrirePreferences(magasin, PreferencesAffichage{apercuFidele_});
    EcrirePreferences(magasin, PreferencesFenetres{recentes_, fermerConsoleApresSucces_});
    EcrirePreferenceLangue(magasin, langue_);
    EcrireFichierCourant(magasin, fichierCourant_);
}

void PreferencesProgramme::AjouterRecente(const std::filesystem::path& fichier) {
    recentes_ = AvecRecente(std::move(recentes_), fichier);
}

void PreferencesProgramme::ChoisirLangue(MagasinCles& magasin, std::optional<Langue> langue) {
    // Stored first, so that langue_ still holds the old choice when this throws.
    SauverPreferenceLangue(magasin, langue);
    langue_ = langue;
}

}  // namespace kalvix
