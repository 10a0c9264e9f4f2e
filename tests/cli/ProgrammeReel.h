#pragma once
// What a command of the command line gave back, and the real program,
// bin/kalvix, run as a user runs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "processus/ExecuteurPosix.h"
#include "support/DossierTemporaire.h"

namespace kalvix::test {

struct Issue {
    int statut;
    std::string sortie;
    std::string erreurs;
};

#ifdef KALVIX_PROGRAMME
// The real program, bin/kalvix, with no display of any kind and its own
// settings folder:
// runs `arguments` in `dossier`, standard output and error kept apart.
// `environnement`: NAME=VALUE pairs added for this run. The language is
// the C locale's (French) unless they say otherwise.
// `sortie`: where standard output goes, as a shell redirection.
inline Issue LancerProgramme(const DossierTemporaire& dossier, std::vector<std::string> arguments,
                             const std::vector<std::string>& environnement = {},
                             const std::string& sortie = ">\"$d/sortie\"") {
    std::filesystem::create_directories(dossier / "config");
    std::filesystem::remove(dossier / "sortie");
    std::vector<std::string> commande = {
        "/bin/sh", "-c",
        "d=$1; shift; exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u KALVIX_WORKDIR "
        "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "
        "XDG_CONFIG_HOME=\"$d/config\" HOME=\"$d/config\" \"$@\" " +
            sortie + " 2>\"$d/erreurs\"",
        "sh", dossier.Chemin().string()};
    commande.insert(commande.end(), environnement.begin(), environnement.end());
    commande.push_back(KALVIX_PROGRAMME);
    commande.insert(commande.end(), arguments.begin(), arguments.end());
    OptionsExecution options;
    options.dossier = dossier.Chemin();
    options.heriterEntree = false;
    const ResultatExecution resultat = Executer(commande, options);
    EXPECT_TRUE(resultat.demarre);
    return {resultat.statut,
            std::filesystem::exists(dossier / "sortie") ? LireFichier(dossier / "sortie") : "",
            LireFichier(dossier / "erreurs")};
}

#endif

}  // namespace kalvix::test
