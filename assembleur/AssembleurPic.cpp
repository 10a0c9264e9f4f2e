/*
 * Assembles PIC source text into a program image in three steps run by one single-use object.
 * Reading cuts each line into tokens, applies the #define names, expands macros and flattens the
 * result into a list of statements whose operands are still unevaluated tokens. The first pass
 * walks that list to give addresses to the instructions and values to the symbols; the second
 * evaluates the operands and encodes the words, so an instruction may name a label that comes
 * after it. An error at any step is thrown as ErreurSource and caught in one place, which takes
 * the line from the current position; each step must therefore update that position before it does
 * work that can fail.
 */
#include "assembleur/AssembleurPic.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assembleur/JeuInstructions.h"
#include "assembleur/LexiquePic.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

using pic::Directive;
using pic::ErreurSource;
using pic::FormeInstruction;
using pic::GenreJeton;
using pic::Jeton;
using Jetons = std::span<const Jeton>;

// A #define within a #define, at most this deep; a line, once its #define
// names are replaced, at most this many tokens; parentheses at most this deep.
constexpr int kProfondeurMaxDefine = 32;
// Only tokens that a replacement brings in count toward this, not those the line itself holds.
// Developper applies the same figure, separately, to the tokens that macro arguments give one body
// line.
constexpr std::size_t kJetonsMaxLigne = 4096;
// Counts the parentheses open at one time, so 64 nested ones pass and the 65th is refused, while
// any number may follow one another. It bounds the recursion of the expression reader.
constexpr int kProfondeurMaxParentheses = 64;

// Since it does not return, a switch case may end on a call to it with neither break nor return.
// The exception carries no line number: Assembler adds it from lieu_.
[[noreturn]] void Erreur(Message message, std::initializer_list<std::string_view> valeurs = {}) {
    throw ErreurSource(kalvix::Texte(message, valeurs));
}

// Drops leading zeros but keeps at least three digits, as the shifts 8, 4 and 0 are written in any
// case: 5 gives 0x005 and 0x2100 gives 0x2100.
std::string TexteAdresse(uint32_t valeur) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string texte = "0x";
    bool ecrit = false;
    for (int decalage = 28; decalage >= 0; decalage -= 4) {
        const uint32_t chiffre = (valeur >> decalage) & 15;
        if (chiffre != 0 || ecrit || decalage < 12) {
            texte += kHex[chiffre];
            ecrit = true;
        }
    }
    return texte;
}

// These two overloads hide the catalogue's Texte inside the unnamed namespace, which is why the
// code there must write kalvix::Texte to get a message.
std::string Texte(std::string_view vue) { return std::string(vue); }

// Puts one blank between tokens whatever the source had, so a+1 is quoted as "a + 1" in a message.
std::string Texte(Jetons jetons) {
    std::string texte;
    for (const Jeton& j : jetons) {
        if (!texte.empty()) texte += ' ';
        texte += j.texte;
    }
    return texte;
}

bool EstIdentifiant(const Jeton& j) { return j.genre == GenreJeton::Identifiant; }

// The letters that end a number written with digits first (the F of 1F, the
// x1F of 0x1F, the H of 0AH): gpasm's preprocessor reads them as a name, and
// puts a #define's text or a macro's argument in their place (1F, with F
// defined as 1, is 11). Empty for other tokens and for D'..' and the like.
std::string_view NomDansNombre(const Jeton& j) {
    if (j.genre != GenreJeton::Nombre || j.texte.empty() || j.texte[0] < '0' || j.texte[0] > '9')
        return {};
    const std::size_t lettre = j.texte.find_first_not_of("0123456789");
    return lettre == std::string_view::npos ? std::string_view() : j.texte.substr(lettre);
}

// The word to compare with must be given in upper case. Comparing sizes first avoids building an
// upper-case copy for most tokens that cannot match.
bool EstMot(const Jeton& j, std::string_view majuscules) {
    return EstIdentifiant(j) && j.texte.size() == majuscules.size() &&
           pic::EnMajuscules(j.texte) == majuscules;
}

// The operands between the commas outside parentheses.
void DecouperOperandes(Jetons jetons, std::vector<Jetons>& parties) {
    // No token gives no part, but otherwise n separating commas give n + 1 parts, some perhaps
    // empty: "A,,B" gives three and "A," gives two. Callers check for the empty ones. The parts
    // are views of the caller's tokens and live no longer than those.
    parties.clear();
    if (jetons.empty()) return;
    int profondeur = 0;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < jetons.size(); ++i) {
        if (jetons[i].EstSigne('(')) ++profondeur;
        if (jetons[i].EstSigne(')')) --profondeur;
        if (jetons[i].EstSigne(',') && profondeur == 0) {
            parties.push_back(jetons.subspan(debut, i - debut));
            debut = i + 1;
        }
    }
    parties.push_back(jetons.subspan(debut));
}

// Only what the passes need becomes a statement. #define, macro definitions, LIST, PROCESSOR, ENDC
// and END are dealt with during reading and leave none.
enum class GenreEnonce : uint8_t { Etiquette, Equ, Org, DebutCblock, NomCblock, Config, Code };

// Where a statement stands, for the messages.
struct Lieu {
    uint32_t ligne = 0;       // line of the source that holds its text
    std::string_view macro;   // the macro whose body that line is, if any
    uint32_t ligneAppel = 0;  // the line that called that macro
};

// Operands are kept as positions, not pointers, because operandes_ may move in memory as it grows.
// Equal debut and fin mean no operand, which has a meaning of its own for CBLOCK and its names.
// The instruction pointer is set for Code alone.
struct Enonce {
    GenreEnonce genre;
    const pic::Instruction* instruction = nullptr;
    Lieu lieu;
    std::string_view nom;  // the symbol a label, EQU or CBLOCK name defines
    uint32_t debut = 0;    // operand tokens, in operandes_
    uint32_t fin = 0;
    uint32_t adresse = 0;  // of an instruction or __CONFIG ('$'), set by the first pass
};

// The tokens are stored as written, before any #define is applied; that happens at each call, when
// the line goes through TraiterLigne.
struct LigneCorps {
    uint32_t ligne;
    bool colonne1;
    uint32_t debut, fin;  // tokens, in jetonsMacros_
};

