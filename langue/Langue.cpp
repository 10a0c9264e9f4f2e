/*
 * Turns locale variables or a short name into a language, and holds the one in force for the
 * process. Working out a language does not store it: the result takes effect only once passed to
 * ChoisirLangueProgramme.
 */
#include "langue/Langue.h"

#include <cstdlib>
#include <string>

namespace kalvix {
namespace {

// "fr_FR.UTF-8@euro" -> "fr"; "C.UTF-8" -> "C".
std::string_view CodeLangue(std::string_view locale) {
    // With no separator, find_first_of gives npos and substr keeps the whole string: "fr" stays
    // "fr".
    const std::size_t fin = locale.find_first_of("_.@");
    return locale.substr(0, fin);
}

Langue LangueDeLocale(std::string_view locale) {
    const std::string_view code = CodeLangue(locale);
    if (code == "C" || code == "POSIX" || code == "fr") {
        return Langue::Francais;
    }
    return Langue::Anglais;
}

}  // namespace

Langue LangueDepuisEnvironnement(const LectureEnvironnement& lire) {
    for (const char* nom : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = lire(nom);
        if (valeur == nullptr || *valeur == '\0') {
            continue;
        }
        std::string_view texte(valeur);
        if (std::string_view(nom) == "LANGUAGE") {
            // "de:fr" gives "de"; ":fr" gives an empty first entry, so the loop moves on to LC_ALL
            // without trying "fr".
            texte = texte.substr(0, texte.find(':'));
            if (texte.empty()) {
                continue;
            }
        }
        return LangueDeLocale(texte);
    }
    return Langue::Francais;
}

Langue LangueDuProcessus() {
    return LangueDepuisEnvironnement([](const char* nom) { return std::getenv(nom); });
}

std::optional<Langue> LangueDepuisNom(std::string_view nom) {
    if (nom == "fr") {
        return Langue::Francais;
    }
    if (nom == "en") {
        return Langue::Anglais;
    }
    return std::nullopt;
}

const char* NomLangue(Langue langue) { return langue == Langue::Anglais ? "en" : "fr"; }

}  // namespace kalvix

namespace kalvix {
namespace {
// Constant-initialised, so it already reads as French during other files' static initialisation.
Langue langueProgramme = Langue::Francais;
}  // namespace

void ChoisirLangueProgramme(Langue langue) { langueProgramme = langue; }

Langue LangueProgramme() { return langueProgramme; }

}  // namespace kalvix
