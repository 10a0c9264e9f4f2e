// The program's preferences as one object, on a real settings store in a
// temporary folder: read once (what can be), written in the configuration's
// own commit, so that a full disk keeps both as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "support/DossierTemporaire.h"
#include "support/EnfantLimite.h"
#include "support/TableConfigurations.h"
#include "ui/commun/PreferencesProgramme.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;
using Chemins = std::vector<fs::path>;

// The system's writer, counting the files it replaced: one per commit.
class EcrivainCompte : public EcrivainFichier {
  public:
    void RemplacerFichier(const fs::path& cible, std::string_view octets) override {
        reel_.RemplacerFichier(cible, octets);
        // Counted only once the real write has returned, so a write that throws is not taken for a
        // commit.
        ++remplacements;
    }
    int remplacements = 0;

  private:
    EcrivainFichierStandard reel_;
};

void Sauver(MagasinCles& magasin, const ParametresOsd& parametres,
            const PreferencesProgramme& preferences) {
    // The preferences are written from inside SauverParametres, through the store it hands to the
    // callback, so that they join the configuration's commit instead of making one of their own.
    SauverParametres(magasin, parametres, [&](MagasinCles& m) { preferences.Ecrire(m); });
}

PreferencesProgramme PreferencesEssai() {
    PreferencesProgramme preferences;
    preferences.FixerApercuFidele(true);
    // The third name repeats the first: the list must come out as /a.kalvix, /b.kalvix, with no
    // second /a.kalvix.
    for (const char* nom : {"/a.kalvix", "/b.kalvix", "/a.kalvix"}) preferences.AjouterRecente(nom);
    preferences.FixerFermerConsoleApresSucces(false);
    // The byte E9 followed by a dot is not valid UTF-8, so this path comes back equal only if its
    // bytes survive the store unchanged.
    preferences.FixerFichierCourant("/home/a/caf\xE9.kalvix");
    return preferences;
}

void ComparerPreferences(const PreferencesProgramme& lues, const PreferencesProgramme& attendues) {
    EXPECT_EQ(lues.ApercuFidele(), attendues.ApercuFidele());
    EXPECT_EQ(lues.Recentes(), attendues.Recentes());
    EXPECT_EQ(lues.FermerConsoleApresSucces(), attendues.FermerConsoleApresSucces());
    EXPECT_EQ(lues.FichierCourant(), attendues.FichierCourant());
    EXPECT_EQ(lues.LangueChoisie(), attendues.LangueChoisie());
}

TEST(PreferencesProgramme, ToutesEcritesDansLeCommitDeLaConfigurationEtRelues) {
    DossierTemporaire dossier;
    auto ecrivain = std::make_shared<EcrivainCompte>();
    MagasinFichiers magasin(dossier.Chemin(), ecrivain);
    PreferencesProgramme preferences = PreferencesEssai();
    EXPECT_EQ(preferences.Recentes(), (Chemins{"/a.kalvix", "/b.kalvix"}));
    preferences.ChoisirLangue(magasin, Langue::Anglais);  // kept at once
    EXPECT_EQ(ecrivain->remplacements, 1);

    Sauver(magasin, test::ParametresEssai(), preferences);
    // The language took commit 1; the configuration and the preferences together take commit 2. A
    // count of 3 would mean that they were written apart, and a failure between the two could
    // leave one new and the other old.
    EXPECT_EQ(ecrivain->remplacements, 2);

    // A second store on the same folder, so that the values compared come from the file and not
    // from what the first store may hold in memory.
    MagasinFichiers relu(dossier.Chemin());
    PreferencesProgramme lues;
    EXPECT_EQ(lues.Lire(relu), std::nullopt);
    ComparerPreferences(lues, preferences);
    ParametresOsd parametres;
    ChargerParametres(relu, parametres, 1024, 768);
    EXPECT_EQ(parametres, test::ParametresEssai());

    // Nothing stored: the defaults, and nothing to report.
    DossierTemporaire vide;
    MagasinFichiers neuf(vide.Chemin());
    PreferencesProgramme defaut;
    EXPECT_EQ(defaut.Lire(neuf), std::nullopt);
    ComparerPreferences(defaut, PreferencesProgramme{});
}

TEST(PreferencesProgramme, DisquePleinNiLesPreferencesNiLaConfiguration) {
    DossierTemporaire dossier;
    {
        MagasinFichiers magasin(dossier.Chemin());
        // Default values go in first. The save tried below carries other ones, so a file it had
        // altered would no longer match the text read here.
        Sauver(magasin, ParametresOsd{}, PreferencesProgramme{});
    }
    const fs::path valeurs = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    const std::string avant = LireFichier(valeurs);
    const int statut = test::DansUnEnfantLimite(100, [&] {
        MagasinFichiers magasin(dossier.Chemin());
        // The result carries the verdict out of the lambda: 0 when the save throws ErreurMagasin,
        // 1 when it goes through.
        try {
            Sauver(magasin, test::ParametresEssai(), PreferencesEssai());
        } catch (const ErreurMagasin&) {
            return 0;
        }
        return 1;
    });
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(LireFichier(valeurs), avant);
}

TEST(PreferencesProgramme, LitCeQuiPeutLEtreEtNeSignaleQuUneErreur) {
    DossierTemporaire dossier;
    const fs::path valeurs = dossier / "Tevrane" / "Kalvix" / "valeurs.txt";
    fs::create_directories(valeurs.parent_path());
    // Only the first entry is faulty: it holds text, while the other flag,
    // Console_fermer_apres_succes, is an integer. The entries after it must still be read, and the
    // one error returned must name the faulty key.
    EcrireFichier(valeurs,
                  "KALVIX-MAGASIN 1\n"
                  "\"Apercu_fidele\"=\"oui\"\n"
                  "\"Configurations_recentes\"=\"/a.kalvix\\n/b.kalvix\"\n"
                  "\"Console_fermer_apres_succes\"=entier:0\n"
                  "\"Langue\"=\"en\"\n"
                  "\"Configuration_courante\"=\"1:/c.kalvix\"\n");
    MagasinFichiers magasin(dossier.Chemin());
    PreferencesProgramme preferences;
    const std::optional<std::string> erreur = preferences.Lire(magasin);
    ASSERT_TRUE(erreur.has_value());
    EXPECT_NE(erreur->find("Apercu_fidele"), std::string::npos) << *erreur;
    EXPECT_FALSE(preferences.ApercuFidele());
    EXPECT_EQ(preferences.Recentes(), (Chemins{"/a.kalvix", "/b.kalvix"}));
    EXPECT_FALSE(preferences.FermerConsoleApresSucces());
    EXPECT_EQ(preferences.LangueChoisie(), Langue::Anglais);
    EXPECT_EQ(preferences.FichierCourant(), fs::path("/c.kalvix"));
}

TEST(PreferencesProgramme, UneLangueQuiNePeutEtreGardeeResteCommeAvant) {
    DossierTemporaire dossier;
    // A file where the store's folder should be: no right plays a part.
    EcrireFichier(dossier / "Tevrane", "pas un dossier");
    MagasinFichiers magasin(dossier.Chemin());
    PreferencesProgramme preferences;
    // The choice may change only once the store has kept it: the write throws, and the getter
    // still gives nullopt, as before the call.
    EXPECT_THROW(preferences.ChoisirLangue(magasin, Langue::Anglais), ErreurMagasin);
    EXPECT_EQ(preferences.LangueChoisie(), std::nullopt);
}

}  // namespace
}  // namespace kalvix