// One map serves parameters and local names so that a clash between them is found at once. With
// parameters A and B and a local X the ranks are 0, 1 and 2: a rank below the number of parameters
// is an argument, and the others, less that number, index locales.
struct Macro {
    std::string_view nom;
    uint32_t ligne = 0;
    std::vector<std::string_view> parametres;
    std::vector<std::string_view> locales;
    // Each parameter's rank, then each local name's after them.
    std::unordered_map<std::string_view, std::size_t> noms;
    std::vector<LigneCorps> corps;
};

// The range excludes fin. An empty one is valid: the name is then replaced by nothing.
struct Define {
    uint32_t debut, fin;  // tokens of the replacement, in jetonsDefines_
    uint32_t ligne;
};

// The value keeps its full 32 bits; it is cut to the width of a field only when an instruction is
// encoded.
struct Symbole {
    uint32_t valeur;
    uint32_t ligne;
};

// The label of a line and where its operation starts (at the end when none).
struct Tete {
    std::string_view etiquette;
    std::size_t operation = 0;
};

// Buffers of one level of macro calls: those of a level stay untouched while
// the deeper levels work.
struct Tampons {
    // Tokens of the line as it reaches this level: the source line at level 0, a body line with
    // its arguments put in at the others.
    std::vector<Jeton> brut;
    // The same line after the #define names. The arguments of a macro call are views into this
    // buffer and are read again for each body line, so it must not change until the call is over.
    std::vector<Jeton> substitue;
};

// State builds up over a run and is not reset, so an object assembles one source only. Symbol,
// macro and #define names are views, so the source text must stay in place for the whole run.
class Assembleur {
  public:
    // Levels go from 0, the source itself, to kProfondeurMaxMacros. All are made here because
    // references to them are held across nested calls, and resizing the vector would break those.
    Assembleur() : tampons_(kProfondeurMaxMacros + 2) {}

    ResultatAssembleur Assembler(std::string_view source) {
        ResultatAssembleur resultat;
        try {
            // The order is fixed: the first pass needs the whole list of statements, and the
            // second needs every symbol and the address stored in each instruction.
            LireSource(source);
            PremierePasse();
            SecondePasse(resultat.image);
            resultat.reussi = true;
        } catch (const ErreurSource& e) {
            // lieu_ still stands where the error was raised, since Developper puts the caller's
            // position back only when the expansion succeeds.
            const std::string ligne = std::to_string(lieu_.ligne);
            resultat.erreur =
                lieu_.macro.empty()
                    ? kalvix::Texte(Message::AsmLigne, {ligne, e.what()})
                    : kalvix::Texte(Message::AsmLigneMacro, {ligne, e.what(), lieu_.macro,
                                                             std::to_string(lieu_.ligneAppel)});
            // The second pass writes straight into the result, so a late error would otherwise
            // leave a half-filled image in it.
            resultat.image = ImageProgramme();
        }
        return resultat;
    }

  private:
    // ---- Reading: lines, #define, macros, CBLOCK, down to a list of statements.

    void LireSource(std::string_view source) {
        enonces_.reserve(source.size() / 32);
        operandes_.reserve(source.size() / 8);
        symboles_.reserve(512);
        std::size_t debut = 0;
        uint32_t numero = 0;
        // END stops the loop, so the text after it is not even cut into tokens.
        while (debut < source.size() && !fini_) {
            std::size_t fin = source.find('\n', debut);
            // A last line without a newline runs to the end of the source; debut then goes one
            // past the size, which ends the loop.
            if (fin == std::string_view::npos) fin = source.size();
            const std::string_view ligne = source.substr(debut, fin - debut);
            debut = fin + 1;
            // Set before the line is cut, so that an error raised while cutting already has its
            // number. Counting starts at 1, and the first pass relies on no line being 0.
            lieu_ = {++numero, {}, 0};
            std::vector<Jeton>& brut = tampons_[0].brut;
            brut.clear();
            pic::DecouperLigne(ligne, brut);
            TraiterLigne(brut, pic::CommenceEnColonne1(ligne), 0);
        }
        // Tested before the missing END because an open macro records the END line as part of its
        // body, and an open CBLOCK reads END as a name. The error is placed on the line that
        // opened the block, where the correction belongs.
        if (enregistrement_) {
            lieu_ = {enregistrement_->ligne, {}, 0};
            Erreur(Message::AsmEndmManquant, {enregistrement_->nom});
        }
        if (cblock_) {
            lieu_ = {ligneCblock_, {}, 0};
            Erreur(Message::AsmEndcManquant);
        }
        if (!fini_) {
            lieu_ = {std::max<uint32_t>(numero, 1), {}, 0};
            Erreur(Message::AsmEndManquant);
        }
    }

    // Limits the total work, because macros that call macros can multiply a short source. A body
    // line counts when it is recorded and again at each call: 10 lines called 3 times count for
    // 40. With ligne false only tokens are added, for text that lengthens a line already counted.
    void Compter(std::size_t jetons, bool ligne = true) {
        if (ligne && ++lignesLues_ > kLignesMaxAssemblees) {
            Erreur(Message::AsmTropDeLignes, {std::to_string(kLignesMaxAssemblees)});
        }
        jetonsLus_ += jetons;
        if (jetonsLus_ > kJetonsMaxAssembles) {
            Erreur(Message::AsmSourceTropLongue, {std::to_string(kJetonsMaxAssembles)});
        }
    }

    // Takes source lines at depth 0 and expanded body lines at the depths above. The order of the
    // tests matters: a body is recorded raw, and #define lines and macro heads are handled before
    // substitution, so the names they define are not themselves replaced. A #define in a body
    // takes effect at each call, so a second one that defines the same name is refused as a
    // duplicate.
    void TraiterLigne(Jetons brut, bool colonne1, int profondeur) {
        Compter(brut.size());
        if (enregistrement_) {
            EnregistrerCorps(brut, colonne1);
            return;
        }
        if (brut.empty()) return;
        if (brut[0].genre == GenreJeton::Directive) {
            TraiterDiese(brut);
            return;
        }
        if (EstEnTeteMacro(brut, colonne1)) {
            if (profondeur > 0) Erreur(Message::AsmMacroDansMacro);
            CommencerMacro(brut);
            return;
        }
        std::vector<Jeton>& substitue = tampons_[static_cast<std::size_t>(profondeur)].substitue;
        substitue.clear();
        // The limit on replacement tokens is per line, so the count starts again here.
        remplacants_ = 0;
        Substituer(brut, substitue, 0);
        // The raw tokens were counted on entry, so only the growth is added: a line of 3 tokens
        // that becomes 10 adds 7. The test also prevents the unsigned subtraction from wrapping
        // when empty replacements shorten the line.
        if (substitue.size() > brut.size()) Compter(substitue.size() - brut.size(), false);
        TraiterEnonce(substitue, colonne1, profondeur);
    }

