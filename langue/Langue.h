#pragma once
// The language of the program's words: French, as always, or English for
// the users whose desktop speaks another language. Chosen once at start-up
// from the environment, as gettext programs do, or from --langue.

#include <functional>
#include <optional>
#include <string_view>

namespace kalvix {

enum class Langue { Francais, Anglais };

// Reads one environment variable; nullptr when it is not set.
using LectureEnvironnement = std::function<const char*(const char*)>;

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first one set and not empty
// decides. French for the C and POSIX locales, for any French locale ("fr",
// "fr_BE.UTF-8"...) and when none is set; English for any other language.
// LANGUAGE may list several languages ("de:fr"): its first one decides.
Langue LangueDepuisEnvironnement(const LectureEnvironnement& lire);
Langue LangueDuProcessus();

// The value of --langue: "fr" or "en"; nothing for anything else.
std::optional<Langue> LangueDepuisNom(std::string_view nom);
const char* NomLangue(Langue langue);

}  // namespace kalvix

namespace kalvix {

// The language the program speaks in this run: chosen once at start-up,
// before any word is shown; French until then.
void ChoisirLangueProgramme(Langue langue);
Langue LangueProgramme();

}  // namespace kalvix
