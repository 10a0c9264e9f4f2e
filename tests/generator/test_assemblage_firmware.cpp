// The generated firmware as gpasm assembles it: vectors, addresses of the
// sections, the font read back from program memory, the text table and the
// configuration word.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "PoliceAttendue.h"
#include "generator/GenererFichiers.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

using test::AssemblerAvecGpasm;

using test::GlypheAttendu;
using test::kPoliceAttendue;

constexpr uint16_t kRetlw = 0x3400;
constexpr int kDecalageBlanc = 79;

int DecalageDe(char c) {
    for (const GlypheAttendu& g : kPoliceAttendue)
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
    for (const GlypheAttendu& g : kPoliceAttendue) {
        EXPECT_EQ(f.Symbole(std::string(g.etiquette)), g.decalage) << g.etiquette;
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