    // Instructions (shorthand ones included) and directives, in any case.
    static bool EstMotReserve(std::string_view mot) {
        const std::string majuscules = pic::EnMajuscules(mot);
        return pic::TrouverInstruction(majuscules) ||
               pic::TrouverDirective(majuscules) != Directive::Aucune ||
               pic::EstMnemoniqueRaccourci(majuscules);
    }

    // A word in column 1 is a label unless it is reserved or names a macro:
    // gpasm then takes it as the operation.
    bool EstReserve(std::string_view mot) const {
        // Macro names are compared in their exact case, reserved words in any case.
        return EstMotReserve(mot) || macros_.contains(mot);
    }

    // Needs at least one token. In column 1, "loop: movlw 1" gives the label loop and operation 2,
    // "loop movlw 1" gives operation 1, and "nop" gives no label and operation 0.
    Tete LireTete(Jetons j, bool colonne1) const {
        if (colonne1) {
            if (!EstIdentifiant(j[0])) {
                Erreur(Message::AsmEtiquetteAttendue, {j[0].texte});
            }
            if (EstReserve(j[0].texte)) return {{}, 0};
            std::size_t i = 1;
            if (i < j.size() && j[i].EstSigne(':')) {
                if (!j[i].colle) Erreur(Message::AsmBlancEtiquette, {j[0].texte});
                ++i;
            }
            return {j[0].texte, i};
        }
        // The colon shows that a label was meant. Without it, a word outside column 1 is taken as
        // the operation.
        if (j.size() >= 2 && EstIdentifiant(j[0]) && j[1].EstSigne(':')) {
            Erreur(Message::AsmEtiquetteHorsColonne1, {j[0].texte});
        }
        return {{}, 0};
    }

    void TraiterEnonce(Jetons j, bool colonne1, int profondeur) {
        if (cblock_) {
            TraiterLigneCblock(j);
            return;
        }
        // A line can become empty when all its #define names stand for nothing; LireTete reads the
        // first token and must not see such a line.
        if (j.empty()) return;
        const Tete tete = LireTete(j, colonne1);
        if (tete.operation >= j.size()) {
            if (!tete.etiquette.empty()) Ajouter(GenreEnonce::Etiquette, tete.etiquette, {});
            return;
        }
        const Jeton& operation = j[tete.operation];
        const Jetons operandes = j.subspan(tete.operation + 1);
        if (!EstIdentifiant(operation)) {
            Erreur(Message::AsmInstructionAttendue, {operation.texte});
        }
        const std::string majuscules = pic::EnMajuscules(operation.texte);
        if (const pic::Instruction* instruction = pic::TrouverInstruction(majuscules)) {
            // The label comes before the instruction in the list, so the first pass gives it the
            // address of that instruction.
            if (!tete.etiquette.empty()) Ajouter(GenreEnonce::Etiquette, tete.etiquette, {});
            // The reference Ajouter returns is used at once, as the next statement added may move
            // the list.
            Ajouter(GenreEnonce::Code, {}, operandes).instruction = instruction;
            return;
        }
        const Directive directive = pic::TrouverDirective(majuscules);
        const auto sansEtiquette = [&] {
            if (!tete.etiquette.empty()) {
                Erreur(Message::AsmEtiquetteInterdite, {tete.etiquette, operation.texte});
            }
        };
        switch (directive) {
            case Directive::Equ:
                if (tete.etiquette.empty()) Erreur(Message::AsmEquSansNom);
                Ajouter(GenreEnonce::Equ, tete.etiquette, operandes);
                return;
            case Directive::Org:
                // Here the label goes after the ORG, so it takes the new address: with "debut ORG
                // 4", debut is 4.
                Ajouter(GenreEnonce::Org, {}, operandes);
                if (!tete.etiquette.empty()) Ajouter(GenreEnonce::Etiquette, tete.etiquette, {});
                return;
            case Directive::End:
                sansEtiquette();
                if (!operandes.empty()) Erreur(Message::AsmTexteApresEnd, {Texte(operandes)});
                if (profondeur > 0) Erreur(Message::AsmEndDansMacro);
                fini_ = true;
                return;
            case Directive::Cblock:
                sansEtiquette();
                Ajouter(GenreEnonce::DebutCblock, {}, operandes);
                cblock_ = true;
                ligneCblock_ = lieu_.ligne;
                return;
            // An ENDC that closes a block does not get here, because TraiterLigneCblock takes it
            // first. In the same way ENDM and LOCAL inside a definition are taken by
            // EnregistrerCorps.
            case Directive::Endc:
                Erreur(Message::AsmEndcSansCblock);
            case Directive::List:
                sansEtiquette();
                VerifierList(operandes);
                return;
            case Directive::Processor:
                sansEtiquette();
                if (operandes.size() != 1) Erreur(Message::AsmProcessorSansNom);
                VerifierProcesseur(operandes[0].texte);
                return;
            case Directive::Config:
                sansEtiquette();
                Ajouter(GenreEnonce::Config, {}, operandes);
                return;
            case Directive::Macro:
                Erreur(Message::AsmMacroSansNom);
            case Directive::Endm:
                Erreur(Message::AsmEndmSansMacro);
            case Directive::Local:
                Erreur(Message::AsmLocalHorsMacro);
            case Directive::NonPriseEnCharge:
                Erreur(Message::AsmDirectiveInconnue, {operation.texte});
            case Directive::Aucune:
                break;
        }
        // Reached only by words that are neither instruction nor directive. No macro is hidden by
        // this order, since CommencerMacro refuses reserved names.
        const auto macro = macros_.find(operation.texte);
        if (macro != macros_.end()) {
            // Added before the expansion, so the label has the address in force when the macro's
            // first line is read.
            if (!tete.etiquette.empty()) Ajouter(GenreEnonce::Etiquette, tete.etiquette, {});
            Developper(macro->second, operandes, profondeur);
            return;
        }
        if (pic::EstMnemoniqueRaccourci(majuscules)) {
            Erreur(Message::AsmMnemoniqueRaccourci, {operation.texte});
        }
        Erreur(Message::AsmInstructionInconnue, {operation.texte});
    }

