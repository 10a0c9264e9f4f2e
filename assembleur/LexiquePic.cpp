/*
 * Cuts one source line into tokens in a single pass from left to right, the first character of
 * each token choosing how it is read. DecouperLigne finds where a token ends, and the number
 * helpers then turn its text into a 32-bit value at once. Token texts are views into the line, not
 * copies. Faults leave as ErreurSource with a translated message and no line number. The small
 * character tests at the top define the alphabet that the loop relies on.
 */
#include "assembleur/LexiquePic.h"

#include "langue/Catalogue.h"

namespace kalvix::pic {

namespace {

// Leaves room above the longest name in the instruction and directive tables, ERRORLEVEL with 10
// characters.
constexpr std::size_t kLongueurMaxMotReserve = 15;

// The carriage return counts as a blank, so a line that ended with CR LF reads like one that ended
// with LF.
bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

bool DebutIdentifiant(char c) {
    // The cast matters where char is signed: an accented letter such as 0xE9 would be negative
    // there and fail the comparison with 0x80.
    return EstLettre(c) || c == '_' || c == '?' || static_cast<unsigned char>(c) >= 0x80;
}

bool SuiteIdentifiant(char c) { return DebutIdentifiant(c) || EstChiffre(c) || c == '.'; }

// Characters that make a token of their own; the expressions take some, the
// others are refused there with their name.
bool EstSigne(char c) {
    // One character per token: "<<" comes out as two signs, the second marked as glued to the
    // first.
    switch (c) {
        case '+':
        case '-':
        case '&':
        case '(':
        case ')':
        case ',':
        case ':':
        case '=':
        case '*':
        case '/':
        case '|':
        case '^':
        case '~':
        case '!':
        case '<':
        case '>':
        case '%':
        case '[':
        case ']':
        case '{':
        case '}':
        case '@':
        case '\\':
        case '`':
            return true;
        default:
            return false;
    }
}

int ValeurChiffre(char c) {
    if (EstChiffre(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Larger than any base used here, so the digit test in Valeur refuses the character without a
    // separate case.
    return 99;
}

// `chiffres` in base `base`, modulo 2^32; nothing when empty or when a
// character is no digit of that base.
bool Valeur(std::string_view chiffres, uint32_t base, uint32_t& valeur) {
    if (chiffres.empty()) return false;
    valeur = 0;
    for (char c : chiffres) {
        const int chiffre = ValeurChiffre(c);
        if (chiffre >= static_cast<int>(base)) return false;
        // Unsigned arithmetic drops the high bits: 123456789 in hexadecimal leaves 0x23456789.
        valeur = valeur * base + static_cast<uint32_t>(chiffre);
    }
    return true;
}

[[noreturn]] void NombreMalForme(std::string_view texte) {
    throw ErreurSource(Texte(Message::AsmNombreMalForme, {texte}));
}

// A number written from a digit: 0x1F, 1FH or 1F in the default radix.
uint32_t NombreNu(std::string_view texte) {
    uint32_t valeur = 0;
    std::string_view chiffres = texte;
    uint32_t base = 16;
    // The order of these tests decides the reading. 0CH loses its H and gives 12, .12 gives 12 in
    // decimal, and plain 12 gives 18. 0x1FH is taken by the first case, so its H remains as a
    // digit and is refused. A bare 0x leaves no digits and is refused too. The text must not be
    // empty, which the caller ensures by taking at least one character.
    if (chiffres.size() > 1 && chiffres[0] == '0' && (chiffres[1] == 'x' || chiffres[1] == 'X')) {
        chiffres.remove_prefix(2);
    } else if (chiffres.back() == 'h' || chiffres.back() == 'H') {
        chiffres.remove_suffix(1);
    } else if (chiffres[0] == '.') {
        chiffres.remove_prefix(1);
        base = 10;
    }
    if (!Valeur(chiffres, base, valeur)) NombreMalForme(texte);
    return valeur;
}

// D'..', H'..', B'..' or O'..': `texte` from the letter to the closing quote.
uint32_t NombreEntreApostrophes(std::string_view texte) {
    uint32_t base = 10;
    switch (texte[0]) {
        case 'D':
        case 'd':
            base = 10;
            break;
        case 'H':
        case 'h':
            base = 16;
            break;
        case 'B':
        case 'b':
            base = 2;
            break;
        default:
            base = 8;
            break;
    }
    // Removes the letter and both quotes: D'12' has 5 characters, so 2 are kept from position 2.
    // D'' keeps none, and Valeur then refuses it.
    std::string_view chiffres = texte.substr(2, texte.size() - 3);
    const bool negatif = !chiffres.empty() && chiffres[0] == '-';
    if (negatif) chiffres.remove_prefix(1);
    uint32_t valeur = 0;
    if (!Valeur(chiffres, base, valeur)) NombreMalForme(texte);
    // Two's complement on 32 bits: D'-1' gives 0xFFFFFFFF.
    return negatif ? 0u - valeur : valeur;
}

bool EstLettreBase(char c) {
    switch (c) {
        case 'D':
        case 'd':
        case 'H':
        case 'h':
        case 'B':
        case 'b':
        case 'O':
        case 'o':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string DecrireOctet(unsigned char octet) {
    // Besides the controls and the space, this leaves out the bytes Windows-1252 does not assign,
    // the no-break space (0xA0) and the soft hyphen (0xAD), which would show as nothing between
    // the quotes.
    if (octet > 0x20 && octet != 0x7F && octet != 0x81 && octet != 0x8D && octet != 0x8F &&
        octet != 0x90 && octet != 0x9D && octet != 0xA0 && octet != 0xAD) {
        return std::string("'") + static_cast<char>(octet) + "'";
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    const char valeur[] = {'0', 'x', kHex[octet >> 4], kHex[octet & 15], '\0'};
    return Texte(Message::AsmOctet, {valeur});
}

bool CommenceEnColonne1(std::string_view ligne) {
    return !ligne.empty() && !EstBlanc(ligne[0]) && ligne[0] != ';';
}

std::string EnMajuscules(std::string_view mot) {
    // The empty result matches no table entry, so a long identifier is simply not a reserved word.
    // Only a to z are converted, and accented bytes stay as they are.
    if (mot.size() > kLongueurMaxMotReserve) return {};
    std::string majuscules(mot);
    for (char& c : majuscules)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return majuscules;
}

void DecouperLigne(std::string_view ligne, std::vector<Jeton>& jetons) {
    std::size_t i = 0;
    const std::size_t n = ligne.size();
    // False at the start, so the first token of a line is not marked as glued. In "A+.10" the sign
    // and the number are both glued; a blank in between resets the mark.
    bool colle = false;
    while (i < n) {
        const char c = ligne[i];
        if (EstBlanc(c)) {
            ++i;
            colle = false;
            continue;
        }
        // A ';' inside quotes does not get here, because the branches for quoted text below
        // consume everything up to the closing quote.
        if (c == ';') return;
        const std::size_t debut = i;
        Jeton jeton;
        jeton.colle = colle;
        colle = true;
        if (DebutIdentifiant(c)) {
            while (i < n && SuiteIdentifiant(ligne[i])) ++i;
            // The word stops at the quote, so D'12' arrives here with only D read. A longer word
            // or a letter that is no base is a fault.
            if (i < n && ligne[i] == '\'') {
                if (i - debut != 1 || !EstLettreBase(c)) {
                    throw ErreurSource(
                        Texte(Message::AsmApostropheApres, {ligne.substr(debut, i - debut)}));
                }
                const std::size_t fin = ligne.find('\'', i + 1);
                if (fin == std::string_view::npos) {
                    throw ErreurSource(
                        Texte(Message::AsmApostropheManquante, {ligne.substr(debut)}));
                }
                i = fin + 1;
                jeton.genre = GenreJeton::Nombre;
                jeton.texte = ligne.substr(debut, i - debut);
                jeton.valeur = NombreEntreApostrophes(jeton.texte);
            } else {
                jeton.genre = GenreJeton::Identifiant;
                jeton.texte = ligne.substr(debut, i - debut);
            }
        } else if (EstChiffre(c) || (c == '.' && i + 1 < n && EstChiffre(ligne[i + 1]))) {
            // Letters are taken along with the digits, so 12ZZ is one malformed number and not
            // 0x12 followed by a name.
            ++i;
            while (i < n && SuiteIdentifiant(ligne[i])) ++i;
            jeton.genre = GenreJeton::Nombre;
            jeton.texte = ligne.substr(debut, i - debut);
            jeton.valeur = NombreNu(jeton.texte);
        } else if (c == '$') {
            ++i;
            jeton.genre = GenreJeton::Dollar;
            jeton.texte = ligne.substr(debut, 1);
        } else if (c == '"') {
            const std::size_t fin = ligne.find('"', i + 1);
            if (fin == std::string_view::npos) {
                throw ErreurSource(Texte(Message::AsmGuillemetManquant, {ligne.substr(debut)}));
            }
            i = fin + 1;
            jeton.genre = GenreJeton::Chaine;
            jeton.texte = ligne.substr(debut, i - debut);
        } else if (c == '#' && i + 1 < n && DebutIdentifiant(ligne[i + 1])) {
            ++i;
            while (i < n && SuiteIdentifiant(ligne[i])) ++i;
            jeton.genre = GenreJeton::Directive;
            jeton.texte = ligne.substr(debut, i - debut);
        } else if (EstSigne(c)) {
            ++i;
            jeton.genre = GenreJeton::Signe;
            jeton.signe = c;
            jeton.texte = ligne.substr(debut, 1);
        } else if (c == '\'') {
            throw ErreurSource(Texte(Message::AsmApostropheInattendue));
        } else {
            throw ErreurSource(Texte(Message::AsmCaractereInattendu,
                                     {DecrireOctet(static_cast<unsigned char>(c))}));
        }
        // Tokens are appended one by one: when a later one throws, those before it are already in
        // jetons.
        jetons.push_back(jeton);
    }
}

}  // namespace kalvix::pic
