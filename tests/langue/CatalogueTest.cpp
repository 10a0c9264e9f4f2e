// The table of the program's words: both languages for every message, with
// the same values in each, put in place as they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "langue/Catalogue.h"

namespace kalvix {
namespace {

std::vector<std::string> Valeurs(const std::string& texte) {
    std::vector<std::string> valeurs;
    const std::regex marque("\\{[0-9]+\\}");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), marque);
         it != std::sregex_iterator(); ++it)
        valeurs.push_back(it->str());
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs;
}

TEST(Catalogue, ChaqueMessageADeuxTextesAvecLesMemesValeurs) {
    ASSERT_FALSE(Catalogue().empty());
    for (const EntreeCatalogue& entree : Catalogue()) {
        const std::string francais = entree.francais;
        const std::string anglais = entree.anglais;
        const int rang = static_cast<int>(entree.message);
        EXPECT_FALSE(francais.empty()) << rang;
        EXPECT_FALSE(anglais.empty()) << rang;
        EXPECT_NE(francais, anglais) << rang;
        EXPECT_EQ(Valeurs(francais), Valeurs(anglais)) << rang << ": " << anglais;
        // Values numbered from {1} on, without a gap.
        std::vector<std::string> uniques = Valeurs(anglais);
        uniques.erase(std::unique(uniques.begin(), uniques.end()), uniques.end());
        for (std::size_t i = 0; i < uniques.size(); ++i)
            EXPECT_EQ(uniques[i], "{" + std::to_string(i + 1) + "}") << rang;
        // English in plain ASCII: the same bytes in Windows-1252 and UTF-8.
        EXPECT_TRUE(std::all_of(anglais.begin(), anglais.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << rang << ": " << anglais;
    }
}

TEST(Catalogue, LesValeursSeMettentEnPlaceTellesQuelles) {
    EXPECT_EQ(Texte(Langue::Francais, Message::DossierInutilisable, {"\xE9t\xE9", "introuvable"}),
              "Dossier '\xE9t\xE9' : introuvable");
    EXPECT_EQ(Texte(Langue::Anglais, Message::DossierInutilisable, {"a", "not found"}),
              "Folder 'a': not found");
    // A value that looks like a mark is not read again.
    EXPECT_EQ(Texte(Langue::Anglais, Message::DossierInutilisable, {"{2}", "x"}),
              "Folder '{2}': x");
    EXPECT_EQ(Texte(Langue::Francais, Message::OptionInconnue, {"--{1}"}),
              "option inconnue : --{1}");
}

TEST(Catalogue, LaLangueDuProgrammeChoisitLeTexte) {
    ChoisirLangueProgramme(Langue::Anglais);
    EXPECT_EQ(Texte(Message::UneSeuleCommande), "only one command at a time");
    ChoisirLangueProgramme(Langue::Francais);
    EXPECT_EQ(Texte(Message::UneSeuleCommande), "une seule commande \xE0 la fois");
}

}  // namespace
}  // namespace kalvix