    // Copies the operands, because the tokens given are in line buffers that are cleared for the
    // next line. The statement also keeps the current position, which the passes put back to
    // report errors. The reference returned is valid until the next call.
    Enonce& Ajouter(GenreEnonce genre, std::string_view nom, Jetons operandes) {
        Enonce& e = enonces_.emplace_back();
        e.genre = genre;
        e.lieu = lieu_;
        e.nom = nom;
        e.debut = static_cast<uint32_t>(operandes_.size());
        operandes_.insert(operandes_.end(), operandes.begin(), operandes.end());
        e.fin = static_cast<uint32_t>(operandes_.size());
        return e;
    }

    // The chip a LIST P= or PROCESSOR names; another one later is refused,
    // as gpasm refuses it.
    void VerifierProcesseur(std::string_view nom) {
        std::string majuscules = pic::EnMajuscules(nom);
        // The longer prefix is tried first: removing only the P of PIC16F84A would leave IC16F84A.
        // PIC16F84A, P16F84A and 16F84A thus name the same chip, while 16F84 and 16F84A stay
        // different.
        if (majuscules.starts_with("PIC")) {
            majuscules.erase(0, 3);
        } else if (majuscules.starts_with("P")) {
            majuscules.erase(0, 1);
        }
        if (majuscules != "16F84" && majuscules != "16F84A") {
            Erreur(Message::AsmProcesseurInconnu, {nom});
        }
        if (processeur_.empty()) {
            processeur_ = majuscules;
            // Kept as the source wrote it, for the message; comparisons use the shortened
            // upper-case form.
            nomProcesseur_ = std::string(nom);
            ligneProcesseur_ = lieu_.ligne;
        } else if (majuscules != processeur_) {
            Erreur(Message::AsmProcesseurRedefini,
                   {nom, nomProcesseur_, std::to_string(ligneProcesseur_)});
        }
    }

    // Each option must be exactly P = name. A LIST with no option is accepted and does nothing.
    void VerifierList(Jetons operandes) {
        DecouperOperandes(operandes, parties_);
        for (const Jetons option : parties_) {
            if (option.size() == 3 && EstMot(option[0], "P") && option[1].EstSigne('=')) {
                VerifierProcesseur(option[2].texte);
            } else {
                Erreur(Message::AsmOptionList, {Texte(option)});
            }
        }
    }

    // Names, each with an optional ":increment", between commas; any word
    // is a name here, as for gpasm, until ENDC.
    void TraiterLigneCblock(Jetons j) {
        if (j.empty()) return;
        // Tested on the first word in whatever column, as lines of a CBLOCK do not go through
        // LireTete.
        if (EstMot(j[0], "ENDC")) {
            if (j.size() > 1) Erreur(Message::AsmTexteApresEndc, {Texte(j.subspan(1))});
            cblock_ = false;
            return;
        }
        DecouperOperandes(j, parties_);
        for (const Jetons nom : parties_) {
            if (nom.empty() || !EstIdentifiant(nom[0]) ||
                (nom.size() > 1 && !nom[1].EstSigne(':'))) {
                Erreur(Message::AsmNomVariableAttendu,
                       {std::to_string(ligneCblock_),
                        nom.empty() ? kalvix::Texte(Message::AsmRien) : Texte(nom)});
            }
            // Two tokens can only be a name and its colon, so the increment is missing.
            if (nom.size() == 2) Erreur(Message::AsmIncrementAttendu, {Texte(nom)});
            // "X:2" keeps the tokens after the colon; "X" keeps none, which the first pass reads
            // as an increment of 1.
            Ajouter(GenreEnonce::NomCblock, nom[0].texte, nom.subspan(nom.size() > 1 ? 2 : 1));
        }
    }

    // ---- #define

    void TraiterDiese(Jetons j) {
        if (pic::EnMajuscules(j[0].texte) != "#DEFINE") {
            Erreur(Message::AsmDirectiveInconnue, {j[0].texte});
        }
        if (j.size() < 2 || !EstIdentifiant(j[1])) Erreur(Message::AsmNomApresDefine);
        const std::string_view nom = j[1].texte;
        // Only a parenthesis that touches the name starts a parameter list. With a blank between
        // them, as in "#define X (1+2)", it belongs to the replacement.
        if (j.size() > 2 && j[2].EstSigne('(') && j[2].colle) {
            Erreur(Message::AsmDefineParametres, {nom});
        }
        const auto [it, nouveau] = defines_.try_emplace(nom);
        // A second #define of a name is refused even when its text is the same.
        if (!nouveau) {
            Erreur(Message::AsmDefineDouble, {nom, std::to_string(it->second.ligne)});
        }
        it->second.debut = static_cast<uint32_t>(jetonsDefines_.size());
        // Stored without replacing the names it holds. They are looked up when the name is used,
        // so a #define may refer to one that comes later.
        jetonsDefines_.insert(jetonsDefines_.end(), j.begin() + 2, j.end());
        it->second.fin = static_cast<uint32_t>(jetonsDefines_.size());
        it->second.ligne = lieu_.ligne;
    }

    // Every #define name in `entree` replaced by its text, whose own names are
    // replaced in turn; a name is not replaced inside its own replacement.
    void Substituer(Jetons entree, std::vector<Jeton>& sortie, int profondeur) {
        // With A defined as B+1 and B as 2, the token A leads to a call on B + 1, where B leads to
        // a call on 2, and the output is 2 + 1. actifs_ holds A, then A and B, during those calls;
        // a name found there is copied as it is, which is how X defined as X ends.
        for (const Jeton& jeton : entree) {
            if (const std::string_view nom = NomDansNombre(jeton);
                !nom.empty() && defines_.contains(nom)) {
                Erreur(Message::AsmNombreDefine, {jeton.texte, nom});
            }
            if (EstIdentifiant(jeton) && !defines_.empty()) {
                const auto it = defines_.find(jeton.texte);
                if (it != defines_.end() &&
                    std::find(actifs_.begin(), actifs_.end(), jeton.texte) == actifs_.end()) {
                    // A name in the line itself is met at depth 0, so 32 nested replacements pass
                    // and the next is refused.
                    if (profondeur >= kProfondeurMaxDefine) {
                        Erreur(Message::AsmDefinesTropProfonds,
                               {std::to_string(kProfondeurMaxDefine), jeton.texte});
                    }
                    actifs_.push_back(jeton.texte);
                    // The store of replacements grows on #define lines only,
                    // never during a substitution.
                    const Jetons remplacement(jetonsDefines_.data() + it->second.debut,
                                              it->second.fin - it->second.debut);
                    const std::size_t premier = sortie.size();
                    Substituer(remplacement, sortie, profondeur + 1);
                    // The first token takes the spacing of the name it replaces, as later tests
                    // depend on which tokens touch. In "5-M", with M defined as -1, the two minus
                    // signs touch and Valeur refuses them. An empty replacement has no token to
                    // mark.
                    if (sortie.size() > premier) sortie[premier].colle = jeton.colle;
                    actifs_.pop_back();
                    continue;
                }
            }
            // Depth alone does not limit the size: when each #define names the previous one twice,
            // 12 doublings of one token already give 4096, and one more is refused here.
            if (profondeur > 0 && ++remplacants_ > kJetonsMaxLigne) {
                Erreur(Message::AsmLigneTropLongueDefines, {std::to_string(kJetonsMaxLigne)});
            }
            sortie.push_back(jeton);
        }
    }

