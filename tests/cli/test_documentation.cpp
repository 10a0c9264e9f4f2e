// The options the command line's --aide lists are all in the manual pages and
// in the help files of both languages, so that none of them can drift apart,
// and the English help has the same sections as the French one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/LigneCommande.h"
#include "support/DossierTemporaire.h"

namespace kalvix {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Trouves(const std::string& texte, const std::regex& motif, int groupe = 0) {
    std::set<std::string> trouves;
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), motif);
         it != std::sregex_iterator(); ++it)
        trouves.insert(it->str(groupe));
    return trouves;
}

std::set<std::string> Options(const std::string& texte) {
    return Trouves(texte, std::regex("--[a-z][a-z-]*[a-z]"));
}

// The man page writes a dash as "\-".
std::string SansEchappements(std::string texte) {
    for (std::size_t place = 0; (place = texte.find("\\-", place)) != std::string::npos;)
        texte.erase(place, 1);
    return texte;
}

struct Document {
    const char* chemin;  // in the repository
    bool manuel;
    std::vector<const char*> mots;  // what it must name besides the options
};

const fs::path kSource(KALVIX_SOURCE_DIR);

std::string Lire(const Document& document) {
    const std::string texte = test::LireFichier(kSource / document.chemin);
    return document.manuel ? SansEchappements(texte) : texte;
}

TEST(Documentation, ChaqueOptionDeLAideEstDansLeManuelEtDansLAide) {
    std::set<std::string> options = Options(Aide());
    // Those the program knows today, at least: a change of --aide's layout
    // must not make this test pass empty.
    for (const char* connue :
         {"--generer", "--dossier", "--source", "--hex", "--depuis-menu", "--aide", "--version"})
        EXPECT_TRUE(options.count(connue)) << connue;
    // The language and the English names of the options, which every page
    // documents whether --aide lists them or not.
    options.insert({"--langue", "--generate", "--folder", "--help"});

    const std::vector<const char*> environnement = {
        "KALVIX_WORKDIR", "XDG_CONFIG_HOME", "TMPDIR",      "KALVIX_ASSEMBLEUR",
        "LANGUAGE",       "LC_ALL",          "LC_MESSAGES", "LANG"};
    std::vector<const char*> manuelFrancais = {"CODE DE RETOUR", "EXEMPLES", "LICENCE", ".kalvix",
                                               "en/kalvix.hlp"};
    std::vector<const char*> manuelAnglais = {"EXIT STATUS", "EXAMPLES", "LICENCE", ".kalvix",
                                              "en/kalvix.hlp"};
    manuelFrancais.insert(manuelFrancais.end(), environnement.begin(), environnement.end());
    manuelAnglais.insert(manuelAnglais.end(), environnement.begin(), environnement.end());
    const std::vector<Document> documents = {
        {"packaging/man/fr/kalvix.1", true, manuelFrancais},
        {"packaging/man/en/kalvix.1", true, manuelAnglais},
        {"assets/kalvix.hlp", false, {"lang=\"fr\"", "LANGUAGE"}},
        {"assets/en/kalvix.hlp", false, {"lang=\"en\"", "LANGUAGE"}},
    };
    for (const Document& document : documents) {
        const std::string texte = Lire(document);
        const std::set<std::string> dedans = Options(texte);
        for (const std::string& option : options)
            EXPECT_TRUE(dedans.count(option)) << option << " manque dans " << document.chemin;
        for (const char* mot : document.mots)
            EXPECT_NE(texte.find(mot), std::string::npos)
                << mot << " manque dans " << document.chemin;
    }
}

TEST(Documentation, LAideAnglaiseALesMemesSectionsQueLaFrancaise) {
    const std::string francaise = test::LireFichier(kSource / "assets" / "kalvix.hlp");
    const std::string anglaise = test::LireFichier(kSource / "assets" / "en" / "kalvix.hlp");
    const std::regex ancre("id=\"([^\"]+)\"");
    const std::regex lien("href=\"#([^\"]+)\"");
    const std::set<std::string> ancres = Trouves(francaise, ancre, 1);
    ASSERT_GE(ancres.size(), 15u);  // the French file read, with its sections
    EXPECT_EQ(Trouves(anglaise, ancre, 1), ancres);
    EXPECT_EQ(Trouves(anglaise, lien, 1), Trouves(francaise, lien, 1));
    // Every link leads somewhere in its own file.
    for (const std::string& cible : Trouves(anglaise, lien, 1))
        EXPECT_TRUE(ancres.count(cible)) << cible;
}

