/*
 * Checks the text, place, size and captions computed for the preview, and the state that makes a
 * message scroll. A scrolling message is seen through an eleven-character window whose start comes
 * from EtatDefilement. Each tick computes the image, stores its cycle length in that state, then
 * advances the start, which wraps by that length. PreparerRedessin joins the timer decision, the
 * rewind and the image for one redraw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/Apercu.h"

namespace kalvix {
namespace {

// The width of the window, and what it shows before and after a scrolling message.
const std::string kOnzeBlancs(11, ' ');

ParametresOsd Defilant(const std::string& message) {
    ParametresOsd p;
    p.choixMessage = 0;
    p.messageDefilant = message;
    return p;
}

// The interval is 20 times the speed, and the caption is 1000 divided by it, cut to two decimals
// without trailing zeros: 77 gives 1540, and 0.649 is shown as 0.64, not 0.65.
TEST(CalculerApercu, LegendesEtIntervalleDeVitesse) {
    struct Cas {
        int32_t vitesse;
        int32_t intervalle;
        const char* point;
        const char* virgule;
    };
    const std::vector<Cas> cas = {
        {6, 120, "8.33 car/s", "8,33 car/s"},   {10, 200, "5 car/s", "5 car/s"},
        {20, 400, "2.5 car/s", "2,5 car/s"},    {25, 500, "2 car/s", "2 car/s"},
        {55, 1100, "0.9 car/s", "0,9 car/s"},   {77, 1540, "0.64 car/s", "0,64 car/s"},
        {78, 1560, "0.64 car/s", "0,64 car/s"}, {48, 960, "1.04 car/s", "1,04 car/s"},
    };
    for (const auto& c : cas) {
        ParametresOsd p = Defilant("ABC");
        p.vitesseDef = c.vitesse;
        const Apercu a = CalculerApercu(p, 0);
        EXPECT_EQ(a.texteLVD, c.point) << c.vitesse;
        EXPECT_EQ(CalculerApercu(p, 0, ',').texteLVD, c.virgule) << c.vitesse;
        EXPECT_EQ(a.intervalle, c.intervalle);
    }
}

// The font size is 5 x (hauteur + 1), so 2 gives 15 and 10 gives 55. The vertical place depends on
// the height as well: at posVert 12, going from 2 to 10 moves y from 1 to -7.
TEST(CalculerApercu, PositionsTaillesEtLegendes) {
    struct Cas {
        int32_t posVert, posHor, hauteur;
        int32_t x, y, taille;
    };
    const std::vector<Cas> cas = {
        {12, 6, 2, -15, 1, 15},    {13, 7, 2, -7, 3, 15},     {145, 10, 1, 19, 242, 10},
        {12, 36, 10, 237, -7, 55}, {100, 11, 3, 27, 159, 20},
    };
    for (const auto& c : cas) {
        ParametresOsd p;
        p.posVert = c.posVert;
        p.posHor = c.posHor;
        p.hauteur = c.hauteur;
        const Apercu a = CalculerApercu(p, 0);
        EXPECT_EQ(a.x, c.x) << c.posHor;
        EXPECT_EQ(a.y, c.y) << c.posVert << "," << c.hauteur;
        EXPECT_EQ(a.taillePolice, c.taille) << c.hauteur;
        EXPECT_EQ(a.texteLPV, std::to_string(c.posVert));
        EXPECT_EQ(a.texteLPH, std::to_string(c.posHor));
        EXPECT_EQ(a.texteLHL, "taille " + std::to_string(c.hauteur));
    }
}

TEST(CalculerApercu, TextesFixes) {
    ParametresOsd p;
    p.messages = {"AB", "", "MESSAGE 3 *", "X", "12345678901", "HELLO"};
    p.messageDefilant = "IGNORE";
    struct Cas {
        int32_t choix;
        std::string texte;
    };
    // Short texts are filled up to eleven characters, but an empty one gives ten blanks. Choice 7
    // shows a text that is not among the six messages.
    const std::vector<Cas> cas = {
        {1, "AB" + std::string(9, ' ')}, {2, std::string(10, ' ')}, {3, "MESSAGE 3 *"},
        {4, "X" + std::string(10, ' ')}, {5, "12345678901"},        {7, "0123456789/"},
    };
    for (const auto& c : cas) {
        p.choixMessage = c.choix;
        // A start of 5 must have no effect on a fixed text.
        const Apercu a = CalculerApercu(p, 5);
        EXPECT_EQ(a.texte, c.texte) << c.choix;
        EXPECT_FALSE(a.modeDefilement);
        EXPECT_EQ(a.intervalle, 0);
    }
}

// One whole cycle of a short message, tick after tick from a (re)start.
TEST(CalculerApercu, UnCycleCompletDeDefilement) {
    const ParametresOsd p = Defilant("HELLO");
    EtatDefilement etat;
    std::vector<std::string> images;
    // The cycle is the message length plus 12, here 5 + 12 = 17. Ticks 0 to 35 cover two cycles,
    // enough to compare the second with the first.
    for (int tick = 0; tick <= 2 * 17 + 1; ++tick) {
        const Apercu a = CalculerApercu(p, etat.debutFenetre);
        ASSERT_TRUE(a.modeDefilement);
        ASSERT_EQ(a.longueurCycle, 17);
        // The length must be stored before advancing: the start wraps by it, and stays still while
        // it is 0.
        etat.longueurCycle = a.longueurCycle;
        images.push_back(a.texte);
        AvancerDefilement(etat);
    }
    // starts 0, 1, 2, ..., 17, then 1, 2, ...
    EXPECT_EQ(images[0], kOnzeBlancs);
    EXPECT_EQ(images[1], kOnzeBlancs);
    // Starts count from 1 in eleven blanks, the message and eleven blanks; start 2 therefore
    // leaves ten blanks before the H. Start 0 shows the same as start 1.
    EXPECT_EQ(images[2], std::string(10, ' ') + "H");
    EXPECT_EQ(images[3], std::string(9, ' ') + "HE");
    EXPECT_EQ(images[7], std::string(5, ' ') + "HELLO ");
    EXPECT_EQ(images[12], "HELLO" + std::string(6, ' '));
    EXPECT_EQ(images[16], "O" + std::string(10, ' '));  // start L - 1
    EXPECT_EQ(images[17], kOnzeBlancs);                 // start L: lead-out
    EXPECT_EQ(images[18], kOnzeBlancs);                 // start 1: lead-in
    EXPECT_EQ(images[19], std::string(10, ' ') + "H");
    // The comparison begins at 18 because start 0 does not come back after the wrap: image 18 has
    // start 1, like image 1.
    for (std::size_t i = 18; i < images.size(); ++i) EXPECT_EQ(images[i], images[i - 17]) << i;
    for (const auto& image : images) EXPECT_EQ(image.size(), 11u);
}

TEST(CalculerApercu, MessageDefilantVideEtPlein) {
    const Apercu vide = CalculerApercu(Defilant(""), 0);
    EXPECT_EQ(vide.longueurCycle, 12);
    for (int32_t debut = 0; debut <= 12; ++debut)
        EXPECT_EQ(CalculerApercu(Defilant(""), debut).texte, kOnzeBlancs) << debut;

    const ParametresOsd plein = Defilant(kMessageDefilantInitial);
    // 160 characters plus 12. The message begins at start 12, after the eleven blanks, and its
    // last character is at 11 + 160 = 171.
    EXPECT_EQ(CalculerApercu(plein, 0).longueurCycle, 172);
    EXPECT_EQ(CalculerApercu(plein, 12).texte, "BONJOUR... ");
    EXPECT_EQ(CalculerApercu(plein, 171).texte, "/" + std::string(10, ' '));
}

TEST(CalculerApercu, DebutAuDelaDeLaFinApresRaccourcissement) {
    EtatDefilement etat{160, 0};  // deep into the cycle of a long message
    ParametresOsd p = Defilant("COURT");
    // The text ends at 27, so a start past it gives an empty string, not blanks, and one just
    // before it gives fewer than eleven characters.
    for (int32_t debut : {160, 29, 28}) EXPECT_EQ(CalculerApercu(p, debut).texte, "") << debut;
    EXPECT_EQ(CalculerApercu(p, 27).texte, " ");  // 27 = 11 + 5 + 11 characters
    EXPECT_EQ(CalculerApercu(p, 25).texte, "   ");

    // Refreshing the length first brings the old start back into the shorter cycle: 160 mod 17 is
    // 7, plus 1 is 8, which leaves four blanks before COURT.
    etat.longueurCycle = CalculerApercu(p, etat.debutFenetre).longueurCycle;
    AvancerDefilement(etat);  // 160 mod 17 + 1
    EXPECT_EQ(etat.debutFenetre, 8);
    EXPECT_EQ(CalculerApercu(p, etat.debutFenetre).texte, "    COURT  ");
}

TEST(AvancerDefilement, BoucleEtCycleNul) {
    EtatDefilement etat{0, 12};
    std::vector<int32_t> debuts;
    for (int i = 0; i < 14; ++i) {
        AvancerDefilement(etat);
        debuts.push_back(etat.debutFenetre);
    }
    EXPECT_EQ(debuts, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));

    // A cycle of 0 means no image was computed yet; the start is kept and nothing is divided by
    // zero.
    EtatDefilement jamaisCalcule{5, 0};
    AvancerDefilement(jamaisCalcule);
    EXPECT_EQ(jamaisCalcule.debutFenetre, 5);
}

TEST(DeciderMinuterie, SeuleLaListeDemarreArreteOuRembobine) {
    struct Cas {
        int32_t choix;
        bool liste;
        ActionMinuterie action;
        bool rembobiner;
        bool intervalle;
    };
    // A choice of -1 counts as the scrolling message, like 0. A change that doesn't come from the
    // list leaves the timer alone but still sets the interval when scrolling.
    const std::vector<Cas> cas = {
        {0, true, ActionMinuterie::Activer, true, true},
        {-1, true, ActionMinuterie::Activer, true, true},
        {0, false, ActionMinuterie::Laisser, false, true},
        {3, true, ActionMinuterie::Desactiver, false, false},
        {7, true, ActionMinuterie::Desactiver, false, false},
        {2, false, ActionMinuterie::Laisser, false, false},
    };
    for (const auto& c : cas) {
        const DecisionMinuterie d = DeciderMinuterie(c.choix, c.liste, 6);
        EXPECT_EQ(d.action, c.action) << c.choix << c.liste;
        EXPECT_EQ(d.rembobiner, c.rembobiner) << c.choix << c.liste;
        EXPECT_EQ(d.fixerIntervalle, c.intervalle) << c.choix << c.liste;
        if (d.fixerIntervalle) {
            EXPECT_EQ(d.intervalle, 120);
        }
    }
}

TEST(PreparerRedessin, RembobineAvantDeCalculerEtGardeLeCycle) {
    ParametresOsd p = Defilant("HELLO");
    EtatDefilement etat{9, 40};

    // A slider while scrolling: start kept, cycle refreshed.
    Redessin r = PreparerRedessin(p, etat, false);
    EXPECT_EQ(etat.debutFenetre, 9);
    // The stale 40 is replaced by 5 + 12.
    EXPECT_EQ(etat.longueurCycle, 17);
    EXPECT_EQ(r.apercu.texte, "   HELLO   ");

    // The list picking the scrolling message again: back to the lead-in.
    r = PreparerRedessin(p, etat, true);
    EXPECT_EQ(r.minuterie.action, ActionMinuterie::Activer);
    EXPECT_EQ(etat.debutFenetre, 0);
    // The rewind comes before the image is computed; otherwise this redraw would still show the
    // text at start 9.
    EXPECT_EQ(r.apercu.texte, kOnzeBlancs);

    // Another message on show: the cycle length keeps its last value.
    p.choixMessage = 2;
    p.messageDefilant = "";
    etat.debutFenetre = 4;
    r = PreparerRedessin(p, etat, true);
    EXPECT_EQ(r.minuterie.action, ActionMinuterie::Desactiver);
    // Stopping the timer does not rewind, even from the list. The emptied scrolling message would
    // give a cycle of 12, so 17 shows that a fixed text leaves the length untouched.
    EXPECT_EQ(etat.debutFenetre, 4);
    EXPECT_EQ(etat.longueurCycle, 17);
    EXPECT_EQ(r.apercu.texte, "MESSAGE 2 *");
}

TEST(CalculerApercu, RestePourUnEnregistrementHorsPlages) {
    ParametresOsd p = Defilant("A");
    p.vitesseDef = 0;
    p.posHor = INT32_MAX;
    p.posVert = INT32_MIN;
    p.hauteur = -3;
    const Apercu a = CalculerApercu(p, INT32_MIN);
    // Out-of-range values are brought back to a limit: speed 0 gives the caption of 6, and the
    // huge posHor lands where 36 does.
    EXPECT_EQ(a.texteLVD, "8.33 car/s");
    EXPECT_EQ(a.x, 237);
    EXPECT_EQ(a.texte, kOnzeBlancs);
    p.choixMessage = 8;
    // A choice past the known ones gives an empty text.
    EXPECT_EQ(CalculerApercu(p, 0).texte, "");
}

}  // namespace
}  // namespace kalvix