    // ---- Macros

    bool EstEnTeteMacro(Jetons j, bool colonne1) const {
        // Needs at least one token. It sees the line before substitution, so the word MACRO must
        // be written out, in any case.
        if (!colonne1 || !EstIdentifiant(j[0])) return false;
        std::size_t i = 1;
        // "M : macro" is no macro head for gpasm; LireTete then names the blank.
        if (i < j.size() && j[i].EstSigne(':')) {
            if (!j[i].colle) return false;
            ++i;
        }
        return i < j.size() && EstMot(j[i], "MACRO");
    }

    void CommencerMacro(Jetons j) {
        const std::string_view nom = j[0].texte;
        // The name of an existing macro also counts as reserved; it is let through so that the
        // duplicate message below can give the line of the first definition.
        if (EstReserve(nom) && !macros_.contains(nom)) {
            Erreur(Message::AsmNomMacroReserve, {nom});
        }
        const auto [it, nouvelle] = macros_.try_emplace(nom);
        if (!nouvelle) {
            Erreur(Message::AsmMacroDouble, {nom, std::to_string(it->second.ligne)});
        }
        Macro& macro = it->second;
        macro.nom = nom;
        macro.ligne = lieu_.ligne;
        // The parameters start after the word MACRO, which is third when a colon follows the name
        // and second otherwise.
        std::size_t i = j[1].EstSigne(':') ? 3 : 2;
        DecouperOperandes(j.subspan(i), parties_);
        for (const Jetons parametre : parties_) {
            if (parametre.size() != 1 || !EstIdentifiant(parametre[0])) {
                Erreur(
                    Message::AsmParametreAttendu,
                    {nom, parametre.empty() ? kalvix::Texte(Message::AsmRien) : Texte(parametre)});
            }
            // Called in step with the list, so that the rank in noms equals the position in
            // parametres.
            NommerDansMacro(macro, parametre[0].texte);
            macro.parametres.push_back(parametre[0].texte);
        }
        // The pointer stays valid although other macros are added later: an unordered_map does not
        // move its elements when it grows.
        enregistrement_ = &macro;
    }

    // Looks only for ENDM, MACRO and LOCAL and for badly written labels. Any other line, blank
    // ones and #define included, is stored as it is, so a wrong instruction in a body is reported
    // when the macro is called.
    void EnregistrerCorps(Jetons brut, bool colonne1) {
        Macro& macro = *enregistrement_;
        if (!brut.empty() && brut[0].genre != GenreJeton::Directive) {
            const Tete tete = LireTete(brut, colonne1);
            if (tete.operation < brut.size()) {
                const Jeton& operation = brut[tete.operation];
                const Jetons operandes = brut.subspan(tete.operation + 1);
                if (EstMot(operation, "ENDM")) {
                    if (!tete.etiquette.empty() || !operandes.empty())
                        Erreur(Message::AsmTexteAutourEndm);
                    enregistrement_ = nullptr;
                    return;
                }
                if (EstMot(operation, "MACRO")) {
                    Erreur(Message::AsmMacroDansDefinition, {macro.nom});
                }
                if (EstMot(operation, "LOCAL")) {
                    if (!tete.etiquette.empty()) Erreur(Message::AsmEtiquetteDevantLocal);
                    DecouperOperandes(operandes, parties_);
                    for (const Jetons nom : parties_) {
                        if (nom.size() != 1 || !EstIdentifiant(nom[0]))
                            Erreur(Message::AsmNomApresLocal);
                        // Local names are numbered after the parameters, which the head has
                        // already named, and one that repeats a parameter or another local is
                        // refused.
                        NommerDansMacro(macro, nom[0].texte);
                        macro.locales.push_back(nom[0].texte);
                    }
                    // The LOCAL line itself is not stored; its names hold for the whole body, even
                    // for lines above it.
                    return;
                }
            }
        }
        const auto debut = static_cast<uint32_t>(jetonsMacros_.size());
        jetonsMacros_.insert(jetonsMacros_.end(), brut.begin(), brut.end());
        macro.corps.push_back(
            {lieu_.ligne, colonne1, debut, static_cast<uint32_t>(jetonsMacros_.size())});
    }

