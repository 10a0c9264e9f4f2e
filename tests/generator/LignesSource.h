#pragma once
// Splits a generated source into its lines as the generator wrote them: the
// text between one CR LF and the next, trailing blank included. Element 0 is
// the empty line before the first CR LF, so element n is template line n.

#include <string>
#include <string_view>
#include <vector>

namespace kalvix::test {

inline std::vector<std::string_view> LignesSource(std::string_view source) {
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = source.find("\r\n", debut);
        lignes.push_back(source.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos) break;
        debut = fin + 2;
    }
    return lignes;
}

// The lines point into the source: it must outlive them.
std::vector<std::string_view> LignesSource(std::string&&) = delete;

// A line without the line form's single trailing blank.
inline std::string_view SansBlancFinal(std::string_view ligne) {
    if (!ligne.empty() && ligne.back() == ' ') ligne.remove_suffix(1);
    return ligne;
}

}  // namespace kalvix::test
