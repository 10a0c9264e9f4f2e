#pragma once
// Test helper for the English messages: the program speaks English for the
// length of a test and French again after it, and a check that a message
// holds no French word or accented byte.
//
//   class MonTest : public kalvix::test::EnAnglais {};
//   EXPECT_TRUE(kalvix::test::SansFrancais(erreur.what()));

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "langue/Langue.h"

namespace kalvix::test {

class EnAnglais : public ::testing::Test {
  protected:
    void SetUp() override { ChoisirLangueProgramme(Langue::Anglais); }
    void TearDown() override { ChoisirLangueProgramme(Langue::Francais); }
};

// No byte past ASCII (French accents in Windows-1252), no blank before a
// colon, none of the words (in any case) the French messages are made of. What stands
// between quotes (a file, a value's name, a line expected) is data, not the
// program's words, and is left out.
inline ::testing::AssertionResult SansFrancais(std::string_view texte) {
    for (const char c : texte)
        if (static_cast<unsigned char>(c) >= 0x80)
            return ::testing::AssertionFailure() << "accented byte in: " << texte;
    std::string mots;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\'' || texte[i] == '"') {
            const std::size_t fin = texte.find(texte[i], i + 1);
            if (fin != std::string_view::npos) {
                i = fin;
                mots += "''";
                continue;
            }
        }
        mots += texte[i];
    }
    for (char& c : mots) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kMotsFrancais[] = {
        " : ",     " ; ",    "ligne",   "valeur",  "fichier",   "dossier",  "impossible",
        "attendu", "police", "trop",    "aucun",   "illisible", "entier ",  "absente",
        "inconnu", "octet",  "adresse", "conseil", "au plus",   "au moins", "taille",
        " de ",    " du ",   " la ",    " le ",    " les ",     " des ",    " et ",
        " ou ",    " est ",  " pas ",   " une ",   "(s)"};
    for (const std::string_view mot : kMotsFrancais)
        if (mots.find(mot) != std::string::npos)
            return ::testing::AssertionFailure() << "'" << mot << "' in: " << texte;
    return ::testing::AssertionSuccess();
}

}  // namespace kalvix::test
