// Which language the environment asks for.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "langue/Langue.h"

namespace kalvix {
namespace {

struct Cas {
    // A variable left out of this map reads as not set; one present with an empty value is a
    // different input.
    std::map<std::string, std::string> environnement;
    Langue attendue;
};

TEST(Langue, LaPremiereVariableDonneeDecideEtLeFrancaisResteLeDefaut) {
    // For a list such as "de:fr" the first entry decides alone: German gives English, even though
    // French comes next. C and POSIX name no language and leave the French default, while "french"
    // is not taken for the code "fr".
    const Cas cas[] = {
        {{}, Langue::Francais},
        {{{"LANG", "C"}}, Langue::Francais},
        {{{"LANG", "POSIX"}}, Langue::Francais},
        {{{"LANG", "C.UTF-8"}}, Langue::Francais},
        {{{"LANG", "fr_FR.UTF-8"}}, Langue::Francais},
        {{{"LANG", "fr_BE@euro"}}, Langue::Francais},
        {{{"LANG", "en_GB.UTF-8"}}, Langue::Anglais},
        {{{"LANG", "de_DE.UTF-8"}}, Langue::Anglais},
        {{{"LANG", "french"}}, Langue::Anglais},
        // The order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, Langue::Anglais},
        {{{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Langue::Francais},
        {{{"LANGUAGE", "de:fr"}, {"LC_ALL", "fr_FR.UTF-8"}}, Langue::Anglais},
        {{{"LANGUAGE", "fr:en"}, {"LANG", "en_GB.UTF-8"}}, Langue::Francais},
        // Set but empty counts as not set.
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, Langue::Anglais},
        {{{"LANGUAGE", ":"}, {"LANG", "en_GB.UTF-8"}}, Langue::Anglais},
    };
    for (const Cas& c : cas) {
        // The lookup is passed in, so the cases do not depend on the real environment. A missing
        // name gives nullptr, as getenv does, and the returned pointer stays valid because the map
        // outlives the call.
        const Langue langue = LangueDepuisEnvironnement([&](const char* nom) -> const char* {
            const auto trouve = c.environnement.find(nom);
            return trouve == c.environnement.end() ? nullptr : trouve->second.c_str();
        });
        std::string description;
        for (const auto& [nom, valeur] : c.environnement) {
            description += nom + "=" + valeur + " ";
        }
        EXPECT_EQ(langue, c.attendue) << description;
    }
}

TEST(Langue, LOptionNeConnaitQueFrEtEn) {
    EXPECT_EQ(LangueDepuisNom("fr"), Langue::Francais);
    EXPECT_EQ(LangueDepuisNom("en"), Langue::Anglais);
    // The match is exact: upper case, a whole word, a territory suffix or an empty name gives no
    // value, not a default language.
    for (const char* nom : {"", "FR", "english", "de", "en_GB"}) {
        EXPECT_FALSE(LangueDepuisNom(nom).has_value()) << nom;
    }
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(NomLangue(Langue::Anglais), "en");
    EXPECT_STREQ(NomLangue(Langue::Francais), "fr");
}

}  // namespace
}  // namespace kalvix
