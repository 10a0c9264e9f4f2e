// The options the command line's --aide lists are all in the manual page and
// in the help file, so that the three cannot drift apart.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "cli/LigneCommande.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Options(const std::string& texte) {
    std::set<std::string> options;
    const std::regex option("--[a-z][a-z-]*[a-z]");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

// The man page writes a dash as "\-".
std::string SansEchappements(std::string texte) {
    for (std::size_t place = 0; (place = texte.find("\\-", place)) != std::string::npos;)
        texte.erase(place, 1);
    return texte;
}

TEST(Documentation, ChaqueOptionDeLAideEstDansLeManuelEtDansLAide) {
    const std::set<std::string> options = Options(Aide());
    // Those the program knows today, at least: a change of --aide's layout
    // must not make this test pass empty.
    for (const char* connue :
         {"--generer", "--dossier", "--source", "--hex", "--depuis-menu", "--aide", "--version"})
        EXPECT_TRUE(options.count(connue)) << connue;

    const fs::path source(KALVIX_SOURCE_DIR);
    const std::string manuel =
        SansEchappements(test::LireFichier(source / "packaging" / "kalvix.1"));
    const std::string aide = test::LireFichier(source / "assets" / "kalvix.hlp");
    const std::set<std::string> dansManuel = Options(manuel);
    const std::set<std::string> dansAide = Options(aide);
    for (const std::string& option : options) {
        EXPECT_TRUE(dansManuel.count(option)) << option << " manque dans packaging/kalvix.1";
        EXPECT_TRUE(dansAide.count(option)) << option << " manque dans assets/kalvix.hlp";
    }
    // What the manual names besides the options.
    for (const char* mot : {"KALVIX_WORKDIR", "XDG_CONFIG_HOME", "TMPDIR", "KALVIX_ASSEMBLEUR",
                            "CODE DE RETOUR", "EXEMPLES", ".kalvix"})
        EXPECT_NE(manuel.find(mot), std::string::npos) << mot;
}

}  // namespace
}  // namespace kalvix
