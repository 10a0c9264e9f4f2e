#pragma once
// Test helper: a message box that shows nothing and remembers every call,
// in order, so that a test can check the text, the caption and the icon.
//
//   kalvix::test::BoiteMessageEnregistree boites;
//   ... code under test ...
//   ASSERT_EQ(boites.appels.size(), 1u);
//   EXPECT_EQ(boites.appels[0].icone, kalvix::IconeBoite::Information);

#include <string>
#include <string_view>
#include <vector>

#include "generator/Plateforme.h"

namespace kalvix::test {

class BoiteMessageEnregistree : public BoiteMessage {
  public:
    struct Appel {
        std::string texte;
        std::string legende;
        IconeBoite icone;
    };

    void Afficher(std::string_view texte, std::string_view legende, IconeBoite icone) override {
        appels.push_back({std::string(texte), std::string(legende), icone});
    }

    std::vector<Appel> appels;
};

}  // namespace kalvix::test
