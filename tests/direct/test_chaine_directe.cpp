// The live emulation's chain with the real gpasm: configuration to the
// board's fields, the visibility warnings, the private folder, newest wins.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "direct/AssembleurGpasm.h"
#include "direct/AssembleurInterne.h"
#include "direct/ChaineDirecte.h"
#include "direct/TravailleurDirect.h"
#include "support/DossierTemporaire.h"
#include "support/EnAnglais.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

using A = Avertissement;

const auto kJamaisPerime = [] { return false; };

ParametresOsd Configuration(int posVert, int posHor, int hauteur) {
    ParametresOsd p;
    p.posVert = posVert;
    p.posHor = posHor;
    p.hauteur = hauteur;
    p.messages[0] = "MESSAGE 1 *";
    return p;
}

// TMPDIR pointed at a folder of the test while it lives.
class TmpdirTemporaire {
  public:
    explicit TmpdirTemporaire(const std::filesystem::path& dossier) {
        const char* ancien = getenv("TMPDIR");
        if (ancien) ancien_ = ancien;
        avait_ = ancien != nullptr;
        setenv("TMPDIR", dossier.c_str(), 1);
    }
    ~TmpdirTemporaire() {
        if (avait_) {
            setenv("TMPDIR", ancien_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

  private:
    std::string ancien_;
    bool avait_ = false;
};

bool Vide(const std::filesystem::path& dossier) {
    return std::filesystem::directory_iterator(dossier) == std::filesystem::directory_iterator();
}

TEST(ChaineDirecte, AvertissementsDuFirmwareAssembleParGpasm) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    struct Cas {
        const char* nom;
        ParametresOsd parametres;
        uint32_t dureeCycleNs;
        std::vector<A> attendus;
    };
    const std::vector<Cas> cas = {
        {"au milieu", Configuration(60, 15, 2), 400, {}},
        // Lowest position, largest letters: from line 298 on, 77 lines high.
        {"tout en bas, lettres les plus grandes",
         Configuration(145, 15, 10),
         400,
         {A::HorsImageHaut, A::HorsImageBas, A::HorsZoneTitres, A::DebordeTrame}},
        // Rightmost position, slowest clock of the text-width setting.
        {"tout a droite, horloge la plus lente",
         Configuration(60, 36, 2),
         800,
         {A::HorsImageGauche, A::HorsImageDroite, A::HorsZoneTitres}},
    };
    AssembleurGpasm gpasm;
    ChaineDirecte chaine(gpasm);
    for (const Cas& c : cas) {
        const ResultatDirect r =
            chaine.Construire({c.parametres, 1, c.dureeCycleNs}, kJamaisPerime);
        ASSERT_EQ(r.issue, IssueDirecte::Pret) << c.nom << " : " << r.message;
        ASSERT_NE(r.carte, nullptr);
        EXPECT_GT(r.derniereTrame.NombreAllumes() + r.releve.PremiereLigne(), 100) << c.nom;
        EXPECT_EQ(EvaluerVisibilite(r.releve), c.attendus) << c.nom;
    }

    // Where the board puts the first: row 0 on line 8 + 2 x posVert, from
    // cycle 4 + 3 x posHor; it is still running, with the same picture.
    const ResultatDirect r = chaine.Construire({cas[0].parametres, 1, 400}, kJamaisPerime);
    EXPECT_EQ(r.releve.PremiereLigne(), 8 + 2 * 60);
    EXPECT_NEAR(r.releve.DebutUs(), (4 + 3 * 15) * 0.4, 1e-9);
    EXPECT_EQ(r.releve.NombreTrames(), kTramesPreparees);
    EXPECT_EQ(r.carte->ExecuterTrame().pixels, r.derniereTrame.pixels);
    EXPECT_FALSE(r.assemblageEvite);
    // Another switch position, same source: the program is not assembled again.
    const ResultatDirect autre = chaine.Construire({cas[0].parametres, 2, 400}, kJamaisPerime);
    EXPECT_EQ(autre.issue, IssueDirecte::Pret);
    EXPECT_TRUE(autre.assemblageEvite);
    EXPECT_EQ(autre.msAssemblage, 0);
    EXPECT_EQ(autre.releve.PremiereLigne(), r.releve.PremiereLigne());
}

TEST(ChaineDirecte, NeTouchePasAuDossierDeTravailEtNettoieSonDossierPrive) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    test::DossierTemporaire travail;
    test::DossierTemporaire temporaire;
    // An asm.bat that would leave a trace if it were ever run.
    test::EcrireFichier(travail / "asm.bat", "touch lance\n");
    test::EcrireFichier(travail / "Kalvix.ASM", "ancien");
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(travail.Chemin());
    ResultatDirect r;
    {
        const TmpdirTemporaire tmpdir(temporaire.Chemin());
        AssembleurGpasm gpasm;
        ChaineDirecte chaine(gpasm);
        r = chaine.Construire({Configuration(60, 15, 2), 1, 400}, kJamaisPerime);
    }
    std::filesystem::current_path(ancien);
    EXPECT_EQ(r.issue, IssueDirecte::Pret) << r.message;
    EXPECT_GT(r.msAssemblage, 0);
    EXPECT_TRUE(Vide(temporaire.Chemin()));
    EXPECT_FALSE(std::filesystem::exists(travail / "lance"));
    EXPECT_FALSE(std::filesystem::exists(travail / "Kalvix.HEX"));
    EXPECT_EQ(test::LireFichier(travail / "Kalvix.ASM"), "ancien");
}

TEST(ChaineDirecte, SansGpasmLeDitEnFrancais) {
    test::DossierTemporaire sansGpasm;
    AssembleurGpasm gpasm(sansGpasm.Chemin().string() + "::");
    EXPECT_TRUE(gpasm.Trouver().empty());
    EXPECT_EQ(gpasm.Assembler("        END\n", kJamaisPerime).issue,
              IssueAssemblage::AssembleurAbsent);
    ChaineDirecte chaine(gpasm);
    const ResultatDirect r = chaine.Construire({}, kJamaisPerime);
    EXPECT_EQ(r.issue, IssueDirecte::AssembleurAbsent);
    EXPECT_EQ(r.carte, nullptr);
    EXPECT_NE(r.message.find("installez le paquet gputils"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("\xAB Kalvix.HEX du dossier \xBB"), std::string::npos);
}

TEST(ChaineDirecte, UneSourceQueGpasmRefuseEstNommee) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    AssembleurGpasm gpasm;
    const ResultatAssemblage r = gpasm.Assembler(
        "        LIST    P=16F84\r\n        FOO     BAR\r\n        END\r\n", kJamaisPerime);
    EXPECT_EQ(r.issue, IssueAssemblage::Echec);
    EXPECT_TRUE(r.hex.empty());
    EXPECT_NE(r.messages.find("FOO"), std::string::npos) << r.messages;
}

TEST(ChaineDirecte, UneDemandePlusRecenteArreteLaConstruction) {
    test::DossierTemporaire sansGpasm;
    AssembleurGpasm gpasm(sansGpasm.Chemin().string());
    ChaineDirecte chaine(gpasm);
    // Stale at once: not even assembled.
    const ResultatDirect r = chaine.Construire({}, [] { return true; });
    EXPECT_EQ(r.issue, IssueDirecte::Perime);
    EXPECT_EQ(r.msAssemblage, 0);
}

TEST(ChaineDirecte, UneDemandePlusRecenteArreteGpasmEnCours) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    test::DossierTemporaire temporaire;
    const TmpdirTemporaire tmpdir(temporaire.Chemin());
    AssembleurGpasm gpasm;
    ChaineDirecte chaine(gpasm);
    // Still the newest once the source is made, stale as soon as gpasm runs.
    int questions = 0;
    const ResultatDirect arrete =
        chaine.Construire({Configuration(60, 15, 2), 1, 400}, [&] { return ++questions > 1; });
    EXPECT_EQ(arrete.issue, IssueDirecte::Perime);
    EXPECT_EQ(arrete.carte, nullptr);
    EXPECT_TRUE(Vide(temporaire.Chemin()));
    // The next demand is assembled afresh.
    const ResultatDirect r = chaine.Construire({Configuration(60, 15, 2), 1, 400}, kJamaisPerime);
    EXPECT_EQ(r.issue, IssueDirecte::Pret) << r.message;
    EXPECT_FALSE(r.assemblageEvite);
}

