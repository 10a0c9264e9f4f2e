/*
 * Writes the character table of the generated assembler source, as the Table entry point, then
 * label lines and RETLW rows. EcrireTableCaracteres chooses between two paths: the built-in font
 * is expanded from the fixed tables and then patched with hand-written lines, while another font
 * is packed first and its labels are placed by offset. Both paths use the same label and row
 * formatters, finish with the same commented examples, and send each line through
 * SortieAsm::Ligne, which adds the CR LF and the closing space.
 */
#include "generator/TableCaracteres.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/LignesAsm.h"
#include "generator/Police.h"
#include "police/Empaquetage.h"

namespace kalvix {

namespace {

// The label is padded to column 8 so that "equ" starts at the same place on each label line: "SP"
// gets six spaces. The symbol's value is its distance from Tbase, which is the index that Table
// expects in W.
std::string LigneEtiquette(std::string_view etiquette) {
    std::string ligne(etiquette);
    // resize also cuts, so a label needs at most seven characters to stay whole and keep a space
    // before "equ".
    ligne.resize(8, ' ');
    return ligne + "equ     $-Tbase";
}

// "        RETLW   B'00001110'     ; ....***." : value and picture, B7 first.
std::string LigneRangee(uint8_t rangee) {
    std::string binaire;
    std::string dessin;
    // The counter is signed so that the loop can end at -1. For 0x0E, bits 3, 2 and 1 are set,
    // which gives 00001110 and "....***.".
    for (int bit = 7; bit >= 0; --bit) {
        const bool allume = (rangee >> bit) & 1;
        binaire.push_back(allume ? '1' : '0');
        dessin.push_back(allume ? '*' : '.');
    }
    return "        RETLW   B'" + binaire + "'     ; " + dessin;
}

// Lines of the table (numbered from 1, as they come after "Table") whose
// comment strays from the regular picture: the notes on overlapping glyphs and
// on the personalised character, and a few pictures typed by hand.
struct LigneParticuliere {
    // Counts label lines as well as rows: 1 is the "Table" line, 2 is "Tbase", 3 the first glyph's
    // label.
    int numero;
    std::string_view texte;
};

// Each text replaces its whole line, value included, so its binary digits must equal the row it
// covers. Adding or removing a row or label in the built-in table shifts the lines after it, and
// these numbers must then follow.
constexpr LigneParticuliere kLignesParticulieres[] = {
    {36, "        RETLW   B'00010001'     ;....*...*"},
    {90, "CarApos equ     $-Tbase                    ; Certains caracteres se recoupent"},
    {91, "        RETLW   B'00000010'     ; ......*. ; verticalement pour economiser de"},
    {92, "        RETLW   B'00000100'     ; .....*.. ; l'espace memoire (segment 00-FF)."},
    {94, "SP      equ     $-Tbase                   "},
    {96, "Car.    equ     $-Tbase                   "},
    {121, "        RETLW   B'00001110'     ;.....***."},
    {256, "        RETLW   B'00000001'     ; ...... *"},
    {257, "        RETLW   B'00000010'     ; ..... *."},
    {258, "        RETLW   B'00000100'     ; .... *.."},
    {277, "        RETLW   B'00000000'     ; ........    ; Caractere personalise (tete)."},
    {278, "        RETLW   B'00001110'     ; ....***.    ; Attention, ne pas en rajouter"},
    {279, "        RETLW   B'00010101'     ; ...*.*.*    ; trop, ou on depasse l'adresse"},
    {280, "        RETLW   B'00011111'     ; ...*****    ; $0FF (d'ou PB de PCLatch)."},
    {285, "        RETLW   B'00000000'     ; ........   ; Un 'z' minuscule pour faire un"},
    {286, "        RETLW   B'00011111'     ; ...*****   ; joli 'MHz', et non un 'MHZ'."},
};

// Three more glyphs kept as comments, for whoever wants to design their own.
// They define no label and take no program word.
constexpr std::string_view kExemples[] = {
    "",
    "; Exemples de caracteres personnalises :",
    "",
    ";CarNum  equ     $-Tbase         ; le signe 'n\xF8' :",
    ";        RETLW   B'00000011'     ; ......**",
    ";        RETLW   B'00000011'     ; ......**",
    ";        RETLW   B'00000000'     ; ........",
    ";        RETLW   B'00011100'     ; ...***..",
    ";        RETLW   B'00010010'     ; ...*..*.",
    ";        RETLW   B'00010010'     ; ...*..*.",
    ";        RETLW   B'00010010'     ; ...*..*.",
    "",
    ";CarTrid equ     $-Tbase         ; Un trident :",
    ";        RETLW   B'00010001'     ; ...*...*",
    ";        RETLW   B'00010101'     ; ...*.*.*",
    ";        RETLW   B'00010101'     ; ...*.*.*",
    ";        RETLW   B'00011111'     ; ...*****",
    ";        RETLW   B'00000100'     ; .....*..",
    ";        RETLW   B'00000100'     ; .....*..",
    ";        RETLW   B'00011111'     ; ...*****",
    "",
    ";CarTete equ     $-Tbase         ; La Joconde (?) :",
    ";        RETLW   B'00000000'     ; ........",
    ";        RETLW   B'00001110'     ; ....***.",
    ";        RETLW   B'00010101'     ; ...*.*.*",
    ";        RETLW   B'00011111'     ; ...*****",
    ";        RETLW   B'00010001'     ; ...*...*",
    ";        RETLW   B'00001110'     ; ....***.",
    ";        RETLW   B'00000000'     ; ........",
    "",
    "",
};

// When ADDWF changes PCL, the program counter already points at the next word, so W = 0 lands on
// Tbase. The RETLW found there returns the row in W. The addition carries nothing beyond the low
// eight bits, which is why the table has to stay inside its page.
constexpr std::string_view kLigneTable =
    "Table   ADDWF   PCL,F ; Point d'entree dans la table, W contient le pointeur.";

// Collects the lines in memory before writing them, because the hand-written ones are put in by
// position afterwards.
void EcrireLignesTable(SortieAsm& sortie) {
    std::vector<std::string> lignes;
    lignes.reserve(321);
    lignes.emplace_back(kLigneTable);
    lignes.emplace_back("Tbase   equ     $");
    // Runs on across all entries and is never reset: each glyph takes its own rows from where the
    // previous one stopped.
    std::size_t rangee = 0;
    for (const EntreeTable& entree : kEntreesTable) {
        lignes.push_back(LigneEtiquette(entree.etiquette));
        // An entry lists only the rows not shared with what follows; a glyph that overlaps its
        // successor goes on into the rows under the next label.
        for (int i = 0; i < entree.propres; ++i) {
            lignes.push_back(LigneRangee(kLignesTable[rangee++]));
        }
    }
    for (const LigneParticuliere& particuliere : kLignesParticulieres) {
        lignes[static_cast<std::size_t>(particuliere.numero - 1)] = particuliere.texte;
    }
    for (std::string_view exemple : kExemples) lignes.emplace_back(exemple);

    for (const std::string& ligne : lignes) sortie.Ligne(ligne);
}

// A font of the user's: its packed table, the labels in row order (those of
// identical glyphs together, in the built-in order), each followed by the
// rows up to the next label.
void EcrireTablePolice(SortieAsm& sortie, const Police& police) {
    // Packing comes before the first line is written, so an exception from it leaves the output
    // untouched.
    const TableEmpaquetee table = EmpaqueterDansLaPage(police);
    sortie.Ligne(kLigneTable);
    sortie.Ligne("Tbase   equ     $");
    sortie.Ligne("; Police modifiee dans Kalvix : table recalculee, " +
                 std::to_string(table.rangees.size()) + " lignes (" +
                 std::to_string(table.LignesRestantes()) + " de libre avant $0FF).");
    sortie.Ligne("; Certains caracteres se recoupent verticalement pour economiser de");
    sortie.Ligne("; l'espace memoire (segment 00-FF) ; la table ne doit pas depasser");
    sortie.Ligne("; l'adresse $0FF (d'ou PB de PCLatch).");
    // Labels take no program word, so they can be written between any two rows. A glyph that
    // starts inside another one simply gets its label in the middle of that glyph's rows.
    for (std::size_t rangee = 0; rangee < table.rangees.size(); ++rangee) {
        for (std::size_t g = 0; g < table.decalages.size(); ++g) {
            // Glyphs with equal offsets all match here and get consecutive labels, in index order,
            // before the row they share.
            if (table.decalages[g] == static_cast<int>(rangee))
                sortie.Ligne(LigneEtiquette(EtiquetteGlyphe(static_cast<int>(g))));
        }
        sortie.Ligne(LigneRangee(table.rangees[rangee]));
    }
    for (std::string_view exemple : kExemples) sortie.Ligne(exemple);
}

}  // namespace

void EcrireTableCaracteres(SortieAsm& sortie, const Police& police) {
    if (!EstPoliceIntegree(police)) {
        EcrireTablePolice(sortie, police);
        return;
    }
    // Built at the first call with the built-in font and kept for later ones. This is possible
    // because EcrireLignesTable takes no font and depends on nothing from the call.
    static const SectionRendue table(EcrireLignesTable);
    table.Ecrire(sortie);
}

}  // namespace kalvix
