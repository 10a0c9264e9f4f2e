// The generated firmware as gpasm assembles it: vectors, addresses of the
// sections, the font read back from program memory, the text table and the
// configuration word.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "generator/GenererFichiers.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

using test::AssemblerAvecGpasm;

struct GlypheAttendu {
    const char* etiquette;
    char caractere;
    int decalage;
    std::array<uint8_t, 7> lignes;
};

// The board's font, top row first.
constexpr GlypheAttendu kPolice[] = {
    {"Car0", '0', 0, {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {"CarO", 'O', 6, {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {"Car1", '1', 13, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {"Car2", '2', 20, {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {"Car3", '3', 27, {0x0E, 0x11, 0x01, 0x06, 0x01, 0x11, 0x0E}},
    {"Car4", '4', 34, {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {"Car5", '5', 41, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {"Car6", '6', 48, {0x0E, 0x11, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {"Car7", '7', 55, {0x1F, 0x01, 0x01, 0x02, 0x02, 0x04, 0x04}},
    {"Car8", '8', 62, {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {"Car9", '9', 69, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x11, 0x0E}},
    {"CarApos", '\'', 76, {0x02, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {"SP", ' ', 79, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"Car.", '.', 80, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}},
    {"CarA", 'A', 87, {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {"CarH", 'H', 91, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {"CarU", 'U', 95, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {"CarD", 'D', 102, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {"CarB", 'B', 108, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {"CarP", 'P', 111, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {"CarL", 'L', 115, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {"CarE", 'E', 121, {0x1F, 0x10, 0x10, 0x1C, 0x10, 0x10, 0x1F}},
    {"CarF", 'F', 127, {0x1F, 0x10, 0x10, 0x1C, 0x10, 0x10, 0x10}},
    {"CarJ", 'J', 134, {0x01, 0x01, 0x01, 0x01, 0x11, 0x11, 0x0E}},
    {"CarG", 'G', 140, {0x0E, 0x11, 0x10, 0x13, 0x11, 0x11, 0x0E}},
    {"CarQ", 'Q', 146, {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {"CarS", 'S', 153, {0x0E, 0x11, 0x10, 0x0E, 0x01, 0x11, 0x0E}},
    {"CarC", 'C', 159, {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {"CarI", 'I', 165, {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {"CarK", 'K', 172, {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {"CarM", 'M', 178, {0x11, 0x1B, 0x15, 0x11, 0x11, 0x11, 0x11}},
    {"CarN", 'N', 183, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {"CarY", 'Y', 188, {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {"CarR", 'R', 195, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x11}},
    {"CarV", 'V', 199, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {"CarX", 'X', 202, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {"CarW", 'W', 207, {0x11, 0x11, 0x11, 0x11, 0x15, 0x1B, 0x11}},
    {"CarZ", 'Z', 214, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {"CarT", 'T', 220, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {"CarFrac", '/', 227, {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {"CarPers", '*', 233, {0x00, 0x0E, 0x15, 0x1F, 0x11, 0x0E, 0x00}},
    {"CarZmin", 'z', 239, {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F}},
};

constexpr uint16_t kRetlw = 0x3400;
constexpr int kDecalageBlanc = 79;

int DecalageDe(char c) {
    for (const GlypheAttendu& g : kPolice)
        if (g.caractere == c && c != ' ') return g.decalage;
    return kDecalageBlanc;
}

// The text table as the firmware should hold it: 11 blanks, the long message,
// 11 blanks, then each short message cut or padded to 11 characters.
std::string TexteAttendu(const ParametresOsd& p) {
    std::string t(11, ' ');
    t += p.messageDefilant.empty() ? std::string(" ") : p.messageDefilant;
    t += std::string(11, ' ');
    for (const std::string& m : p.messages) t += (m + std::string(11, ' ')).substr(0, 11);
    return t;
}

class AssemblageFirmware : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
        premierLancement_ = new test::AssemblageGpasm(AssemblerAvecGpasm(GenererSource({})));
    }
    static void TearDownTestSuite() {
        delete premierLancement_;
        premierLancement_ = nullptr;
    }
    void SetUp() override {
        if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm is not installed";
        ASSERT_NE(premierLancement_, nullptr);
        ASSERT_TRUE(premierLancement_->reussi) << premierLancement_->messages;
    }
    static const test::AssemblageGpasm& Firmware() { return *premierLancement_; }

  private:
    static inline test::AssemblageGpasm* premierLancement_ = nullptr;
};

TEST_F(AssemblageFirmware, AssemblesWithoutErrorOrWarning) { EXPECT_EQ(Firmware().messages, ""); }

TEST_F(AssemblageFirmware, VectorsSectionsAndConfigurationWordAreWhereTheBoardExpectsThem) {
    const auto& f = Firmware();
    EXPECT_EQ(f.Mot(0x000), 0x2800 | 0x0FC);  // GOTO INIT
    EXPECT_FALSE(f.Mot(0x001).has_value());
    EXPECT_FALSE(f.Mot(0x003).has_value());
    EXPECT_EQ(f.Mot(0x004), 0x0009);  // RETFIE
    EXPECT_EQ(f.Mot(0x005), 0x0782);  // ADDWF PCL,F
    EXPECT_EQ(f.Mot(0x24A), 0x0008);  // RETURN, the end of PRETXT
    EXPECT_FALSE(f.Mot(0x24B).has_value());
    EXPECT_EQ(f.Mot(0x300), 0x0782);  // Texte: ADDWF PCL,F
    EXPECT_EQ(f.Mot(0x2007), 0x3FF3);
    const std::map<std::string, int64_t> adresses = {
        {"Table", 0x005},  {"Tbase", 0x006},  {"INIT", 0x0FC},  {"Texte", 0x300},
        {"DTexte", 0x301}, {"FTexte", 0x3AC}, {"Mess1", 0x3B7}, {"Mess6", 0x3EE},
    };
    for (const auto& [nom, adresse] : adresses) EXPECT_EQ(f.Symbole(nom), adresse) << nom;
    // Last entry of Mess6 for a 160-character message, then nothing.
    EXPECT_EQ(f.Mot(0x3F8).value_or(0) & 0x3F00, kRetlw);
    EXPECT_FALSE(f.Mot(0x3F9).has_value());
}

TEST_F(AssemblageFirmware, RamVariablesFollowEachOtherFrom0C) {
    const char* variables[] = {
        "Delay",  "LIGNE",  "Trames",  "TNB",      "TEMP",     "CA0",   "CA1",  "CA2", "CA3",
        "CA4",    "CA5",    "CA6",     "CA7",      "CA8",      "CA9",   "CA10", "Ta0", "Ta1",
        "Ta2",    "Ta3",    "Ta4",     "Ta5",      "Ta6",      "Ta7",   "Ta8",  "Ta9", "Ta10",
        "PTRTXT", "Scroll", "COUNTER", "ADRESULT", "Switches", "Taille"};
    int64_t adresse = 0x0C;
    for (const char* v : variables) EXPECT_EQ(Firmware().Symbole(v), adresse++) << v;
    EXPECT_EQ(adresse - 1, 0x2C);
}

TEST_F(AssemblageFirmware, EveryGlyphReadsBackFromProgramMemory) {
    const auto& f = Firmware();
    for (const GlypheAttendu& g : kPolice) {
        EXPECT_EQ(f.Symbole(g.etiquette), g.decalage) << g.etiquette;
        for (int r = 0; r < 7; ++r) {
            const uint32_t adresse = 0x006 + static_cast<uint32_t>(g.decalage + r);
            EXPECT_EQ(f.Mot(adresse), kRetlw | g.lignes[static_cast<std::size_t>(r)])
                << g.etiquette << " row " << r;
        }
    }
    EXPECT_EQ(f.Mot(0x0FB), kRetlw | 0x1F);  // the highest row of the table
}

void VerifierTableTextes(const test::AssemblageGpasm& f, const ParametresOsd& p) {
    const std::string texte = TexteAttendu(p);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const uint32_t adresse = 0x301 + static_cast<uint32_t>(i);
        EXPECT_EQ(f.Mot(adresse), kRetlw | DecalageDe(texte[i]))
            << "entry " << i << " ('" << texte[i] << "') at " << std::hex << adresse;
    }
    EXPECT_FALSE(f.Mot(0x301 + static_cast<uint32_t>(texte.size())).has_value());
}

TEST_F(AssemblageFirmware, EveryTextEntryReturnsTheGlyphOfItsCharacter) {
    VerifierTableTextes(Firmware(), ParametresOsd{});
}

TEST_F(AssemblageFirmware, ExtremeConfigurationsAssembleToo) {
    ParametresOsd petit;
    petit.posVert = 12, petit.posHor = 6, petit.hauteur = 1, petit.vitesseDef = 6;
    petit.messageDefilant = "";
    // Line ends, comment and format characters in a message stay inside it.
    petit.messages = {"", "MHz", "ABCDEFGHIJKLMNOP", "'*./", std::string("\r\n;\0%s", 5), "\xE9"};
    ParametresOsd grand;
    grand.messageDefilant.clear();
    grand.posVert = 145, grand.posHor = 36, grand.hauteur = 10, grand.vitesseDef = 78;
    // 167 characters: the last entry of Mess6 falls on $3FF, the page's last word.
    for (int i = 0; i < 167; ++i) grand.messageDefilant.push_back(static_cast<char>(i * 97 % 256));
    for (const ParametresOsd& p : {petit, grand}) {
        const auto f = AssemblerAvecGpasm(GenererSource(p));
        ASSERT_TRUE(f.reussi) << f.messages;
        EXPECT_EQ(f.messages, "");
        VerifierTableTextes(f, p);
        // The vertical position lands in PosVer's XORLW.
        EXPECT_NE(std::count_if(f.mots.begin(), f.mots.end(),
                                [&](const auto& m) { return m.second == (0x3A00 | p.posVert); }),
                  0);
        const uint32_t dernier =
            0x358 + static_cast<uint32_t>(std::max<std::size_t>(1, p.messageDefilant.size()));
        EXPECT_TRUE(f.Mot(dernier).has_value());
        EXPECT_FALSE(f.Mot(dernier + 1).has_value());
    }
}

}  // namespace
}  // namespace kalvix
