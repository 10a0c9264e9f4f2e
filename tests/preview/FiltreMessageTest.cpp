#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/FiltreMessage.h"

namespace kalvix {
namespace {

struct CasFiltre {
    std::string entree;  // Windows-1252 bytes
    std::string sortie;
};

TEST(FiltrerMessage, ExemplesTypes) {
    const std::vector<CasFiltre> cas = {
        {"Bonjour \xE0 tous", "BONJOUR A TOUS"},
        {"10 mhz", "10 MHz"},
        {"ZZ", "ZZ"},
        {"zz", "zz"},
        {"No\xEBl", "NOEL"},
        {"ao\xFBt", "AO T"},  // û has no plain image
        {"\xE7"
         "a",
         " A"},         // ç neither
        {"\xC9", " "},  // capital accented letters are not folded
        {"1,5 V - 3", "1 5 V   3"},
        {"\xB5s", "US"},
        {"a\tb\r\nc", "A B  C"},
        {"\xE2\xE4\xE8\xEA\xEE\xEF\xF4\xF6\xF9\xFC\xFF", "AAEEIIOOUUY"},
        {"'*/.0123456789", "'*/.0123456789"},
        {"\"!?:;-_()[]", "           "},
        {std::string("a\0b", 3), "A B"},
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(FiltrerMessage(c.entree), c.sortie) << c.entree;
}

// What the status bar names: the characters blanked, not the blanks
// themselves nor the ones folded to a letter.
TEST(PositionsEffacees, LesCaracteresSansGlypheDevenusBlancs) {
    const struct {
        std::string entree;
        std::vector<std::size_t> positions;
    } cas[] = {
        {"ANTENNE 2", {}},      {"\xE9t\xE9 10 mhz", {}},      {"gar\xE7on", {3}},
        {"A-B: C!", {1, 3, 6}}, {std::string("a\0b", 3), {1}}, {"", {}},
    };
    for (const auto& c : cas) EXPECT_EQ(PositionsEffacees(c.entree), c.positions) << c.entree;
}

// The image of each code is one of the 42 displayable characters, and that
// character is its own image: filtering keeps lengths and is idempotent.
TEST(FiltrerMessage, TousLesOctetsDonnentUnCaractereAffichable) {
    const std::string affichables = "ABCDEFGHIJKLMNOPQRSTUVWXYzZ'*/.0123456789 ";
    ASSERT_EQ(affichables.size(), 42u);
    std::string tous;
    for (int c = 0; c < 256; ++c) tous.push_back(static_cast<char>(c));

    const std::string filtre = FiltrerMessage(tous);
    ASSERT_EQ(filtre.size(), 256u);
    EXPECT_EQ(FiltrerMessage(filtre), filtre);
    for (int c = 0; c < 256; ++c) {
        const char image = FiltrerCaractere(static_cast<char>(c));
        EXPECT_EQ(filtre[static_cast<std::size_t>(c)], image);
        EXPECT_NE(affichables.find(image), std::string::npos) << "code " << c;
    }
    for (char c : affichables) EXPECT_EQ(FiltrerCaractere(c), c);
    // Exactly the table's rows keep a non-blank image.
    int nonBlancs = 0;
    for (char c : filtre) nonBlancs += c != ' ';
    EXPECT_EQ(nonBlancs,
              26 + 26 + 4 + 10 + 3 + 4 + 2 + 2 + 2 + 1 + 1);  // A-Z, a-z, ' * / ., digits, accents
}

// An edit box that, like the real ones, fires its change notification again
// synchronously when the program writes its text.
class BoiteFactice : public ZoneEdition {
  public:
    std::string texte;
    int debut = 0;
    int longueur = 0;
    int ecritures = 0;
    std::function<void(BoiteFactice*)> notifier;

    std::string Texte() const override { return texte; }
    void EcrireTexte(const std::string& t) override {
        texte = t;
        debut = 0;
        longueur = 0;
        ++ecritures;
        if (notifier) notifier(this);
    }
    int DebutSelection() const override { return debut; }
    void FixerDebutSelection(int d) override { debut = d; }
    void FixerLongueurSelection(int l) override { longueur = l; }
};

class EditMessageChangeTest : public ::testing::Test {
  protected:
    std::array<BoiteFactice, 7> boitesFactices;
    std::array<ZoneEdition*, 7> boites{};
    int choix = 7;
    int redessins = 0;

    void SetUp() override {
        for (std::size_t i = 0; i < boites.size(); ++i) {
            boites[i] = &boitesFactices[i];
            boitesFactices[i].notifier = [this](BoiteFactice* b) { Changer(b); };
        }
    }
    void Changer(ZoneEdition* sender) {
        EditMessageChange(sender, boites, choix, [this] { ++redessins; });
    }
    // What the user's typing does: new text, caret after the typed character.
    void Taper(std::size_t numero, const std::string& texte, int curseur) {
        auto& b = boitesFactices[numero];
        b.texte = texte;
        b.debut = curseur;
        b.longueur = 0;
        Changer(&b);
    }
};

TEST_F(EditMessageChangeTest, CaractereCorrigeGardeLeCurseur) {
    choix = 3;
    Taper(3,
          "ABC\xE9"
          "D",
          4);  // é typed after C
    const auto& b = boitesFactices[3];
    EXPECT_EQ(b.texte, "ABCED");
    EXPECT_EQ(b.debut, 4);
    EXPECT_EQ(b.longueur, 0);
    EXPECT_EQ(b.ecritures, 1);  // the nested run found the text clean
    EXPECT_EQ(redessins, 2);    // once nested, once outer
}

TEST_F(EditMessageChangeTest, CaractereAffichableNeRecritRien) {
    auto& b = boitesFactices[0];
    b.texte = "ABCD";
    b.debut = 1;
    b.longueur = 2;  // a selection the handler must leave alone
    choix = 0;
    Changer(&b);
    EXPECT_EQ(b.ecritures, 0);
    EXPECT_EQ(b.debut, 1);
    EXPECT_EQ(b.longueur, 2);
    EXPECT_EQ(redessins, 1);
}

TEST_F(EditMessageChangeTest, RedessineSeulementLeMessageAffiche) {
    struct Cas {
        int choix;
        std::size_t boite;
        int redessinsAttendus;
    };
    const std::vector<Cas> cas = {
        {0, 0, 2}, {-1, 0, 2}, {1, 0, 0}, {7, 0, 0}, {5, 3, 0},  {0, 3, 0},
        {3, 3, 2}, {6, 6, 2},  {1, 1, 2}, {7, 6, 0}, {-1, 1, 0},
    };
    for (const auto& c : cas) {
        choix = c.choix;
        redessins = 0;
        Taper(c.boite, "m", 1);
        EXPECT_EQ(boitesFactices[c.boite].texte, "M");  // rewritten whether shown or not
        EXPECT_EQ(redessins, c.redessinsAttendus) << "choix " << c.choix << " boite " << c.boite;
    }
}

TEST_F(EditMessageChangeTest, ExpediteurInconnuNeFaitRien) {
    BoiteFactice etrangere;
    etrangere.texte = "abc";
    choix = 0;
    Changer(&etrangere);
    Changer(nullptr);
    EXPECT_EQ(etrangere.texte, "abc");
    EXPECT_EQ(etrangere.ecritures, 0);
    EXPECT_EQ(redessins, 0);
}

TEST_F(EditMessageChangeTest, TexteEffaceResteVide) {
    choix = 2;
    Taper(2, "", 0);
    EXPECT_EQ(boitesFactices[2].texte, "");
    EXPECT_EQ(boitesFactices[2].ecritures, 0);
    EXPECT_EQ(redessins, 1);
}

TEST_F(EditMessageChangeTest, TexteCollePlusLongFiltreEnPlace) {
    choix = 0;
    Taper(0, "Fr\xE9quence :\t27 mhz", 18);
    EXPECT_EQ(boitesFactices[0].texte, "FREQUENCE   27 MHz");
    EXPECT_EQ(boitesFactices[0].debut, 18);
}

// Loading a stored message sets the box's text, which fires the same
// notification: the message shows filtered at once.
TEST_F(EditMessageChangeTest, MessageChargeEstFiltre) {
    choix = 4;
    boitesFactices[4].EcrireTexte("t\xEAte 4");
    EXPECT_EQ(boitesFactices[4].texte, "TETE 4");
    EXPECT_EQ(boitesFactices[4].ecritures, 2);  // the load, then the one correction
    EXPECT_EQ(boitesFactices[4].debut, 0);
    EXPECT_EQ(redessins, 2);  // the correction's nested run, then the load run
}

}  // namespace
}  // namespace kalvix
