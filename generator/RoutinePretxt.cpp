/*
 * Produces the assembler text of PRETXT, which MAIN calls once per frame to prepare the 11
 * characters on show. The writers are called in the order the firmware runs: read the inputs, test
 * the combinations, set PTRTXT, load CA0 to CA10, then restore the pointers. Several parts run on
 * into the next without a jump, so their order is part of the program. The text is rendered once
 * with the speed left open, and EcrirePretxt copies it with the configured one.
 */
#include "generator/RoutinePretxt.h"

#include <string>

#include "generator/LignesAsm.h"

namespace kalvix {

namespace {

constexpr int kColonnePretxt = 31;
// Three input bits give eight combinations: 0 scrolls, 1 to 6 show a short message and 7 shows
// blanks. A seventh message would take the pattern that Comb7 stands for.
constexpr int kMessagesCourts = 6;
constexpr int kCaracteresParLigne = 11;

// The scrolling speed, the one value EcrirePretxt hands over.
constexpr Emplacement kVitesseDef{0, 2};

// "MOVLW  (Mess1-DTexte)": the parenthesised differences start in column 16.
std::string Difference(std::string_view mnemonique, std::string_view difference) {
    // The operand starts one column before the place Instruction gives it. resize also cuts, so a
    // mnemonic may have at most six letters to keep a space before the parenthesis.
    std::string ligne(8, ' ');
    ligne += mnemonique;
    ligne.resize(15, ' ');
    return ligne + std::string(difference);
}

// The pattern of RB7..RB5 for combination c, as "00100000".
std::string Combinaison(int combinaison) {
    std::string bits(8, '0');
    for (int bit = 0; bit < 3; ++bit) {
        // Bit 0 goes to the third character, RB5, and bit 2 to the first, RB7: 5 gives "10100000"
        // and 6 gives "11000000".
        if ((combinaison >> bit) & 1) bits[static_cast<std::size_t>(2 - bit)] = '1';
    }
    return bits;
}

void EcrireLecture(Routine& r) {
    r.Code("", "MOVF", "PORTB,W", "Lecture de l'etat des entrees RB5, RB6 et");
    r.Code("", "ANDLW", "B'11100000'", "RB7 qui forment 8 combinaisons, selon le");
    r.Code("", "MOVWF", "Switches", "message a lire (on ne garde que les trois");
    r.Suite("bits utiles dans 'Switches').");
    r.Vide();
}

// The test on Trames is for equality, and the branch that steps the text also clears Trames, so a
// speed of 15 moves the text by one character every 15 frames. The scrolling paths jump to GT5,
// past GT_PTR, which would overwrite the scroll position held in PTRTXT.
void EcrireDefilement(Routine& r) {
    r.Code("TestC0", "MOVLW", "B'00000000'", "Test de la combinaison 0 :");
    r.Code("", "XORWF", "Switches,W", "'Switches' = 00000000b ?");
    r.CodeSeul("", "BTFSS", "STATUS,Z");
    r.Code("", "GOTO", "TestC1", "- Si non, on teste la combinaison suivante...");
    r.CodeAvecValeur("", "MOVLW", kVitesseDef, "- Si oui, mode 'Message long defilant' :");
    r.Code("", "XORWF", "Trames,W", "  Trame n\xB0N ? (valeur par defaut : D'15')");
    r.Code("", "BTFSS", "STATUS,Z", "");
    r.Code("", "GOTO", "GT5", "  - Si non : on affiche le texte.");
    r.Code("", "INCF", "PTRTXT,F", "  - Si oui, on incremente le pointeur de texte");
    r.Code("", "CLRF", "Trames", "    texte (et donc on decale d'un caractere),");
    r.Code("", "GOTO", "GT5", "    puis on affiche egalement le texte.");
    r.Vide();
}

// Combinations 1 to 6: the short messages Mess1..Mess6.
void EcrireMessageCourt(SortieAsm& sortie, Routine& r, int combinaison) {
    const std::string numero = std::to_string(combinaison);
    const std::string motif = Combinaison(combinaison);
    const bool derniere = combinaison == kMessagesCourts;
    r.Code("TestC" + numero, "MOVLW", "B'" + motif + "'",
           "Test de la combinaison " + numero + " :");
    r.Code("", "XORWF", "Switches,W", "'Switches' = " + motif + "b ?");
    r.Code("", "BTFSS", "STATUS,Z", "");
    // Chains the tests: a mismatch in TestC1 goes to TestC2, and one in TestC6 goes to Comb7,
    // which needs no test because only one pattern is left.
    r.Code("", "GOTO", derniere ? std::string("Comb7") : "TestC" + std::to_string(combinaison + 1),
           derniere ? "- Si non, on a la derniere combinaison..."
                    : "- Si non, on teste la combinaison suivante...");
    sortie.Ligne(AvecCommentaire(Difference("MOVLW", "(Mess" + numero + "-DTexte)"), r.Colonne(),
                                 "- Si oui, on charge l'adresse du message n\xB0" + numero));
    r.Code("", "GOTO", "GT_PTR", "  dans W, puis enfin, on lance son affichage.");
    if (derniere) r.Suite("(... et vive le copier/coller).");
    r.Vide();
}

void EcrireAucunMessage(Routine& r) {
    // No jump follows CLRW: the 0 in W runs straight into GT_PTR, which also stores the offsets of
    // the short messages, and from there into GT5.
    r.Code("Comb7", "CLRW", "", "Combinaison 7 : On affiche rien (11 espaces),");
    r.Suite("ce qui revient a pointer le debut de la zone");
    r.Suite("du texte long, qui contient 11 espaces.");
    r.Suite("Le pointeur recoit donc l'adresse 0, d'ou");
    r.Suite("le CLRW ci-dessus, puis on lance");
    r.Suite("l'affichage.");
    r.Vide();
    r.Code("GT_PTR", "MOVWF", "PTRTXT", "Le pointeur de texte PTRTXT est la variable");
    r.Suite("qui pointe la lettre en cours d'affichage.");
    r.Vide();
}

// The 11 glyph offsets of the characters on show go to CA0..CA10.
void EcrireChargementPointeurs(Routine& r) {
    r.Code("GT5", "MOVLW", "HIGH Texte", "Les bits de poids fort de l'adresse du");
    r.Code("", "MOVWF", "PClath", "segment memoire qui contient le texte sont");
    r.Suite("places dans PCLatch (= $3, la zone du texte");
    r.Suite("allant de $300 a $3FF) : il suffit ensuite");
    r.Suite("de manipuler PCL (le compteur programme) pour");
    r.Suite("pointer tout caractere entre $300 et $3FF.");
    r.Vide();
    r.Code("", "MOVF", "PTRTXT,W", "Premier caractere :");
    r.Code("", "CALL", "Texte", "L'appel a 'Texte' renvoie l'adresse de debut");
    r.Code("", "MOVWF", "CA0", "du tableau contenant les octets de definition");
    r.Suite("du caractere pointe par PTRTXT.");
    r.Suite("cette adresse est stockee dans CA0.");
    r.Vide();
    // Character n goes to CA(n-1), so the eleventh fills CA10. PTRTXT is stepped ten times on the
    // way, which EcrireFin takes back.
    for (int caractere = 2; caractere <= kCaracteresParLigne; ++caractere) {
        const std::string numero = std::to_string(caractere);
        const std::string variable = "CA" + std::to_string(caractere - 1);
        r.Code("", "INCF", "PTRTXT,F", "On passe au caractere numero " + numero + " du message :");
        r.Vide();
        r.Code("", "MOVF", "PTRTXT,W",
               caractere == kCaracteresParLigne ? numero + "eme et dernier caractere :"
                                                : numero + "eme caractere :");
        r.Code("", "CALL", "Texte", "L'adresse de base des octets de definition");
        r.Code("", "MOVWF", variable, "du caractere est mise dans " + variable + ".");
        r.Vide();
    }
}

void EcrireFin(SortieAsm& sortie, Routine& r) {
    // The 10 is kCaracteresParLigne - 1 written by hand and must change with it. It is subtracted
    // before the end test, so that test sees the first character on show.
    r.Code("", "MOVLW", "-D'10'", "PTRTXT pointe le 11eme caractere, on lui");
    r.Code("", "ADDWF", "PTRTXT,F", "retranche donc 10 pour revenir au premier.");
    r.Vide();
    r.Code("", "MOVF", "PTRTXT,W", "Module utile en mode 'defilement du texte' :");
    // The code is exactly 30 characters long, so the semicolon falls in column 31 with no space
    // before it; AvecCommentaire would insert one and move it to 32. The eight-bit sum carries
    // once PTRTXT reaches the distance from DTexte to FTexte: for a distance of 40, 40 + 216 =
    // 256.
    sortie.Ligne(Difference("ADDLW", "(DTexte-FTexte)") +
                 "; Comparaison avec la longueur du texte long,");
    r.Code("", "SKIPCC", "", "Est-on a la fin du defilement ?");
    r.Code("", "CLRF", "PTRTXT", "si oui, reinitialisation du pointeur PTRTXT.");
    r.Suite("En dehors du mode 'defilement', la condition");
    r.Suite("n'est jamais remplie, le pointeur n'etant pas");
    r.Suite("decale : ce morceau de code ne peut donc rien");
    r.Suite("perturber.");
    r.Vide();
    r.Code("", "CLRF", "PClath", "Le PClath est remis a zero, ce qui correspond");
    r.Suite("a la zone $000 a $0FF, ce qui donne acces a");
    r.Suite("la zone de definition des caracteres grace");
    r.Suite("aux variables CA0 a CA10.");
    r.Vide();
    // INCLINE steps TNB seven times per frame and does not reset it, so without this the next
    // frame would start beyond the rows of its glyphs.
    r.Code("", "CLRF", "TNB", "Reinitialisation de TNB. Rappel : c'est le");
    r.Suite("pointeur vertical de ligne, qui indique");
    r.Suite("laquelle des 7 lignes des caracteres est");
    r.Suite("en cours d'affichage.");
    r.CodeSeul("", "RETURN");
    r.Vide();
}

// The whole routine, its speed left open.
void EcrireRoutinePretxt(SortieAsm& sortie) {
    EcrireBanniere(sortie, 75, 14, "SOUS PROGRAMME DE PREPARATION D'AFFICHAGE");
    Routine r(sortie, kColonnePretxt);
    r.Remarque("PRETXT :");
    r.Remarque("Cette routine lit l'etat des interrupteurs sur RB5-RB6-RB7");
    r.Remarque("et en deduit le message de 11 caracteres a afficher.");
    r.Remarque("Elle charge ensuite les 11 variables CA0 a CA10 avec les adresses");
    r.Remarque("de debut des octets de definition des 11 caracteres du message");
    r.Remarque("actif.");
    r.Vide();
    r.Brut("PRETXT");
    EcrireLecture(r);
    EcrireDefilement(r);
    for (int combinaison = 1; combinaison <= kMessagesCourts; ++combinaison) {
        EcrireMessageCourt(sortie, r, combinaison);
    }
    EcrireAucunMessage(r);
    EcrireChargementPointeurs(r);
    EcrireFin(sortie, r);
}

}  // namespace

void EcrirePretxt(SortieAsm& sortie, int32_t vitesseDef) {
    // Rendered on the first call and kept for the life of the program, so the speed can reach the
    // text only through valeurs, whose entry 0 answers to the number in kVitesseDef.
    static const SectionRendue pretxt(EcrireRoutinePretxt);
    const int32_t valeurs[] = {vitesseDef};
    pretxt.Ecrire(sortie, valeurs);
}

}  // namespace kalvix
