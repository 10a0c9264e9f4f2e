/*
 * Opens the user's settings store for one operation at a time: loading at start-up, saving or
 * purging at the close. Each function opens its own store and catches standard exceptions here,
 * turning them into a returned text, a message box or a beep. No store is kept between calls.
 */
#include "ui/principale/MagasinFenetrePrincipale.h"

#include <exception>

#include "config/Bip.h"
#include "config/StockageParametres.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/TitreApplication.h"
#include "ui/commun/Windows1252.h"
#include "ui/principale/QuestionsFenetre.h"

namespace kalvix {

std::optional<std::string> LireAuDemarrage(ParametresOsd& parametres, int largeurEcran,
                                           int hauteurEcran, PreferencesProgramme* preferences) {
    std::optional<std::string> erreur;
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        // A preferences error is returned, not thrown, so the configuration is still loaded after
        // it.
        if (preferences) erreur = preferences->Lire(*magasin);
        ChargerParametres(*magasin, parametres, largeurEcran, hauteurEcran);
    } catch (const std::exception& echec) {
        // The first error wins: a failure in the configuration does not replace one already
        // reported by the preferences.
        if (!erreur) erreur = echec.what();
    }
    return erreur;
}

bool EnregistrerEnFermant(QWidget* fenetre, const ParametresOsd& parametres,
                          const PreferencesProgramme& preferences) {
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        // The preferences are written from inside the save, through the callback, which is what
        // puts them in the same commit as the configuration.
        SauverParametres(*magasin, parametres,
                         [&preferences](MagasinCles& cle) { preferences.Ecrire(cle); });
        return true;
    } catch (const ErreurMagasin& erreur) {
        // Closing again could not succeed here, so the user's answer decides whether the window
        // closes; the other errors show a box and keep it open.
        if (erreur.EmplacementInutilisable())
            return ProposerQuitterSansEnregistrer(fenetre, DepuisWindows1252(erreur.what()));
        AfficherBoiteErreur(fenetre, TitreApplication(), DepuisWindows1252(erreur.what()));
    } catch (const std::exception& erreur) {
        AfficherBoiteErreur(fenetre, TitreApplication(), DepuisWindows1252(erreur.what()));
    }
    return false;
}

void PurgerEnFermant(Bip& bip) {
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        PurgerParametres(*magasin, bip);
    } catch (const std::exception&) {
        // Reached when the store cannot be opened or the purge throws, so that a failure is heard
        // as well.
        bip.Sonner();
    }
}

}  // namespace kalvix
