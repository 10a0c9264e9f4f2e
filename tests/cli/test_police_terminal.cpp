// The real program, bin/kalvix, writing to a real terminal (a pseudo-terminal)
// the error of a configuration whose font value holds terminal commands: a
// title change (ESC ] 2 ; ... BEL) and a reset (ESC c). The terminal gets
// them escaped, never as they are.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

#ifdef KALVIX_PROGRAMME

struct SurTerminal {
    int statut = -1;
    std::string ecran;  // every byte the program wrote to the terminal
};

// Runs bin/kalvix with `arguments` in `dossier`, its standard input, output
// and error on one pseudo-terminal, and reads that terminal to the end.
SurTerminal LancerSurTerminal(const test::DossierTemporaire& dossier,
                              const std::vector<std::string>& arguments) {
    std::vector<std::string> tout = {KALVIX_PROGRAMME};
    tout.insert(tout.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : tout) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string config = (dossier / "config").string();

    SurTerminal resultat;
    int maitre = -1;
    const pid_t pid = forkpty(&maitre, nullptr, nullptr, nullptr);
    if (pid < 0) {
        ADD_FAILURE() << "forkpty: " << errno;
        return resultat;
    }
    if (pid == 0) {
        if (chdir(dossier.Chemin().c_str()) != 0) _exit(126);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        setenv("TERM", "xterm", 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("HOME", config.c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The terminal reads as ended (EIO) once the program and its children
    // have closed it; a minute at most.
    for (;;) {
        pollfd attente{maitre, POLLIN, 0};
        if (poll(&attente, 1, 60000) <= 0) break;
        char tampon[4096];
        const ssize_t lus = read(maitre, tampon, sizeof tampon);
        if (lus <= 0) break;
        resultat.ecran.append(tampon, static_cast<std::size_t>(lus));
    }
    close(maitre);
    int etat = 0;
    if (waitpid(pid, &etat, 0) == pid && WIFEXITED(etat)) resultat.statut = WEXITSTATUS(etat);
    return resultat;
}

TEST(PoliceSurTerminal, LesCommandesDuTerminalDansUneValeurSontEchappees) {
    test::DossierTemporaire dossier;
    std::filesystem::create_directories(dossier / "config");
    struct Cas {
        const char* nom;
        std::string valeur;  // as the values file writes it
        std::string attendu;
    } const cas[] = {
        {"titre.kalvix", "\\x1B]2;Pira\\x07:00", "version inconnue (\\x1B]2;Pira\\x07)"},
        {"remise.kalvix", "1:" + std::string(14, '0') + "\\x1Bc" + std::string(572, '0'),
         "'\\x1Bc' n'est pas une rang"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::EcrireFichier(dossier / c.nom,
                            "KALVIX-MAGASIN 1\n\"Hauteur_lettres\"=entier:3\n"
                            "\"Police\"=\"" +
                                c.valeur + "\"\n");
        const SurTerminal sortie = LancerSurTerminal(dossier, {"--source", c.nom});
        EXPECT_EQ(sortie.statut, 2) << sortie.ecran;
        EXPECT_NE(sortie.ecran.find(c.attendu), std::string::npos) << sortie.ecran;
        EXPECT_EQ(sortie.ecran.find('\x1B'), std::string::npos) << sortie.ecran;
        EXPECT_EQ(sortie.ecran.find('\x07'), std::string::npos) << sortie.ecran;
    }
}

#endif

}  // namespace
}  // namespace kalvix
