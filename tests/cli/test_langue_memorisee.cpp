// The language chosen in the window's menu, on the real program: taken at
// start-up over the environment's, and given way to --langue.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProgrammeReel.h"
#include "config/MagasinFichiers.h"
#include "config/PreferenceLangue.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

#if defined(KALVIX_PROGRAMME) && defined(KALVIX_PROGRAMME_FENETRE)
using test::DossierTemporaire;
using test::Issue;
using test::LancerProgramme;

// Each row stores a language or none, starts the real window program offscreen, and reads back the
// language it reports.
TEST(LangueMemorisee, LaLigneDeCommandePuisLeChoixGardePuisLEnvironnement) {
    struct Cas {
        std::optional<Langue> stockee;
        std::vector<std::string> arguments;
        const char* lang;  // the environment's LANG
        const char* langue;
    };
    // The stored choice beats LANG in both directions, and --langue beats the stored choice. With
    // nothing stored LANG decides, and LANG=C gives French.
    const Cas cas[] = {
        {Langue::Anglais, {}, "LANG=C", "en"},
        {Langue::Anglais, {"--langue", "fr"}, "LANG=C", "fr"},
        {Langue::Francais, {}, "LANG=en_GB.UTF-8", "fr"},
        {Langue::Francais, {"--langue", "en"}, "LANG=C", "en"},
        {std::nullopt, {}, "LANG=en_GB.UTF-8", "en"},
        {std::nullopt, {}, "LANG=C", "fr"},
    };
    for (const Cas& c : cas) {
        // A new folder for each row keeps a language stored by one from reaching the next.
        DossierTemporaire dossier;
        {
            // The store lives only within this block, so it is destroyed before the program starts
            // and reads the same folder.
            MagasinFichiers magasin(dossier / "config");
            SauverPreferenceLangue(magasin, c.stockee);
        }
        const Issue issue = LancerProgramme(
            dossier, c.arguments,
            {c.lang, "QT_QPA_PLATFORM=offscreen", "KALVIX_QUITTER_APRES_AFFICHAGE=1"});
        EXPECT_EQ(issue.statut, 0) << issue.erreurs;
        EXPECT_NE(issue.sortie.find(std::string("\nlangue: ") + c.langue + "\n"), std::string::npos)
            << c.lang << " " << c.langue << "\n"
            << issue.sortie;
    }
}
#endif

}  // namespace
}  // namespace kalvix
