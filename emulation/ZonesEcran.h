#pragma once
// Where a PAL television shows the board's picture. A field of the board is
// 312 lines of 64 us, each counted from its line sync's leading edge.
//
// Line: 64 us; line blanking 12 us (front porch 1.5 us, sync 4.7 us, back
// porch 5.8 us), so the active picture runs from 10.5 us to 62.5 us after the
// sync's leading edge: 52 us. Field: 625 lines per frame, 312.5 per field, of
// which 25 are field blanking; the active lines of a field are lines 23 to 310
// (counted from 1), lines 22 to 309 of the board's field counted from 0.
// Safe areas (4:3 picture on a CRT set, centred in the active picture):
// action-safe 90 % and title-safe 80 % of its width and of its height.

namespace kalvix {

// A rectangle of the field: times in microseconds after the line sync,
// lines counted from 0 at the field start, [debut, fin) on both axes.
struct ZoneTrame {
    double debutUs = 0;
    double finUs = 0;
    double premiereLigne = 0;
    double finLignes = 0;
};

inline constexpr double kDebutActifUs = 10.5;
inline constexpr double kFinActifUs = 62.5;
inline constexpr int kPremiereLigneActive = 22;
inline constexpr int kDerniereLigneActive = 309;
inline constexpr double kFractionActionSure = 0.90;
inline constexpr double kFractionTitresSure = 0.80;

inline constexpr ZoneTrame kImageVisible{kDebutActifUs, kFinActifUs, kPremiereLigneActive,
                                         kDerniereLigneActive + 1};

// The centred part of the visible picture that keeps `fraction` of its width
// and of its height.
constexpr ZoneTrame ZoneCentree(double fraction) {
    const ZoneTrame& v = kImageVisible;
    const double margeX = (v.finUs - v.debutUs) * (1 - fraction) / 2;
    const double margeY = (v.finLignes - v.premiereLigne) * (1 - fraction) / 2;
    return {v.debutUs + margeX, v.finUs - margeX, v.premiereLigne + margeY, v.finLignes - margeY};
}

inline constexpr ZoneTrame kZoneActionSure = ZoneCentree(kFractionActionSure);
inline constexpr ZoneTrame kZoneTitresSure = ZoneCentree(kFractionTitresSure);

}  // namespace kalvix
