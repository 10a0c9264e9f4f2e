// The real program and the signals that end a session: the window saves its
// settings and ends; the command line stops asm.bat and all it started
// before it ends; a start removes the private folders of dead processes.
// The window is started as a user starts it, through bin/kalvix, which
// becomes the window program: the signals sent to it reach the window.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/FichierConfiguration.h"
#include "support/DossierTemporaire.h"
#include "support/ProgrammeReel.h"
#include "support/TableConfigurations.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

#ifdef KALVIX_PROGRAMME

using test::AttendreQue;
using test::FinProgramme;

pid_t LirePid(const fs::path& fichier) {
    std::ifstream flux(fichier);
    pid_t pid = 0;
    return flux >> pid ? pid : 0;
}

// The command line of a running process, its arguments one per line.
std::string LigneDeCommande(pid_t pid) {
    std::string octets = test::LireFichier("/proc/" + std::to_string(pid) + "/cmdline");
    for (char& c : octets)
        if (c == '\0') c = '\n';
    return octets;
}

#ifdef KALVIX_PROGRAMME_FENETRE
TEST(SignauxProgramme, LaFenetreEnregistreSesParametresPuisSeTermine) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        DossierTemporaire dossier;
        // Left by a Kalvix killed outright (no process has this pid).
        const fs::path abandonne = dossier / "tmp" / "kalvix-direct-4194304-abcdef";
        fs::create_directories(abandonne);
        test::EcrireFichier(abandonne / "Kalvix.ASM", "x");
        const pid_t kalvix = test::DemarrerProgramme(KALVIX_PROGRAMME, dossier, {});
        ASSERT_GT(kalvix, 0);
        // The folder goes once the program listens for stop signals.
        ASSERT_TRUE(AttendreQue([&] { return !fs::exists(abandonne); }));
        // bin/kalvix became the window program, in the same process, with
        // its own argv[0], and Qt came with it.
        const std::string processus = "/proc/" + std::to_string(kalvix);
        EXPECT_EQ(fs::read_symlink(processus + "/exe"), fs::canonical(KALVIX_PROGRAMME_FENETRE));
        EXPECT_EQ(LigneDeCommande(kalvix), std::string(KALVIX_PROGRAMME) + "\n");
        EXPECT_NE(test::FichiersProjetes(kalvix).find("/libQt6Widgets.so"), std::string::npos);
        kill(kalvix, signal);
        EXPECT_EQ(FinProgramme(kalvix), 0) << test::LireFichier(dossier / "erreurs");
        const fs::path valeurs = dossier / "config" / "Tevrane" / "Kalvix" / "valeurs.txt";
        ASSERT_TRUE(fs::is_regular_file(valeurs));
        EXPECT_NE(test::LireFichier(valeurs).find("\"Message_defilant\"="), std::string::npos);
    }
}

// A box of the start waits for the user: a stop signal ends the program all
// the same, saving as at any other moment. The signal may come before the box
// opens or while it is open (tests/bureau/signal_boite_demarrage.sh waits for
// it on a real display); either way, no box waits for an answer.
TEST(SignauxProgramme, UnSignalPendantUneBoiteDuDemarrageTermineLeProgramme) {
    const struct {
        const char* nom;
        bool endommage;  // damaged settings, else a file given that cannot be read
    } boites[] = {{"fichier illisible", false}, {"reglages endommages", true}};
    for (const auto& boite : boites) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(std::string(boite.nom) + " " + std::to_string(signal));
            DossierTemporaire dossier;
            const fs::path abandonne = dossier / "tmp" / "kalvix-direct-4194304-abcdef";
            fs::create_directories(abandonne);
            const fs::path cle = dossier / "config" / "Tevrane" / "Kalvix";
            const std::string endommage =
                "KALVIX-MAGASIN 1\n\"Position_verticale\"=entier:40\nabime\n";
            std::vector<std::string> arguments;
            if (boite.endommage) {
                fs::create_directories(cle);
                test::EcrireFichier(cle / "valeurs.txt", endommage);
            } else {
                test::EcrireFichier(dossier / "abime.kalvix",
                                    "KALVIX-MAGASIN 1\n\"Message_1\"=\"A\n");
                arguments = {"abime.kalvix"};
            }
            const pid_t kalvix = test::DemarrerProgramme(KALVIX_PROGRAMME, dossier, arguments);
            ASSERT_GT(kalvix, 0);
            ASSERT_TRUE(AttendreQue([&] { return !fs::exists(abandonne); }));
            kill(kalvix, signal);
            EXPECT_EQ(FinProgramme(kalvix), 0) << test::LireFichier(dossier / "erreurs");
            const std::string valeurs = test::LireFichier(cle / "valeurs.txt");
            EXPECT_NE(valeurs.find("\"Message_defilant\"="), std::string::npos) << valeurs;
            if (boite.endommage) {
                // Kept aside whole, its readable value saved again.
                EXPECT_EQ(test::LireFichier(cle / "valeurs.txt.endommage"), endommage);
                EXPECT_NE(valeurs.find("\"Position_verticale\"=entier:40\n"), std::string::npos);
            }
        }
    }
}

#endif

TEST(SignauxProgramme, LaLigneDeCommandeArreteAsmBatEtToutCeQuIlALance) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        DossierTemporaire dossier;
        test::EcrireFichier(dossier / "club.kalvix", OctetsConfiguration(test::ParametresEssai()));
        test::EcrireFichier(dossier / "asm.bat",
                            "cp Kalvix.ASM Kalvix.HEX\nsleep 300 &\necho $! > petit.pid\nwait\n");
        const pid_t kalvix =
            test::DemarrerProgramme(KALVIX_PROGRAMME, dossier, {"--generer", "club.kalvix"});
        ASSERT_GT(kalvix, 0);
        ASSERT_TRUE(AttendreQue([&] { return LirePid(dossier / "petit.pid") > 0; }));
        const pid_t petit = LirePid(dossier / "petit.pid");
        kill(kalvix, signal);
        EXPECT_EQ(FinProgramme(kalvix), 1);
        waitpid(petit, nullptr, WNOHANG);  // a zombie that came back to us
        EXPECT_NE(kill(petit, 0), 0) << "asm.bat's child outlived Kalvix";
        const std::string erreurs = test::LireFichier(dossier / "erreurs");
        EXPECT_NE(erreurs.find("asm.bat a \xC3\xA9t\xC3\xA9 arr\xC3\xAAt\xC3\xA9"),
                  std::string::npos)
            << erreurs;
        EXPECT_TRUE(test::LireFichier(dossier / "sortie").empty());  // no success message
    }
}

#endif

}  // namespace
}  // namespace kalvix
