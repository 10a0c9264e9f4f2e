/*
 * Converts Windows-1252 texts to UTF-8 as they are written, and turns a message box into its
 * caption and text on one of two streams.
 */
#include "cli/TexteTerminal.h"

#include "config/Windows1252.h"

namespace kalvix {

namespace {

std::string_view SansBlancs(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    // An empty or all-blank text stops here, which keeps npos out of the length computed below.
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

}  // namespace

void EcrireTexte(std::ostream& flux, std::string_view texte) {
    flux << Utf8DepuisWindows1252(texte);
}

void BoiteMessageTerminal::Afficher(std::string_view texte, std::string_view legende,
                                    IconeBoite icone) {
    std::ostream& flux = icone == IconeBoite::Information ? sortie_ : erreurs_;
    const std::string_view titre = SansBlancs(legende);
    std::string ligne(titre);
    if (!titre.empty()) ligne += ' ';
    ligne += texte;
    EcrireTexte(flux, ligne);
    flux << '\n';
    flux.flush();
}

}  // namespace kalvix