// The window's labels whose English differs from the French, from the
// translation file: French source and English text, without the "&" of the
// accelerators, the blanks around them or a final colon. Only one-line texts
// without a placeholder: those are what a page quotes.
std::vector<std::pair<std::string, std::string>> LibellesTraduits() {
    const std::string ts = test::LireFichier(kSource / "ui/traductions/kalvix_en.ts");
    const auto nettoye = [](std::string texte) {
        const std::pair<const char*, const char*> entites[] = {
            {"&amp;", "&"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}};
        for (const auto& [entite, caractere] : entites)
            for (std::size_t place = 0; (place = texte.find(entite, place)) != std::string::npos;)
                texte.replace(place, std::string(entite).size(), caractere);
        std::erase(texte, '&');
        const auto blanc = [](char c) { return c == ' ' || c == ':'; };
        while (!texte.empty() && blanc(texte.back())) texte.pop_back();
        while (!texte.empty() && blanc(texte.front())) texte.erase(0, 1);
        return texte;
    };
    std::vector<std::pair<std::string, std::string>> libelles;
    const std::regex message("<source>([^<]*)</source>\\s*<translation>([^<]*)</translation>");
    for (auto it = std::sregex_iterator(ts.begin(), ts.end(), message);
         it != std::sregex_iterator(); ++it) {
        const std::string francais = nettoye((*it)[1].str());
        const std::string anglais = nettoye((*it)[2].str());
        if (francais != anglais && francais.size() >= 6 &&
            francais.find_first_of("%\n") == std::string::npos)
            libelles.emplace_back(francais, anglais);
    }
    return libelles;
}

// The English help and manual page name what the English window shows: a
// French label there, left from before the window spoke English, would send
// the reader looking for a button that is not on the screen.
TEST(Documentation, LesPagesAnglaisesNommentLaFenetreEnAnglais) {
    const auto libelles = LibellesTraduits();
    // The translation file read, with the labels the pages quote.
    const std::pair<std::string, std::string> connus[] = {
        {"Générer les fichiers ASM et HEX", "Generate the ASM and HEX files"},
        {"Enregistrer la configuration sous...", "Save the configuration as..."},
        {"Fermer après un succès", "Close on success"}};
    for (const auto& connu : connus)
        EXPECT_NE(std::find(libelles.begin(), libelles.end(), connu), libelles.end())
            << connu.first;

    for (const char* chemin : {"assets/en/kalvix.hlp", "packaging/man/en/kalvix.1"}) {
        const std::string texte = test::LireFichier(kSource / chemin);
        for (const auto& [francais, anglais] : libelles)
            EXPECT_EQ(texte.find(francais), std::string::npos)
                << chemin << " names \"" << francais << "\" (in English: \"" << anglais << "\")";
    }
}

// The desktop entry, the AppStream description and the file type: every
// text a desktop shows has its English and its French, one for one.
TEST(Documentation, LeBureauParleLesDeuxLangues) {
    const std::string entree =
        test::LireFichier(kSource / "packaging/org.example.Kalvix.desktop.in");
    for (const char* cle : {"Name", "GenericName", "Comment", "Keywords"}) {
        const std::smatch anglais = [&] {
            std::smatch m;
            std::regex_search(entree, m, std::regex("\n" + std::string(cle) + "=([^\n]+)"));
            return m;
        }();
        std::smatch francais;
        ASSERT_FALSE(anglais.empty()) << cle;
        ASSERT_TRUE(std::regex_search(entree, francais,
                                      std::regex("\n" + std::string(cle) + "\\[fr\\]=([^\n]+)")))
            << cle;
        if (std::string(cle) == "Keywords") {
            const auto compte = [](const std::string& liste) {
                return std::count(liste.begin(), liste.end(), ';');
            };
            EXPECT_EQ(compte(anglais.str(1)), compte(francais.str(1)));
        }
    }

    // Each English paragraph of the description followed by its French.
    const std::string description =
        test::LireFichier(kSource / "packaging/org.example.Kalvix.metainfo.xml");
    const std::regex balise("<(summary|p)( xml:lang=\"fr\")?>");
    std::vector<std::string> suite;
    for (auto it = std::sregex_iterator(description.begin(), description.end(), balise);
         it != std::sregex_iterator(); ++it)
        suite.push_back((*it)[1].str() + ((*it)[2].matched ? " fr" : " en"));
    ASSERT_GE(suite.size(), 4u);
    ASSERT_EQ(suite.size() % 2, 0u);
    for (std::size_t i = 0; i < suite.size(); i += 2) {
        EXPECT_TRUE(suite[i].ends_with(" en")) << i << " " << suite[i];
        EXPECT_EQ(suite[i + 1], suite[i].substr(0, suite[i].size() - 3) + " fr") << i;
    }
    for (const char* langue : {"<lang>en</lang>", "<lang>fr</lang>"})
        EXPECT_NE(description.find(langue), std::string::npos) << langue;

    const std::string type = test::LireFichier(kSource / "packaging/org.example.Kalvix.mime.xml");
    EXPECT_NE(type.find("<comment>"), std::string::npos);
    EXPECT_NE(type.find("<comment xml:lang=\"fr\">"), std::string::npos);
}

}  // namespace
}  // namespace kalvix
