// The live chain with Kalvix's own assembler: it needs no gpasm; the
// comparing mode fails, naming the word, when the two assemblers disagree;
// the environment variable chooses among them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "direct/AssembleurGpasm.h"
#include "direct/AssembleurInterne.h"
#include "direct/ChaineDirecte.h"
#include "generator/GenererFichiers.h"
#include "support/Gpasm.h"

namespace kalvix {
namespace {

// Runs one fixed configuration through the live chain with different assemblers and compares what
// comes out: pixels of the last field, program words, messages and names. The checks that need
// only the built-in assembler come before each gpasm skip, so a machine without gpasm still gets
// them. ReferenceFausse gives the comparing mode a known disagreement by altering one word of a
// good program. The last test goes through the process environment, which tests in the same run
// share.
const auto kJamaisPerime = [] { return false; };

ParametresOsd Essai() {
    ParametresOsd p;
    p.posVert = 60;
    p.posHor = 15;
    p.messages[0] = "ESSAI 1";
    return p;
}

TEST(AssembleurInterne, LaChaineTourneSansGpasmEtDonneLeMemeProgramme) {
    AssembleurInterne interne;
    ChaineDirecte chaine(interne);
    const ResultatDirect r = chaine.Construire({Essai(), 1, 400}, kJamaisPerime);
    ASSERT_EQ(r.issue, IssueDirecte::Pret) << r.message;
    EXPECT_EQ(r.assembleur, "l'assembleur int\xE9gr\xE9");
    EXPECT_GT(r.derniereTrame.NombreAllumes(), 100);

    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    AssembleurGpasm gpasm;
    ChaineDirecte reference(gpasm);
    const ResultatDirect g = reference.Construire({Essai(), 1, 400}, kJamaisPerime);
    ASSERT_EQ(g.issue, IssueDirecte::Pret) << g.message;
    // Equal pixels alone would miss a difference in code this picture does not exercise, so the
    // program word counts are compared too.
    EXPECT_EQ(g.derniereTrame.pixels, r.derniereTrame.pixels);
    EXPECT_EQ(g.motsProgramme, r.motsProgramme);
}

// A reference that writes one word otherwise.
class ReferenceFausse : public AssembleurSource {
  public:
    ResultatAssemblage Assembler(std::string_view source, const std::function<bool()>&) override {
        ResultatAssemblage r = interne_.Assembler(source, kJamaisPerime);
        // The exclusive or changes word 5 and no other, so it is also the first difference and the
        // message must say $005. The image is dereferenced unchecked: this class needs a source
        // that the built-in assembler accepts.
        r.image->programme[0x005] ^= 1;
        return r;
    }
    // The literal is cut after \xE9 because a hex escape swallows every hex digit that follows,
    // and the f of the next letters is one.
    std::string Nom() const override {
        return "la r\xE9"
               "f\xE9rence";
    }

  private:
    AssembleurInterne interne_;
};

TEST(AssembleurInterne, ComparerNommeLePremierMotQuiDiffere) {
    AssembleurCompare faux(std::make_unique<ReferenceFausse>());
    const ResultatAssemblage r = faux.Assembler(GenererSource(Essai()), kJamaisPerime);
    EXPECT_EQ(r.issue, IssueAssemblage::Echec);
    EXPECT_NE(r.messages.find("diff\xE8rent : le mot $005 vaut"), std::string::npos) << r.messages;

    if (test::CheminGpasm().empty()) GTEST_SKIP() << "gpasm absent";
    AssembleurCompare verifie(std::make_unique<AssembleurGpasm>());
    const ResultatAssemblage juste = verifie.Assembler(GenererSource(Essai()), kJamaisPerime);
    EXPECT_EQ(juste.issue, IssueAssemblage::Reussi) << juste.messages;
    EXPECT_EQ(verifie.Nom(), "l'assembleur int\xE9gr\xE9 (v\xE9rifi\xE9 par gpasm)");
    // A source that only one of them takes is named as such.
    const ResultatAssemblage refuse =
        verifie.Assembler("        FOO\n        END\n", kJamaisPerime);
    EXPECT_EQ(refuse.issue, IssueAssemblage::Echec);
}

TEST(AssembleurInterne, LaVariableDEnvironnementChoisit) {
    const struct {
        const char* valeur;
        ModeAssembleur mode;
        std::string nom;
    } cas[] = {
        {nullptr, ModeAssembleur::Interne, "l'assembleur int\xE9gr\xE9"},
        {"interne", ModeAssembleur::Interne, "l'assembleur int\xE9gr\xE9"},
        {"n'importe quoi", ModeAssembleur::Interne, "l'assembleur int\xE9gr\xE9"},
        {"gpasm", ModeAssembleur::Gpasm, "gpasm"},
        {"comparer", ModeAssembleur::Comparer,
         "l'assembleur int\xE9gr\xE9 (v\xE9rifi\xE9 par gpasm)"},
    };
    for (const auto& c : cas) {
        // A null value stands for an unset variable; setenv needs a real string, so that case
        // takes the other branch.
        if (c.valeur)
            setenv("KALVIX_ASSEMBLEUR", c.valeur, 1);
        else
            unsetenv("KALVIX_ASSEMBLEUR");
        EXPECT_EQ(ModeAssembleurDepuisEnvironnement(), c.mode) << (c.valeur ? c.valeur : "-");
        EXPECT_EQ(CreerAssembleur(ModeAssembleurDepuisEnvironnement())->Nom(), c.nom);
    }
    unsetenv("KALVIX_ASSEMBLEUR");
}

}  // namespace
}  // namespace kalvix