    void Developper(const Macro& macro, Jetons operandes, int profondeur) {
        // This is also what stops a macro that calls itself.
        if (profondeur + 1 > kProfondeurMaxMacros) {
            Erreur(Message::AsmMacrosTropProfondes,
                   {std::to_string(kProfondeurMaxMacros), macro.nom});
        }
        // A vector of its own, not parties_: the body lines handled below split operands too and
        // would overwrite it while the arguments are still needed.
        std::vector<Jetons> arguments;
        DecouperOperandes(operandes, arguments);
        if (arguments.size() != macro.parametres.size()) {
            Erreur(arguments.size() < macro.parametres.size() ? Message::AsmArgumentManquant
                                                              : Message::AsmTropDArguments,
                   {macro.nom, std::to_string(macro.parametres.size()),
                    std::to_string(arguments.size())});
        }
        // The refusal also protects the code below, which marks the first token of each argument
        // and would reach past the end of the buffer for an empty one.
        for (const Jetons argument : arguments)
            if (argument.empty()) Erreur(Message::AsmArgumentVide, {macro.nom});
        std::vector<std::string_view> locales;
        for (const std::string_view locale : macro.locales) {
            // '@' is no character of a name: these never meet the source's own.
            nomsLocaux_.push_back(Texte(locale) + "@" + std::to_string(++appels_));
            // The counter rises for each local name of each call, so two calls of a macro with the
            // local L define L@1 and L@2, say. The views stay valid because a deque does not move
            // its strings when one is added at the end.
            locales.push_back(nomsLocaux_.back());
        }
        const Lieu appel = lieu_;
        const bool cblockAvant = cblock_;
        std::vector<Jeton>& brut = tampons_[static_cast<std::size_t>(profondeur) + 1].brut;
        for (const LigneCorps& ligne : macro.corps) {
            // Errors give the line in the body and the line of the nearest call, which may itself
            // be in another macro's body.
            lieu_ = {ligne.ligne, macro.nom, appel.ligne};
            // In column 1 a reserved word is the operation, even as the name
            // of a parameter or a local label (gpasm reads it so).
            if (ligne.colonne1 && ligne.fin > ligne.debut) {
                const std::string_view premier = jetonsMacros_[ligne.debut].texte;
                if (macro.noms.contains(premier) && EstMotReserve(premier))
                    Erreur(Message::AsmNomReserve, {Texte(premier)});
            }
            brut.clear();
            std::size_t places = 0;  // tokens the arguments gave
            for (uint32_t k = ligne.debut; k < ligne.fin; ++k) {
                // This reference holds through the loop, since definitions are refused inside an
                // expansion and jetonsMacros_ therefore does not grow.
                const Jeton& jeton = jetonsMacros_[k];
                if (const std::string_view nom = NomDansNombre(jeton);
                    !nom.empty() && macro.noms.contains(nom)) {
                    Erreur(Message::AsmNombreParametre, {jeton.texte, nom});
                }
                if (EstIdentifiant(jeton)) {
                    const auto nom = macro.noms.find(jeton.texte);
                    if (nom != macro.noms.end() && nom->second < arguments.size()) {
                        const Jetons argument = arguments[nom->second];
                        // The total is for one body line, so a long argument used many times on
                        // the same line is stopped as well.
                        places += argument.size();
                        if (places > kJetonsMaxLigne) {
                            Erreur(Message::AsmLigneTropLongueMacro,
                                   {macro.nom, std::to_string(kJetonsMaxLigne)});
                        }
                        brut.insert(brut.end(), argument.begin(), argument.end());
                        // The argument takes the spacing of the parameter it replaces, as
                        // Substituer does for a #define.
                        brut[brut.size() - argument.size()].colle = jeton.colle;
                        continue;
                    }
                    if (nom != macro.noms.end()) {
                        Jeton local = jeton;
                        // The rank less the number of parameters: with 2 parameters, rank 2 is the
                        // first local.
                        local.texte = locales[nom->second - arguments.size()];
                        brut.push_back(local);
                        continue;
                    }
                }
                brut.push_back(jeton);
            }
            // The expanded line goes through the whole path again, so it may call other macros,
            // and the #define names of the body are replaced with what they mean at the time of
            // the call.
            TraiterLigne(brut, ligne.colonne1, profondeur + 1);
        }
        lieu_ = appel;
        // A CBLOCK a macro opens must end in it: gpasm refuses the source
        // otherwise, it does not read the lines after the call as names.
        if (cblock_ && !cblockAvant) {
            Erreur(Message::AsmCblockOuvertMacro, {std::to_string(ligneCblock_), macro.nom});
        }
    }

    static void NommerDansMacro(Macro& macro, std::string_view nom) {
        // The size is read before the insertion, so the first name gets rank 0.
        if (!macro.noms.try_emplace(nom, macro.noms.size()).second) {
            Erreur(Message::AsmNomDoubleMacro, {macro.nom, Texte(nom)});
        }
    }

    // ---- Expressions

    class Evaluation {
      public:
        // Reads one expression once, by recursive descent: & binds least, then + and -, then the
        // unary operators. It looks names up in the symbols known at that moment, so during the
        // first pass a name must already be defined, while the second sees them all.
        Evaluation(Jetons jetons, uint32_t dollar,
                   const std::unordered_map<std::string_view, Symbole>& symboles)
            : j_(jetons), dollar_(dollar), symboles_(symboles) {}

        uint32_t Valeur() {
            if (j_.empty()) Erreur(Message::AsmOperandeVide);
            // gpasm reads "++" and "--" as operators of their own.
            for (std::size_t k = 1; k < j_.size(); ++k) {
                if (j_[k].colle && (j_[k].EstSigne('+') || j_[k].EstSigne('-')) &&
                    j_[k - 1].EstSigne(j_[k].signe)) {
                    Erreur(Message::AsmOperateurInconnu, {std::string(2, j_[k].signe)});
                }
            }
            const uint32_t v = Et();
            // Et stops at the first token it cannot use; anything left is an error, and the tests
            // only choose the most exact message.
            if (i_ < j_.size()) {
                const Jeton& reste = j_[i_];
                if (reste.EstSigne(')')) Erreur(Message::AsmParentheseEnTrop);
                if (EstOperateurInconnu(reste)) OperateurInconnu(reste);
                Erreur(Message::AsmTexteApresExpression,
                       {Texte(j_.first(i_)), Texte(j_.subspan(i_))});
            }
            return v;
        }

      private:
        static bool EstOperateurInconnu(const Jeton& j) {
            if (j.genre != GenreJeton::Signe) return false;
            switch (j.signe) {
                case '*':
                case '/':
                case '|':
                case '^':
                case '~':
                case '!':
                case '<':
                case '>':
                case '%':
                case '=':
                    return true;
                default:
                    return false;
            }
        }

        [[noreturn]] static void OperateurInconnu(const Jeton& j) {
            Erreur(Message::AsmOperateurInconnu, {j.texte});
        }

        // As & binds least, 4+1&1 is (4+1)&1, that is 1.
        uint32_t Et() {
            uint32_t v = Somme();
            while (i_ < j_.size() && j_[i_].EstSigne('&')) {
                ++i_;
                v &= Somme();
            }
            return v;
        }

        // Works from left to right, so 10-3-2 is 5. The arithmetic is modulo 2^32: 0-1 is
        // 0xFFFFFFFF, which an 8-bit field later cuts to 0xFF.
        uint32_t Somme() {
            uint32_t v = Unaire();
            while (i_ < j_.size() && (j_[i_].EstSigne('+') || j_[i_].EstSigne('-'))) {
                const bool plus = j_[i_++].signe == '+';
                const uint32_t terme = Unaire();
                v = plus ? v + terme : v - terme;
            }
            return v;
        }