// A gate the test opens once it has made all its demands.
class Barriere {
  public:
    void Ouvrir() {
        const std::lock_guard<std::mutex> garde(verrou_);
        ouverte_ = true;
        ouverture_.notify_all();
    }
    void Attendre() {
        std::unique_lock<std::mutex> garde(verrou_);
        ouverture_.wait_for(garde, std::chrono::seconds(20), [this] { return ouverte_; });
    }

  private:
    std::mutex verrou_;
    std::condition_variable ouverture_;
    bool ouverte_ = false;
};

// The real gpasm, held back until the test has made all its demands, so
// that they pile up while the first one is under way, however busy the machine.
class GpasmLent : public AssembleurSource {
  public:
    GpasmLent(int& appels, Barriere& barriere) : appels_(appels), barriere_(barriere) {}
    ResultatAssemblage Assembler(std::string_view source,
                                 const std::function<bool()>& abandonner) override {
        ++appels_;
        barriere_.Attendre();
        return gpasm_.Assembler(source, abandonner);
    }

  private:
    AssembleurGpasm gpasm_;
    int& appels_;
    Barriere& barriere_;
};

TEST(TravailleurDirect, SeulLaDerniereDemandeArrive) {
    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    int appels = 0;
    Barriere barriere;
    std::mutex verrou;
    std::condition_variable arrive;
    std::vector<std::pair<uint64_t, double>> recus;  // number, start of the text (us)
    {
        TravailleurDirect travailleur(std::make_unique<GpasmLent>(appels, barriere),
                                      [&](ResultatDirect r) {
                                          const std::lock_guard<std::mutex> garde(verrou);
                                          recus.emplace_back(r.numero, r.releve.DebutUs());
                                          arrive.notify_all();
                                      });
        for (int posHor = 10; posHor <= 20; ++posHor) {
            travailleur.Demander({Configuration(60, posHor, 2), 1, 400});
        }
        EXPECT_EQ(travailleur.DernierNumero(), 11u);
        barriere.Ouvrir();
        std::unique_lock<std::mutex> garde(verrou);
        ASSERT_TRUE(
            arrive.wait_for(garde, std::chrono::seconds(20), [&] { return !recus.empty(); }));
        garde.unlock();
    }
    // The worker is joined: nothing older came after the newest.
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].first, 11u);
    EXPECT_NEAR(recus[0].second, (4 + 3 * 20) * 0.4, 1e-9);
    // The first demand may have started before the others came; none between.
    EXPECT_LE(appels, 2);
}

