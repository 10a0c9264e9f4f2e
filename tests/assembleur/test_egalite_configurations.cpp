// The firmware of many configurations, generated as the Generate command
// writes it, assembled by the built-in assembler and by gpasm: same image,
// same configuration word, same Kalvix.hex.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "ComparaisonGpasm.h"
#include "config/FichierConfiguration.h"
#include "generator/GenererFichiers.h"
#include "preview/FiltreMessage.h"
#include "support/Gpasm.h"
#include "support/TableConfigurations.h"
#include "tests/generator/LignesSource.h"

namespace kalvix {
namespace {

using test::MemeResultatQueGpasm;

class EgaliteGpasm : public ::testing::Test {
  protected:
    void SetUp() override {
        if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
    }
};

// The configurations the generator's own tests write and assemble.
std::vector<ParametresOsd> ConfigurationsDesTestsDuGenerateur() {
    std::vector<ParametresOsd> table;
    table.push_back({});
    table.push_back(test::ParametresEssai());
    {
        ParametresOsd p;
        p.posVert = 77;
        p.messages[2] = "MHz";
        table.push_back(p);
    }
    // Each numeric slot at its ends, and past them where the generator still writes it.
    const auto avec = [&](int32_t ParametresOsd::*champ, std::initializer_list<int32_t> valeurs) {
        for (int32_t v : valeurs) {
            ParametresOsd p;
            p.*champ = v;
            table.push_back(p);
        }
    };
    avec(&ParametresOsd::posVert, {12, 145, 1000});
    avec(&ParametresOsd::hauteur, {1, 10});
    avec(&ParametresOsd::posHor, {6, 36});
    avec(&ParametresOsd::vitesseDef, {6, 78, 100});
    for (const char* message : {"", "MHz", " A "}) {
        ParametresOsd p;
        p.messageDefilant = message;
        table.push_back(p);
    }
    {
        ParametresOsd p;
        p.messages = {"MHz", "", "ABCDEFGHIJKLMNO", "0123456789/", "a b", "\xE9T\xE9"};
        table.push_back(p);
    }
    {
        ParametresOsd petit;
        petit.posVert = 12, petit.posHor = 6, petit.hauteur = 1, petit.vitesseDef = 6;
        petit.messageDefilant = "";
        petit.messages = {"",    "MHz", "ABCDEFGHIJKLMNOP", "'*./", std::string("\r\n;\0%s", 5),
                          "\xE9"};
        table.push_back(petit);
        ParametresOsd grand;
        grand.posVert = 145, grand.posHor = 36, grand.hauteur = 10, grand.vitesseDef = 78;
        grand.messageDefilant.clear();
        // 167 characters: the last entry of Mess6 falls on 0x3FF.
        for (int i = 0; i < 167; ++i)
            grand.messageDefilant.push_back(static_cast<char>(i * 97 % 256));
        table.push_back(grand);
    }
    return table;
}

TEST_F(EgaliteGpasm, ConfigurationsOfTheGeneratorTests) {
    for (const ParametresOsd& p : ConfigurationsDesTestsDuGenerateur()) {
        EXPECT_TRUE(MemeResultatQueGpasm(GenererSource(p)))
            << "posVert " << p.posVert << ", message \"" << p.messageDefilant << "\"";
    }
}

TEST_F(EgaliteGpasm, ConfigurationFilesThatOpen) {
    const std::vector<test::CasConfiguration> table = test::TableConfigurations();
    std::size_t ouverts = 0;
    for (const test::CasConfiguration& cas : table) {
        ParametresOsd p;
        try {
            ChargerConfiguration(cas.octets, cas.nom + ".kalvix", p, 1920, 1080);
        } catch (const ErreurConfiguration&) {
            EXPECT_FALSE(cas.attendu.has_value()) << cas.nom;
            continue;
        }
        ++ouverts;
        EXPECT_TRUE(MemeResultatQueGpasm(GenererSource(p))) << cas.nom;
    }
    EXPECT_EQ(ouverts, static_cast<std::size_t>(std::count_if(
                           table.begin(), table.end(), [](const test::CasConfiguration& cas) {
                               return cas.attendu.has_value();
                           })));
}

// A random record: the sliders anywhere in their ranges, or (one time in
// eight) any 32-bit value, since the generator writes whatever the record
// holds; texts of random bytes over the whole Windows-1252 range, raw or as
// the window filters them, empty, full or in between, the short ones at
// times longer than their limit (the generator cuts them).
ParametresOsd ConfigurationAleatoire(std::mt19937& alea, int numero) {
    const auto dans = [&](int64_t min, int64_t max) {
        return std::uniform_int_distribution<int64_t>(min, max)(alea);
    };
    const auto entier = [&](Plage plage) -> int32_t {
        if (numero % 8 != 7) return static_cast<int32_t>(dans(plage.min, plage.max));
        switch (dans(0, 4)) {
            case 0:
                return INT32_MIN;
            case 1:
                return INT32_MAX;
            case 2:
                return static_cast<int32_t>(dans(-300, 300));
            default:
                return static_cast<int32_t>(dans(INT32_MIN, INT32_MAX));
        }
    };
    const auto texte = [&](std::size_t limite, std::size_t longueurMax) {
        std::size_t longueur = 0;
        switch (dans(0, 4)) {
            case 0:
                longueur = 0;
                break;
            case 1:
                longueur = limite;
                break;
            default:
                longueur = static_cast<std::size_t>(dans(1, static_cast<int64_t>(longueurMax)));
        }
        std::string octets;
        for (std::size_t i = 0; i < longueur; ++i)
            octets.push_back(static_cast<char>(dans(0, 255)));
        return numero % 2 == 0 ? octets : FiltrerMessage(octets);
    };
    ParametresOsd p;
    p.posVert = entier(kPlagePosVert);
    p.posHor = entier(kPlagePosHor);
    p.hauteur = entier(kPlageHauteur);
    p.vitesseDef = entier(kPlageVitesseDef);
    p.choixMessage = entier(kPlageChoixMessage);
    p.messageDefilant = texte(kLongueurMaxMessageDefilant, kLongueurMaxMessageDefilant);
    for (std::string& message : p.messages) message = texte(kLongueurMaxMessageCourt, 20);
    return p;
}

// 4 x 80 records from fixed seeds, in four tests that may run side by side.
class EgaliteAleatoire : public EgaliteGpasm, public ::testing::WithParamInterface<int> {};

TEST_P(EgaliteAleatoire, RandomConfigurations) {
    std::mt19937 alea(20240611u + static_cast<unsigned>(GetParam()));
    for (int i = 0; i < 80; ++i) {
        const ParametresOsd p = ConfigurationAleatoire(alea, i);
        ASSERT_TRUE(MemeResultatQueGpasm(GenererSource(p)))
            << "lot " << GetParam() << ", configuration " << i << " : posVert " << p.posVert
            << ", posHor " << p.posHor << ", hauteur " << p.hauteur << ", vitesse " << p.vitesseDef
            << ", message de " << p.messageDefilant.size() << " octets";
    }
}

INSTANTIATE_TEST_SUITE_P(Lots, EgaliteAleatoire, ::testing::Range(0, 4));

// Past 167 characters the scrolling message pushes Mess6 beyond the last
// word of the chip. gpasm writes it there all the same, with a warning; the
// built-in assembler refuses, naming the line of the first word that does
// not fit.
TEST_F(EgaliteGpasm, ScrollingMessageTooLongForTheChipIsRefusedAtItsLine) {
    for (std::size_t longueur : {168u, 200u}) {
        ParametresOsd p;
        p.messageDefilant = std::string(longueur, 'E');
        const std::string source = GenererSource(p);
        const test::AssemblageGpasm gpasm = test::AssemblerCommeLaChaineDirecte(source);
        ASSERT_TRUE(gpasm.reussi) << gpasm.messages;
        EXPECT_TRUE(gpasm.Mot(0x400).has_value());

        const ResultatAssembleur r = AssemblerPic(source);
        ASSERT_FALSE(r.reussi);
        const std::string attendu = "hors de la m\xE9moire programme du PIC16F84";
        EXPECT_NE(r.erreur.find("adresse 0x400 " + attendu), std::string::npos)
            << test::ErreurLisible(r);
        // The line of the RETLW that would go to 0x400, counted from DTexte at 0x301.
        const auto lignes = test::LignesSource(source);
        std::size_t ligne = 0;
        uint32_t adresse = 0;
        for (std::size_t i = 0; i < lignes.size() && ligne == 0; ++i) {
            if (lignes[i].starts_with("DTexte ")) adresse = 0x301;
            if (adresse == 0 || lignes[i].find("RETLW") == std::string_view::npos) continue;
            if (adresse++ == 0x400) ligne = i + 1;
        }
        EXPECT_EQ(r.erreur.substr(0, r.erreur.find(" : ")), "ligne " + std::to_string(ligne));
    }
}

}  // namespace
}  // namespace kalvix
