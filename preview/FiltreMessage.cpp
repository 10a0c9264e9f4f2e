#include "preview/FiltreMessage.h"

#include <cstddef>

namespace kalvix {

namespace {

// Image of every Windows-1252 code, built once at compile time.
constexpr std::array<char, 256> ConstruireTable() {
    std::array<char, 256> table{};
    for (auto& image : table) image = ' ';
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<char>(c);
    for (int c = 'a'; c <= 'y'; ++c) table[c] = static_cast<char>(c - 'a' + 'A');
    table['z'] = 'z';  // the board has a small z of its own (MHz)
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<char>(c);
    for (unsigned char c : {'\'', '*', '/', '.'}) table[c] = static_cast<char>(c);
    // French accented vowels lose their accents (lower case only).
    for (int c : {0xE0, 0xE2, 0xE4}) table[c] = 'A';        // à â ä
    for (int c : {0xE8, 0xE9, 0xEA, 0xEB}) table[c] = 'E';  // è é ê ë
    for (int c : {0xEE, 0xEF}) table[c] = 'I';              // î ï
    for (int c : {0xF4, 0xF6}) table[c] = 'O';              // ô ö
    for (int c : {0xF9, 0xFC}) table[c] = 'U';              // ù ü
    table[0xB5] = 'U';                                      // µ
    table[0xFF] = 'Y';                                      // ÿ
    return table;
}

constexpr std::array<char, 256> kImages = ConstruireTable();

static_assert(kImages['a'] == 'A' && kImages['z'] == 'z' && kImages['Z'] == 'Z');
static_assert(kImages[0xFB] == ' ' && kImages[0xE7] == ' ');  // û and ç have no glyph

}  // namespace

char FiltrerCaractere(char c) { return kImages[static_cast<unsigned char>(c)]; }

std::string FiltrerMessage(std::string_view texte) {
    std::string filtre;
    filtre.reserve(texte.size());
    for (char c : texte) filtre.push_back(FiltrerCaractere(c));
    return filtre;
}

std::vector<std::size_t> PositionsEffacees(std::string_view texte) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != ' ' && FiltrerCaractere(texte[i]) == ' ') positions.push_back(i);
    }
    return positions;
}

ParametresOsd AvecMessagesFiltres(ParametresOsd parametres) {
    parametres.messageDefilant = FiltrerMessage(parametres.messageDefilant);
    for (std::string& message : parametres.messages) message = FiltrerMessage(message);
    return parametres;
}

void EditMessageChange(ZoneEdition* sender, const std::array<ZoneEdition*, 7>& boites,
                       int choixMessage, const std::function<void()>& redessiner) {
    std::size_t numero = 0;
    while (numero < boites.size() && (sender == nullptr || boites[numero] != sender)) ++numero;
    if (numero == boites.size()) return;  // not a message box: nothing to filter, nothing to draw

    const std::string brut = sender->Texte();
    const int curseur = sender->DebutSelection();
    const std::string filtre = FiltrerMessage(brut);
    if (filtre != brut) {
        // Writing re-enters this handler for the same box, which finds the
        // text clean and only redraws; the length is unchanged, so the caret
        // lands after the same character as before.
        sender->EcrireTexte(filtre);
        sender->FixerDebutSelection(curseur);
        sender->FixerLongueurSelection(0);
    }

    // A list without selection shows the scrolling message.
    const int affiche = choixMessage < 0 ? 0 : choixMessage;
    if (static_cast<int>(numero) == affiche && redessiner) redessiner();
}

}  // namespace kalvix
