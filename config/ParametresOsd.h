#pragma once
// The one configuration record of the overlay board: the four numeric settings,
// the preview selection, the seven messages, the main window's origin and the
// board's font.
// Texts are Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <string>

#include "police/Police.h"

namespace kalvix {

struct Plage {
    int32_t min;
    int32_t max;
    constexpr bool Contient(int32_t v) const { return v >= min && v <= max; }
};

inline constexpr Plage kPlagePosVert{12, 145};
inline constexpr Plage kPlagePosHor{6, 36};
inline constexpr Plage kPlageHauteur{1, 10};
inline constexpr Plage kPlageVitesseDef{6, 78};
inline constexpr Plage kPlageChoixMessage{0, 7};

inline constexpr std::size_t kLongueurMaxMessageDefilant = 160;
inline constexpr std::size_t kLongueurMaxMessageCourt = 11;
inline constexpr std::size_t kNombreMessagesCourts = 6;

// First-run value of the scrolling message: exactly 160 characters.
inline constexpr const char* kMessageDefilantInitial =
    "BONJOUR... / CECI EST LE MESSAGE DEFILANT QUI SERA AFFICHE SUR L'ECRAN / IL NE PEUT PAS "
    "FAIRE PLUS DE 160 CARACTERES MAIS IL PEUT FAIRE MOINS / 0123456789/'*.z/";

// Values set by the reset command (messages, selection and origin untouched).
inline constexpr int32_t kPosVertDefaut = 12;
inline constexpr int32_t kPosHorDefaut = 10;
inline constexpr int32_t kHauteurDefaut = 2;
inline constexpr int32_t kVitesseDefDefaut = 25;

struct ParametresOsd {
    int32_t posVert = kPosVertDefaut;
    int32_t posHor = kPosHorDefaut;
    int32_t hauteur = kHauteurDefaut;
    int32_t vitesseDef = kVitesseDefDefaut;
    int32_t choixMessage = 7;
    std::string messageDefilant = kMessageDefilantInitial;
    std::array<std::string, kNombreMessagesCourts> messages = {
        "MESSAGE 1 *", "MESSAGE 2 *", "MESSAGE 3 *", "MESSAGE 4 *", "MESSAGE 5 *", "MESSAGE 6 *"};
    int32_t xOrigine = 0;
    int32_t yOrigine = 0;
    Police police = PoliceIntegree();

    bool operator==(const ParametresOsd&) const = default;
};

}  // namespace kalvix
