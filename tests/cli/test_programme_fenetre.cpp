// bin/kalvix and the window program: the command line runs on the core
// alone, without any of the window's libraries; a window is wanted, and it
// becomes the window program found from its own place, with the same
// arguments, or says in French why it cannot.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/ProgrammeFenetre.h"
#include "config/FichierConfiguration.h"
#include "support/DossierTemporaire.h"
#include "support/ProgrammeReel.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

#ifdef KALVIX_PROGRAMME

// What --generer maps into its memory while asm.bat runs: the program alone,
// linked statically (no shared library; the sanitizers' builds link the C
// library), nothing of Qt or the window system.
TEST(ProgrammeLigneCommande, NeChargeAucuneBibliothequeDeLaFenetre) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
    ASSERT_EQ(mkfifo((dossier / "tube").c_str(), 0600), 0);
    // asm.bat says it has started, then waits for the test.
    test::EcrireFichier(dossier / "asm.bat", "touch demarre\nread ligne < tube\n");
    const pid_t kalvix =
        test::DemarrerProgramme(KALVIX_PROGRAMME, dossier, {"--generer", "club.kalvix"});
    ASSERT_GT(kalvix, 0);
    const bool demarre = test::AttendreQue([&] { return fs::exists(dossier / "demarre"); });
    const std::string fichiers = test::FichiersProjetes(kalvix);
    test::EcrireFichier(dossier / "tube", "fin\n");  // asm.bat goes on and ends
    EXPECT_EQ(test::FinProgramme(kalvix), 1);        // no Kalvix.HEX
    ASSERT_TRUE(demarre);
    EXPECT_NE(fichiers.find(fs::canonical(KALVIX_PROGRAMME).string()), std::string::npos)
        << fichiers;
#ifdef KALVIX_PROGRAMME_STATIQUE
    EXPECT_EQ(fichiers.find(".so"), std::string::npos) << fichiers;
#else
    EXPECT_NE(fichiers.find("/libc.so"), std::string::npos) << fichiers;
#endif
    for (const char* bibliotheque : {"libQt", "libX11", "libxcb", "libGL", "libEGL",
                                     "libfontconfig", "libfreetype", "libglib", "libicu"})
        EXPECT_EQ(fichiers.find(bibliotheque), std::string::npos) << bibliotheque << "\n"
                                                                  << fichiers;
}

// A copy of bin/kalvix in a folder of its own, with or without a window
// program in the places where it looks for one. The stand-in window program
// writes where it was found and the arguments it was given to the file
// "trace", and ends with 7.
class ProgrammeFenetre : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(bin_);
        fs::copy_file(KALVIX_PROGRAMME, programme_);
        chemins_ = CheminsProgrammeFenetre(bin_);
        ASSERT_EQ(chemins_.size(), 2u);
        installe_ = chemins_[0];
        aCote_ = chemins_[1];
    }
    void Placer(const fs::path& chemin, fs::perms droits = fs::perms::owner_all) {
        fs::create_directories(chemin.parent_path());
        test::EcrireFichier(chemin, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > trace; exit 7\n");
        fs::permissions(chemin, droits);
    }
    // The command line's exit status for these arguments.
    int Lancer(const std::vector<std::string>& arguments) {
        return test::FinProgramme(test::DemarrerProgramme(programme_, dossier_, arguments));
    }
    std::string Erreurs() const { return test::LireFichier(dossier_ / "erreurs"); }

    DossierTemporaire dossier_;
    const fs::path racine_ = fs::canonical(dossier_.Chemin()) / "prefixe";
    const fs::path bin_ = racine_ / "bin";
    const fs::path programme_ = bin_ / "kalvix";
    std::vector<fs::path> chemins_;
    fs::path installe_;
    fs::path aCote_;
};

TEST_F(ProgrammeFenetre, TrouveeSaPlaceInstalleeDAbordPuisACoteDuProgramme) {
    // Under the prefix, the window program is not in bin/.
    EXPECT_EQ(installe_.parent_path().filename(), "kalvix");
    EXPECT_NE(installe_.parent_path(), bin_);
    EXPECT_EQ(installe_.filename(), kNomProgrammeFenetre);
    EXPECT_EQ(aCote_, bin_ / kNomProgrammeFenetre);
    struct Cas {
        bool installe;
        bool aCote;
    };
    for (const Cas cas : {Cas{true, false}, Cas{false, true}, Cas{true, true}}) {
        SCOPED_TRACE(std::to_string(cas.installe) + std::to_string(cas.aCote));
        fs::remove(installe_);
        fs::remove(aCote_);
        if (cas.installe) Placer(installe_);
        if (cas.aCote) Placer(aCote_);
        const fs::path attendu = cas.installe ? installe_ : aCote_;
        // Only the window's own option: nothing else reaches it.
        const std::vector<std::string> listes[] = {
            {}, {"--depuis-menu"}, {"--depuis-menu", "--depuis-menu"}};
        for (const auto& arguments : listes) {
            fs::remove(dossier_ / "trace");
            EXPECT_EQ(Lancer(arguments), 7) << Erreurs();
            EXPECT_TRUE(Erreurs().empty()) << Erreurs();
            std::string attendue = attendu.string() + "\n";
            for (const std::string& argument : arguments) attendue += argument + "\n";
            EXPECT_EQ(test::LireFichier(dossier_ / "trace"), attendue);
        }
    }
    // The command line itself never goes to the window program.
    EXPECT_EQ(Lancer({"--version"}), 0);
    EXPECT_TRUE(test::LireFichier(dossier_ / "sortie").starts_with("kalvix 1.0 (janvier 2005)\n"));
    EXPECT_EQ(Lancer({"--fenetre"}), 2);
}

TEST_F(ProgrammeFenetre, IntrouvableOuImpossibleALancerSortEn127AvecUnMessage) {
    const std::string debut = "kalvix : la fen\xC3\xAAtre ne peut pas s'ouvrir : programme '";
    for (const auto& arguments : {std::vector<std::string>{}, {"--depuis-menu"}}) {
        EXPECT_EQ(Lancer(arguments), kSortieFenetreImpossible);
        EXPECT_EQ(Erreurs(), debut + installe_.string() + "' introuvable\n");
        EXPECT_TRUE(test::LireFichier(dossier_ / "sortie").empty());
    }
    // Found, but not a program that can run: said, and nothing else tried.
    Placer(aCote_);
    Placer(installe_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Lancer({}), kSortieFenetreImpossible);
    // The reason is the system's, in the user's language.
    EXPECT_TRUE(Erreurs().starts_with(debut + installe_.string() + "' : ")) << Erreurs();
    EXPECT_EQ(Erreurs().find("introuvable"), std::string::npos) << Erreurs();
    EXPECT_FALSE(fs::exists(dossier_ / "trace"));
}

#endif

}  // namespace
}  // namespace kalvix
