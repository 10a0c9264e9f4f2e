#pragma once
// Tests of the program's words in English: the fixture makes the program
// speak English and gives the next tests their French back; SansFrancais
// tells whether a text still holds a French word.

#include <gtest/gtest.h>

#include <algorithm>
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

// Plain ASCII, without the " : " of French typography and without the
// French words the program's messages are made of.
inline ::testing::AssertionResult SansFrancais(std::string_view texte) {
    if (std::any_of(texte.begin(), texte.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return ::testing::AssertionFailure() << "accented byte in \"" << texte << '"';
    std::string minuscules(texte);
    for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view mot :
         {" : ",   "ligne", "octet", "adresse", "conseil", "au plus", "au moins", "taille",
          " de ",  " du ",  " la ",  " le ",    " les ",   " des ",   " et ",     " est ",
          " pas ", " une ", "n'",    "l'",      "d'",      "(s)"}) {
        if (minuscules.find(mot) != std::string::npos)
            return ::testing::AssertionFailure()
                   << "French \"" << mot << "\" in \"" << texte << '"';
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kalvix::test
