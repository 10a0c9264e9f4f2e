// Every message of a configuration checked on the emulated board, through
// the real chain with the built-in assembler: which messages a PAL set would
// not show whole, whatever the selector's position, and the hints.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "direct/AssembleurInterne.h"
#include "direct/ChaineDirecte.h"
#include "generator/GenererFichiers.h"
#include "support/EnAnglais.h"

namespace kalvix {
namespace {

using A = Avertissement;

// Builds a new assembler and chain on each call, so no check can lean on an earlier one. The flag
// verifierMessages asks the chain for the per-message check, whose findings come back in
// problemes. EXPECT_EQ is used because the ASSERT macros return without a value and only fit void
// functions; after a failure the function still returns the list it has.
std::vector<ProblemeMessage> Verifier(const ParametresOsd& parametres, int combinaison = 1) {
    AssembleurInterne assembleur;
    ChaineDirecte chaine(assembleur);
    DemandeDirecte demande{parametres, combinaison};
    demande.verifierMessages = true;
    ResultatDirect r = chaine.Construire(demande, [] { return false; });
    EXPECT_EQ(r.issue, IssueDirecte::Pret) << r.message;
    return r.problemes;
}

// Inside the title-safe area at the default text width.
ParametresOsd Dedans(int hauteur = 2) {
    ParametresOsd p;
    p.posVert = 60;
    p.posHor = 16;
    p.hauteur = hauteur;
    // The scrolling message and the other five stay empty, so the cases expect warnings from
    // message 1 alone until a test fills in another text.
    p.messageDefilant = "";
    p.messages = {"ANTENNE 2", "", "", "", "", ""};
    return p;
}

// One configuration and what the check must say of it. Key 0 is the scrolling message and key n is
// messages[n - 1], so the text in messages[2] is expected under 3.
struct Cas {
    const char* nom;
    ParametresOsd parametres;
    // Compared whole: a message missing here must have no warning, and the order within each list
    // counts.
    std::map<int, std::vector<A>> attendus;  // by selector position
    std::map<int, std::string> conseils;     // a part of the message's text
};

// The French and English tests both walk this table. The English one looks up its hints by nom, so
// renaming a case here without renaming it there silently drops the hint check.
std::vector<Cas> Table() {
    std::vector<Cas> cas;
    cas.push_back({"tout dedans, avec tous les messages d'origine",
                   [] {
                       ParametresOsd p;
                       p.posVert = 60;
                       p.posHor = 16;
                       return p;
                   }(),
                   {},
                   {}});
    // The board only stretches letters downwards: nine letters stay nine.
    cas.push_back({"taille 10, ANTENNE 2", Dedans(10), {}, {}});
    {
        ParametresOsd p = Dedans();
        // The same p is changed and pushed again for the next cases; push_back stores a copy, so
        // later changes leave the earlier cases alone.
        p.posVert = 135;
        cas.push_back({"135",
                       p,
                       {{1, {A::HorsZoneTitres}}},
                       {{1, "position verticale 126 au plus pour la taille 2"}}});
        // At 140 only the title-safe area is left, which agrees with the limit of 141 that the
        // next case expects for the visible picture.
        p.posVert = 140;
        cas.push_back({"140", p, {{1, {A::HorsZoneTitres}}}, {}});
        p.posVert = 145;
        // Here the picture itself is lost, so the hint gives the picture's limit, 141, and not the
        // 126 of the title-safe area expected at 135.
        cas.push_back(
            {"145",
             p,
             {{1, {A::HorsImageHaut, A::HorsImageBas, A::HorsZoneTitres, A::DebordeTrame}}},
             {{1, "position verticale 141 au plus pour la taille 2"}}});
    }
    {
        // Eleven letters run off the right edge where nine do not; the
        // selector's position plays no part.
        ParametresOsd p = Dedans();
        // Text starts at cycle 4 + 3 x posHor, so 26 means cycle 82. The expected hint, 25, starts
        // it three cycles earlier, at 79, enough to keep eleven letters in the picture.
        p.posHor = 26;
        p.messages[2] = "ABCDEFGHIJK";
        cas.push_back({"message 3 trop long",
                       p,
                       {{3, {A::HorsImageDroite, A::HorsZoneTitres}}},
                       {{3, "position horizontale 25 au plus"}}});
        // The scrolling message passes through every cell, however short.
        p.messageDefilant = "OK";
        // This p still has posHor 26 and the long message 3, so both problems are expected
        // together. The nine letters of message 1 fit from the same start and must not be listed.
        cas.push_back(
            {"message d\xE9"
             "filant court",
             p,
             {{0, {A::HorsImageDroite, A::HorsZoneTitres}},
              {3, {A::HorsImageDroite, A::HorsZoneTitres}}},
             {}});
    }
    return cas;
}

TEST(VerificationMessages, ChaqueMessageSelonLaCarte) {
    for (const Cas& c : Table()) {
        SCOPED_TRACE(c.nom);
        const std::vector<ProblemeMessage> problemes = Verifier(c.parametres, 1);
        std::map<int, std::vector<A>> obtenus;
        for (const ProblemeMessage& p : problemes) {
            obtenus[p.combinaison] = p.avertissements;
            // Searching backwards from position 0 can only match at the very start, so this checks
            // that the text begins with the message's name.
            EXPECT_EQ(p.texte.rfind(NomMessage(p.combinaison) + " : ", 0), 0u) << p.texte;
        }
        // Comparing whole maps catches a warning too many as well as one missing.
        EXPECT_EQ(obtenus, c.attendus) << TexteProblemes(problemes);
        // A hint whose message is not in the list would be passed over here, but the map
        // comparison above has already failed in that case.
        for (const auto& [combinaison, conseil] : c.conseils) {
            for (const ProblemeMessage& p : problemes) {
                if (p.combinaison != combinaison) continue;
                EXPECT_NE(p.texte.find(conseil), std::string::npos) << p.texte;
            }
        }
    }
}

TEST(VerificationMessages, LeConseilSuiviLeveLAvertissement) {
    // The hint of each axis, followed, leaves the text in the visible picture.
    struct Suivi {
        int posVert, posHor, posVertConseil, posHorConseil;
    };
    // The first row breaks the vertical limit only and the second the horizontal one, so each hint
    // is tried by itself: 145 to 141, then 27 to 25.
    for (const Suivi s : {Suivi{145, 16, 141, 16}, Suivi{60, 27, 60, 25}}) {
        ParametresOsd p = Dedans();
        p.messages[2] = "ABCDEFGHIJK";
        p.posVert = s.posVert;
        p.posHor = s.posHor;
        // Without a problem to begin with, the hint would have nothing to cure and the loop below
        // would prove nothing.
        ASSERT_FALSE(Verifier(p).empty());
        p.posVert = s.posVertConseil;
        p.posHor = s.posHorConseil;
        // The hint promises the visible picture, not the title-safe area, so that one warning may
        // remain. An empty list passes too.
        for (const ProblemeMessage& probleme : Verifier(p))
            EXPECT_EQ(probleme.avertissements, std::vector<A>{A::HorsZoneTitres}) << probleme.texte;
    }
}

// The speed on the screen is the board's when the text fits in one field;
// the scrolling message's warning says when the board scrolls half as fast.
const ProblemeMessage* DuMessage(const std::vector<ProblemeMessage>& problemes, int combinaison) {
    // The pointer returned points into the caller's vector: keep the list in a variable for as
    // long as the pointer is used, and never pass a temporary. A message without a problem gives
    // null, so test for it first.
    for (const ProblemeMessage& p : problemes)
        if (p.combinaison == combinaison) return &p;
    return nullptr;
}

// The scrolling text is the same as message 1 and both overflow the field at 145, so a difference
// between their warnings comes from scrolling alone.
ParametresOsd DefilantEnBas() {
    ParametresOsd p = Dedans();
    p.posVert = 145;
    p.messageDefilant = "ANTENNE 2";
    return p;
}

TEST(VerificationMessages, LeDefilantQuiDebordeDitQuIlDefileDeuxFoisMoinsVite) {
    const auto problemes = Verifier(DefilantEnBas());
    const ProblemeMessage* defilant = DuMessage(problemes, 0);
    const ProblemeMessage* court = DuMessage(problemes, 1);
    ASSERT_NE(defilant, nullptr);
    ASSERT_NE(court, nullptr);
    EXPECT_NE(std::find(defilant->avertissements.begin(), defilant->avertissements.end(),
                        A::DebordeTrame),
              defilant->avertissements.end());
    EXPECT_NE(defilant->texte.find("le texte ne tient pas dans une trame : la carte d\xE9"
                                   "file deux fois moins vite"),
              std::string::npos)
        << defilant->texte;
    // A short message does not scroll: its warning says what the field does.
    EXPECT_NE(court->texte.find("ne tient pas dans une trame (la carte ne le montre qu'une trame "
                                "sur deux)"),
              std::string::npos)
        << court->texte;
    // The French word for scrolling must be absent from the whole warning of message 1, not merely
    // worded otherwise.
    EXPECT_EQ(court->texte.find("d\xE9"
                                "file"),
              std::string::npos);
}

TEST(VerificationMessages, SeulesLesPertesSontVisibles) {
    ParametresOsd p = Dedans();
    p.posVert = 12;  // above the title-safe area, inside the picture
    p.messages[2] = "ABCDEFGHIJK";
    p.posHor = 26;  // message 3 off the right edge
    const auto problemes = Verifier(p);
    // Message 1 is only outside the title-safe area, while message 3 also runs off the right edge.
    // Both are problems, but only the second loses part of the picture.
    ASSERT_EQ(problemes.size(), 2u);
    const auto visibles = ProblemesVisibles(problemes);
    ASSERT_EQ(visibles.size(), 1u);
    EXPECT_EQ(visibles[0].combinaison, 3);
}

// Results kept message by message give what a full check gives, while the
// user types into one message, moves a slider or changes the text width.
TEST(VerificationMessages, LaMemoireDonneLeMemeResultat) {
    AssembleurInterne assembleur;
    // One memory serves every step below, so results kept for an earlier text, position or width
    // are there to be wrongly reused if a change goes unnoticed.
    MemoireVerification memoire;
    ParametresOsd p = Dedans();
    p.posHor = 26;
    p.messages[2] = "ABCDEFGHIJK";
    p.messageDefilant = "OK";
    // Captures p by reference, so each call assembles the configuration as it stands at that
    // moment. The image is returned by value, since the result it comes from is a temporary. It is
    // dereferenced unchecked: every p used here must assemble.
    auto programme = [&] {
        return *assembleur.Assembler(GenererSource(p), [] { return false; }).image;
    };
    const auto comparer = [&](uint32_t duree) {
        const ImageProgramme image = programme();
        // The check without a memory is the reference. The first call with it meets whatever the
        // previous step left, the second meets unchanged input; both must give the same text.
        const auto attendus = TexteProblemes(VerifierMessages(image, p, duree));
        EXPECT_EQ(TexteProblemes(VerifierMessages(image, p, duree, &memoire)), attendus);
        EXPECT_EQ(TexteProblemes(VerifierMessages(image, p, duree, &memoire)), attendus);
    };
    // The text grows, runs off the edge at eleven letters, then becomes empty, so a warning has to
    // appear and then go away again.
    for (const char* texte : {"A", "AB", "ABCDEFGHIJK", ""}) {
        p.messages[0] = texte;
        comparer(kDureeCycleDefautNs);
    }
    p.posHor = 16;
    comparer(kDureeCycleDefautNs);
    p.messages[2] = "ANTENNE 2";
    comparer(kDureeCycleDefautNs);
    // Only the cycle time changes here, with the same program and settings, so a kept result must
    // also depend on the duration.
    comparer(600);
}

TEST(VerificationMessages, LigneCourte) {
    EXPECT_EQ(LigneProblemes({}), "");
    ParametresOsd p = Dedans();
    p.posHor = 26;
    p.messages[2] = "ABCDEFGHIJK";
    const auto un = Verifier(p);
    EXPECT_EQ(LigneProblemes(un), "Message 3 : d\xE9passe \xE0 droite de l'image visible");
    p.messageDefilant = "OK";
    // The scrolling message comes first and is the one named; message 3 is only counted, as the
    // one other message.
    EXPECT_EQ(LigneProblemes(Verifier(p)),
              "Message d\xE9"
              "filant : d\xE9passe \xE0 droite de l'image visible (et 1 autre message : voir "
              "l'aper\xE7u)");
}

// The same cases in English: each problem named and described in English,
// with the hint's numbers of the French text.
class VerificationMessagesEnAnglais : public test::EnAnglais {};

TEST_F(VerificationMessagesEnAnglais, ChaqueMessageEtSonConseil) {
    // Whole endings, final full stop included, unlike the French table's fragments: the hint must
    // close the text. The outer keys are the nom of the table's cases.
    const std::map<std::string, std::map<int, std::string>> conseils = {
        {"135", {{1, "; hint: vertical position 126 at most for size 2."}}},
        {"145", {{1, "; hint: vertical position 141 at most for size 2."}}},
        {"message 3 trop long", {{3, "; hint: horizontal position 25 at most."}}},
    };
    for (const Cas& c : Table()) {
        SCOPED_TRACE(c.nom);
        const std::vector<ProblemeMessage> problemes = Verifier(c.parametres, 1);
        // Only the number of problems is compared, as the French test already checks which
        // warnings each message gets.
        EXPECT_EQ(problemes.size(), c.attendus.size());
        for (const ProblemeMessage& p : problemes) {
            const std::string nom = p.combinaison == 0
                                        ? std::string("Scrolling message: ")
                                        : "Message " + std::to_string(p.combinaison) + ": ";
            EXPECT_EQ(p.texte.rfind(nom, 0), 0u) << p.texte;
            EXPECT_TRUE(test::SansFrancais(p.texte));
            const auto cas = conseils.find(c.nom);
            if (cas != conseils.end() && cas->second.contains(p.combinaison)) {
                EXPECT_TRUE(p.texte.ends_with(cas->second.at(p.combinaison))) << p.texte;
            }
        }
    }
    ParametresOsd p = Dedans();
    p.posVert = 145;
    // One full text is compared to fix what the fragments leave open: the order of the warnings,
    // the commas between them and the place of the hint.
    EXPECT_EQ(TexteProblemes(Verifier(p)),
              "Message 1: goes past the top of the visible picture, goes past the bottom of the "
              "visible picture, leaves the title-safe area (80%), does not fit in one field (the "
              "board shows it only every other field); hint: vertical position 141 at most for "
              "size 2.");
}

TEST_F(VerificationMessagesEnAnglais, LeDefilantQuiDebordeDefileDeuxFoisMoinsVite) {
    const auto problemes = Verifier(DefilantEnBas());
    const ProblemeMessage* defilant = DuMessage(problemes, 0);
    ASSERT_NE(defilant, nullptr);
    EXPECT_NE(
        defilant->texte.find("the text does not fit in one field: the board scrolls half as fast"),
        std::string::npos)
        << defilant->texte;
}

TEST_F(VerificationMessagesEnAnglais, LigneCourte) {
    ParametresOsd p = Dedans();
    p.posHor = 26;
    p.messages[2] = "ABCDEFGHIJK";
    EXPECT_EQ(LigneProblemes(Verifier(p)), "Message 3: goes past the right of the visible picture");
    p.messageDefilant = "OK";
    EXPECT_EQ(LigneProblemes(Verifier(p)),
              "Scrolling message: goes past the right of the visible picture (and 1 other "
              "message: see the preview)");
    p.messages[0] = "ABCDEFGHIJK";
    // Message 1 now has eleven letters too and leaves the picture, so two others are counted and
    // the noun must turn plural.
    EXPECT_EQ(LigneProblemes(Verifier(p)),
              "Scrolling message: goes past the right of the visible picture (and 2 other "
              "messages: see the preview)");
}

}  // namespace
}  // namespace kalvix