        // As in gpasm, a unary operator takes a number, a name, '$' or a
        // parenthesis, never another unary operator.
        uint32_t Unaire() {
            if (i_ < j_.size()) {
                const Jeton& j = j_[i_];
                if (j.EstSigne('-')) {
                    ++i_;
                    return 0u - Primaire();
                }
                if (j.EstSigne('+')) {
                    ++i_;
                    return Primaire();
                }
                // Applies to the next operand only: with T equal to 0x1234, "HIGH T+1" is 0x12 +
                // 1, or 0x13, while "HIGH (T+1)" is 0x12.
                if (EstMot(j, "HIGH")) {
                    ++i_;
                    return (Primaire() >> 8) & 0xFF;
                }
                if (EstMot(j, "LOW")) {
                    ++i_;
                    return Primaire() & 0xFF;
                }
            }
            return Primaire();
        }

        uint32_t Primaire() {
            if (i_ >= j_.size()) Erreur(Message::AsmExpressionIncomplete, {Texte(j_)});
            const Jeton& j = j_[i_++];
            switch (j.genre) {
                case GenreJeton::Nombre:
                    return j.valeur;
                case GenreJeton::Dollar:
                    return dollar_;
                case GenreJeton::Identifiant: {
                    // Reached when another operator stands just before, as Unaire takes a first
                    // HIGH or LOW. A symbol with either name can therefore not be read in an
                    // expression.
                    if (EstMot(j, "HIGH") || EstMot(j, "LOW")) {
                        Erreur(Message::AsmDeuxOperateurs, {Texte(j_)});
                    }
                    const auto it = symboles_.find(j.texte);
                    if (it == symboles_.end()) Erreur(Message::AsmSymboleNonDefini, {j.texte});
                    return it->second.valeur;
                }
                case GenreJeton::Signe:
                    if (j.signe == '(') {
                        if (++parentheses_ > kProfondeurMaxParentheses) {
                            Erreur(Message::AsmParenthesesTropProfondes);
                        }
                        // Starts again from the operator that binds least, so a parenthesis may
                        // hold a full expression.
                        const uint32_t v = Et();
                        if (i_ >= j_.size() || !j_[i_].EstSigne(')')) {
                            Erreur(Message::AsmParentheseManquante, {Texte(j_)});
                        }
                        ++i_;
                        --parentheses_;
                        return v;
                    }
                    if (j.signe == '-' || j.signe == '+') {
                        Erreur(Message::AsmDeuxOperateurs, {Texte(j_)});
                    }
                    if (EstOperateurInconnu(j)) OperateurInconnu(j);
                    Erreur(Message::AsmValeurAttendue, {j.texte});
                case GenreJeton::Chaine:
                    Erreur(Message::AsmChaine, {j.texte});
                case GenreJeton::Directive:
                    break;
            }
            Erreur(Message::AsmValeurAttendue, {j.texte});
        }

        Jetons j_;
        std::size_t i_ = 0;
        int parentheses_ = 0;
        uint32_t dollar_;
        const std::unordered_map<std::string_view, Symbole>& symboles_;
    };

    Jetons Operandes(const Enonce& e) const {
        // The view stays valid during the passes because they add no statement.
        return Jetons(operandes_.data() + e.debut, e.fin - e.debut);
    }

    uint32_t Evaluer(Jetons jetons, uint32_t dollar) const {
        return Evaluation(jetons, dollar, symboles_).Valeur();
    }

    // The destination of a byte instruction: W or F (whatever their case, and
    // before any symbol of that name, as gpasm reads them), else bit 0 of
    // the value.
    uint32_t Destination(Jetons jetons, uint32_t dollar) const {
        // Sees through parentheses: "((W))" has two opening ones, 2 * 2 + 1 tokens, and only
        // closing ones after the word. Any other shape, an empty operand included, goes to
        // Evaluer.
        std::size_t ouvrantes = 0;
        while (ouvrantes < jetons.size() && jetons[ouvrantes].EstSigne('(')) ++ouvrantes;
        if (jetons.size() == 2 * ouvrantes + 1) {
            bool fermees = true;
            for (std::size_t k = ouvrantes + 1; k < jetons.size(); ++k)
                fermees = fermees && jetons[k].EstSigne(')');
            const Jeton& mot = jetons[ouvrantes];
            if (fermees && EstMot(mot, "W")) return 0;
            if (fermees && EstMot(mot, "F")) return 1;
        }
        return Evaluer(jetons, dollar) & 1;
    }

    // Labels, EQU names and CBLOCK names share one table, in their exact case. A second definition
    // is refused even with the same value.
    void Definir(std::string_view nom, uint32_t valeur) {
        const auto [it, nouveau] = symboles_.try_emplace(nom, Symbole{valeur, lieu_.ligne});
        if (!nouveau) {
            Erreur(Message::AsmSymboleDouble, {nom, std::to_string(it->second.ligne)});
        }
    }

    // ---- The two passes

    void PremierePasse() {
        uint32_t adresse = 0;
        uint32_t cblock = 0;
        for (Enonce& e : enonces_) {
            // Puts back the position of the statement, which both Definir and the error messages
            // read.
            lieu_ = e.lieu;
            switch (e.genre) {
                case GenreEnonce::Etiquette:
                    Definir(e.nom, adresse);
                    break;
                case GenreEnonce::Equ:
                    // Evaluated at once, so an EQU can use only symbols defined above it. The same
                    // holds for ORG and CBLOCK values, because the addresses that follow depend on
                    // them.
                    Definir(e.nom, Evaluer(Operandes(e), adresse));
                    break;
                case GenreEnonce::Org:
                    // Not checked against the size of the memory here; an address out of range is
                    // refused only when an instruction is placed there.
                    adresse = Evaluer(Operandes(e), adresse);
                    break;
                case GenreEnonce::DebutCblock:
                    // Without an operand the block goes on from where the previous one ended, or
                    // from 0 for the first.
                    if (e.fin > e.debut) cblock = Evaluer(Operandes(e), adresse);
                    break;
                case GenreEnonce::NomCblock:
                    // The name takes the current value, then the increment moves it on. After
                    // CBLOCK 0x0C, the names A, B:2, C get 0x0C, 0x0D and 0x0F, and a following
                    // CBLOCK without a value starts at 0x10.
                    Definir(e.nom, cblock);
                    cblock += e.fin > e.debut ? Evaluer(Operandes(e), adresse) : 1;
                    break;
                case GenreEnonce::Config:
                    // Takes no program word; the address is kept only to give '$' a value.
                    e.adresse = adresse;
                    break;
                case GenreEnonce::Code:
                    // Must come before the table is read, since the address is its index.
                    if (adresse >= kTailleProgramme) {
                        Erreur(Message::AsmHorsMemoire, {TexteAdresse(adresse)});
                    }
                    // Zero can mark a free word because source lines are numbered from 1. Two
                    // instructions end up at one address when an ORG goes back over code already
                    // placed.
                    if (lignesMots_[adresse] != 0) {
                        Erreur(Message::AsmAdresseOccupee,
                               {TexteAdresse(adresse), std::to_string(lignesMots_[adresse])});
                    }
                    lignesMots_[adresse] = e.lieu.ligne;
                    e.adresse = adresse++;
                    break;
            }
        }
    }