// An assembler that fails the way the system can (out of memory, say).
class AssembleurQuiLeve : public AssembleurSource {
  public:
    ResultatAssemblage Assembler(std::string_view, const std::function<bool()>&) override {
        throw std::runtime_error("plus de m\xE9moire");
    }
};

TEST(TravailleurDirect, UneErreurEnRouteArriveCommeResultat) {
    std::mutex verrou;
    std::condition_variable arrive;
    std::optional<ResultatDirect> recu;
    TravailleurDirect travailleur(std::make_unique<AssembleurQuiLeve>(), [&](ResultatDirect r) {
        const std::lock_guard<std::mutex> garde(verrou);
        recu = std::move(r);
        arrive.notify_all();
    });
    travailleur.Demander({});
    std::unique_lock<std::mutex> garde(verrou);
    ASSERT_TRUE(arrive.wait_for(garde, std::chrono::seconds(10), [&] { return recu.has_value(); }));
    EXPECT_EQ(recu->issue, IssueDirecte::Erreur);
    EXPECT_EQ(recu->message,
              "L'\xE9mulation de la configuration en cours a \xE9"
              "chou\xE9 : plus de m\xE9moire");
}

// What the live chain says in English when the built-in assembler refuses
// the configuration, when gpasm is missing, when the board stops.
class ChaineDirecteEnAnglais : public test::EnAnglais {};

TEST_F(ChaineDirecteEnAnglais, SesMessagesEnAnglais) {
    AssembleurInterne interne;
    ChaineDirecte chaine(interne);
    ParametresOsd p = Configuration(60, 16, 2);
    p.messageDefilant = std::string(200, 'E');
    ResultatDirect r = chaine.Construire({p, 1}, kJamaisPerime);
    EXPECT_EQ(r.issue, IssueDirecte::EchecAssemblage);
    EXPECT_TRUE(r.message.starts_with("Assembling the current configuration failed: line "))
        << r.message;
    EXPECT_NE(r.message.find(": address 0x400 outside the program memory"), std::string::npos)
        << r.message;
    EXPECT_TRUE(test::SansFrancais(r.message));

    test::DossierTemporaire sansGpasm;
    AssembleurGpasm gpasm(sansGpasm.Chemin().string() + "::");
    ChaineDirecte chaineGpasm(gpasm);
    r = chaineGpasm.Construire({}, kJamaisPerime);
    EXPECT_EQ(r.issue, IssueDirecte::AssembleurAbsent);
    EXPECT_TRUE(r.message.starts_with("gpasm is not found: install the gputils package"))
        << r.message;
    EXPECT_TRUE(test::SansFrancais(r.message));
}

}  // namespace
}  // namespace kalvix
