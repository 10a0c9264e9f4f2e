// bin/kalvix: the command line, on the core alone. It runs --generer,
// --source, --aide and --version itself and, when a window is wanted, becomes
// the window program (libexec/kalvix/kalvix-fenetre), so that only the window
// pays for loading Qt.

#include <csignal>
#include <iostream>

#include "cli/LigneCommande.h"
#include "cli/ProgrammeFenetre.h"

int main(int argc, char** argv) {
    // A file-size limit makes a write fail (EFBIG) rather than end the
    // program: --generer then says Kalvix.ASM could not be written.
    std::signal(SIGXFSZ, SIG_IGN);
    const kalvix::IssueLigneCommande ligneCommande =
        kalvix::TraiterLigneCommande(argc, argv, std::cout, std::cerr);
    if (!ligneCommande.ouvrirFenetre) return ligneCommande.statut;
    return kalvix::LancerFenetre(argv, std::cerr);
}