    void SecondePasse(ImageProgramme& image) {
        uint32_t ligneConfiguration = 0;
        for (const Enonce& e : enonces_) {
            lieu_ = e.lieu;
            if (e.genre == GenreEnonce::Config) {
                // Also tells whether ligneConfiguration holds a line yet.
                if (image.configurationLue) {
                    Erreur(Message::AsmConfigDeuxFois, {std::to_string(ligneConfiguration)});
                }
                // Keeps the 14 bits of a configuration word; higher bits are dropped without a
                // message.
                image.configuration =
                    static_cast<uint16_t>(Evaluer(Operandes(e), e.adresse) & 0x3FFF);
                image.configurationLue = true;
                ligneConfiguration = e.lieu.ligne;
            } else if (e.genre == GenreEnonce::Code) {
                // The address is known to be in range, as the first pass refused the others.
                image.programme[e.adresse] = Encoder(*e.instruction, Operandes(e), e.adresse);
                image.motsPresents[e.adresse] = true;
            }
        }
        image.motsProgrammeLus = image.motsPresents.count();
    }

    // Combines the fixed bits of the instruction with operands cut to the width of their fields.
    // Values too large are masked, not refused.
    uint16_t Encoder(const pic::Instruction& instruction, Jetons operandes, uint32_t adresse) {
        DecouperOperandes(operandes, parties_);
        const auto exiger = [&](std::size_t nombre, Message attendu) {
            if (parties_.size() == nombre) return;
            const std::string donnes = std::to_string(parties_.size());
            if (nombre == 0) Erreur(Message::AsmSansOperande, {instruction.nom, donnes});
            Erreur(Message::AsmNombreOperandes, {instruction.nom, kalvix::Texte(attendu), donnes});
        };
        // Here '$' is the address of the instruction itself.
        const auto valeur = [&](std::size_t k) { return Evaluer(parties_[k], adresse); };
        uint32_t mot = instruction.code;
        switch (instruction.forme) {
            case FormeInstruction::RegistreDestination:
                if (parties_.size() == 1) {
                    mot |= 0x80 | (valeur(0) & 0x7F);  // the register when d is left out
                } else {
                    exiger(2, Message::AsmAttenduRegistreDestination);
                    mot |= (Destination(parties_[1], adresse) << 7) | (valeur(0) & 0x7F);
                }
                break;
            case FormeInstruction::Registre:
                exiger(1, Message::AsmAttenduRegistre);
                // Only 7 bits of a register address fit, so 0x86 is encoded as 0x06; the bank is
                // not part of the instruction.
                mot |= valeur(0) & 0x7F;
                break;
            case FormeInstruction::SansOperande:
                exiger(0, Message::AsmSansOperande);
                break;
            case FormeInstruction::Bit:
                exiger(2, Message::AsmAttenduBit);
                // The bit number goes in bits 7 to 9: bit 5 of register 3 adds 0x280 | 0x03, or
                // 0x283. A bit number of 9 is cut to 1.
                mot |= ((valeur(1) & 7) << 7) | (valeur(0) & 0x7F);
                break;
            case FormeInstruction::Litteral:
                exiger(1, Message::AsmAttenduValeur);
                // Both -1 and 0x1FF become 0xFF.
                mot |= valeur(0) & 0xFF;
                break;
            case FormeInstruction::Adresse:
                exiger(1, Message::AsmAttenduAdresse);
                // Eleven bits: 0x805 is encoded as 0x005.
                mot |= valeur(0) & 0x7FF;
                break;
        }
        return static_cast<uint16_t>(mot);
    }

    // Position used for errors and copied into each statement.
    Lieu lieu_;
    std::vector<Tampons> tampons_;
    // Scratch space shared by the methods that split operands. A loop over it must not call
    // anything that splits again.
    std::vector<Jetons> parties_;
    std::vector<Enonce> enonces_;
    std::vector<Jeton> operandes_;
    std::unordered_map<std::string_view, Symbole> symboles_;
    std::unordered_map<std::string_view, Define> defines_;
    std::vector<Jeton> jetonsDefines_;
    // The #define names being replaced at the moment, outermost first; empty between lines.
    std::vector<std::string_view> actifs_;
    std::size_t remplacants_ = 0;  // tokens the #define names of the line gave
    std::unordered_map<std::string_view, Macro> macros_;
    std::vector<Jeton> jetonsMacros_;
    // Owns the text of the local names that tokens and symbols refer to, so nothing is removed
    // from it during a run.
    std::deque<std::string> nomsLocaux_;
    // Not null from a macro's head to its ENDM, while lines are recorded and not executed.
    Macro* enregistrement_ = nullptr;
    // Runs over all macros of the source, which keeps local names distinct between them too.
    uint32_t appels_ = 0;
    bool cblock_ = false;
    std::string processeur_;  // "16F84" or "16F84A", once named
    std::string nomProcesseur_;
    uint32_t ligneProcesseur_ = 0;
    uint32_t ligneCblock_ = 0;
    bool fini_ = false;
    std::size_t lignesLues_ = 0;
    std::size_t jetonsLus_ = 0;
    // For each program word, the source line that filled it, or 0.
    std::array<uint32_t, kTailleProgramme> lignesMots_{};
};

}  // namespace

ResultatAssembleur AssemblerPic(std::string_view source) {
    // Refused before any work is done, so this error, unlike those from Assembler, has no line
    // number.
    if (source.size() > kTailleMaxSourcePic) {
        ResultatAssembleur resultat;
        resultat.erreur =
            Texte(Message::AsmSourceTropGrande,
                  {std::to_string(source.size()), std::to_string(kTailleMaxSourcePic)});
        return resultat;
    }
    return Assembleur().Assembler(source);
}

}  // namespace kalvix
