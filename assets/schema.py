#!/usr/bin/env python3
"""Draws assets/schema.svg, the schematic of the Kalvix overlay board.

The drawing is made of a few component helpers placed on a pixel grid, so
that the picture stays sharp once reduced to 16 colours at 633 x 432. Run it
from anywhere after changing the layout:  python3 assets/schema.py
"""

import os

LARGEUR, HAUTEUR = 633, 432
TRAIT = "#000000"
COMPOSANT = "#000080"   # component names and values
BROCHE = "#800000"      # pin numbers
NOTE = "#008000"        # adjustment labels and notes
POLICE = "DejaVu Sans"  # fonts-dejavu-core; the layout is measured with it

elements = []


def p(v):
    """Pixel centre, so that 1-pixel lines fall on whole pixels."""
    return v + 0.5


def ligne(*points, couleur=TRAIT, epaisseur=1):
    d = " ".join(("M" if i == 0 else "L") + f" {p(x)} {p(y)}" for i, (x, y) in enumerate(points))
    elements.append(f'<path d="{d}" fill="none" stroke="{couleur}" stroke-width="{epaisseur}"/>')


def point(x, y):
    elements.append(f'<rect x="{x - 1}" y="{y - 1}" width="3" height="3" fill="{TRAIT}"/>')


def texte(x, y, s, taille=10, couleur=COMPOSANT, ancre="start", gras=False, vertical=False):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    poids = ' font-weight="bold"' if gras else ""
    rotation = f' transform="rotate(-90 {x} {y})"' if vertical else ""
    elements.append(
        f'<text x="{x}" y="{y}" font-family="{POLICE}" font-size="{taille}" fill="{couleur}" '
        f'text-anchor="{ancre}"{poids}{rotation}>{s}</text>')


def rectangle(x, y, l, h, remplissage="none", couleur=TRAIT):
    elements.append(f'<rect x="{p(x)}" y="{p(y)}" width="{l}" height="{h}" '
                    f'fill="{remplissage}" stroke="{couleur}" stroke-width="1"/>')


def resistance_h(x1, x2, y, nom, valeur, dessus=True, variable=False):
    """Horizontal resistor between x1 and x2 (body of 20 x 7 in the middle)."""
    m = (x1 + x2) // 2
    ligne((x1, y), (m - 10, y))
    ligne((m + 10, y), (x2, y))
    rectangle(m - 10, y - 3, 20, 6)
    if variable:
        ligne((m - 9, y + 7), (m + 9, y - 7))
        ligne((m + 9, y - 7), (m + 5, y - 7))
        ligne((m + 9, y - 7), (m + 9, y - 3))
    dy = -8 if dessus else 17
    texte(m, y + dy, f"{nom} {valeur}", taille=9, ancre="middle")


def resistance_v(x, y1, y2, nom, valeur, droite=True, variable=False):
    m = (y1 + y2) // 2
    ligne((x, y1), (x, m - 10))
    ligne((x, m + 10), (x, y2))
    rectangle(x - 3, m - 10, 6, 20)
    if variable:
        ligne((x - 7, m + 9), (x + 7, m - 9))
        ligne((x + 7, m - 9), (x + 3, m - 9))
        ligne((x + 7, m - 9), (x + 7, m - 5))
    if droite:
        texte(x + 9, m - 1, nom, taille=9)
        texte(x + 9, m + 9, valeur, taille=9)
    else:
        texte(x - 9, m - 1, nom, taille=9, ancre="end")
        texte(x - 9, m + 9, valeur, taille=9, ancre="end")


def condensateur_h(x1, x2, y, nom, valeur, dessus=True):
    m = (x1 + x2) // 2
    ligne((x1, y), (m - 2, y))
    ligne((m + 2, y), (x2, y))
    ligne((m - 2, y - 7), (m - 2, y + 7), epaisseur=1)
    ligne((m + 2, y - 7), (m + 2, y + 7), epaisseur=1)
    dy = -10 if dessus else 19
    texte(m, y + dy, f"{nom} {valeur}", taille=9, ancre="middle")


def condensateur_v(x, y1, y2, nom, valeur, droite=True, polarise=False):
    m = (y1 + y2) // 2
    ligne((x, y1), (x, m - 2))
    ligne((x, m + 2), (x, y2))
    ligne((x - 7, m - 2), (x + 7, m - 2))
    if polarise:
        rectangle(x - 7, m + 2, 14, 2, remplissage=TRAIT)
        texte(x - 11 if droite else x + 8, m - 3, "+", taille=9, couleur=TRAIT)
    else:
        ligne((x - 7, m + 2), (x + 7, m + 2))
    if droite:
        texte(x + 10, m - 1, nom, taille=9)
        texte(x + 10, m + 9, valeur, taille=9)
    else:
        texte(x - 10, m - 1, nom, taille=9, ancre="end")
        texte(x - 10, m + 9, valeur, taille=9, ancre="end")


def diode(x1, y1, x2, y2, nom=None, valeur=None, cote=1, petite=False):
    """Diode from anode (x1, y1) to cathode (x2, y2), horizontal or vertical."""
    t = 4 if petite else 6
    if y1 == y2:
        s = 1 if x2 > x1 else -1
        m = (x1 + x2) // 2
        ligne((x1, y1), (m - s * t, y1))
        ligne((m + s * t, y1), (x2, y1))
        elements.append(f'<path d="M {p(m - s * t)} {p(y1 - t)} L {p(m - s * t)} {p(y1 + t)} '
                        f'L {p(m + s * t)} {p(y1)} Z" fill="{TRAIT}" stroke="{TRAIT}"/>')
        ligne((m + s * t, y1 - t), (m + s * t, y1 + t))
        if nom:
            texte(m, y1 - 9 if cote > 0 else y1 + 17, f"{nom} {valeur}", taille=9, ancre="middle")
    else:
        s = 1 if y2 > y1 else -1
        m = (y1 + y2) // 2
        ligne((x1, y1), (x1, m - s * t))
        ligne((x1, m + s * t), (x1, y2))
        elements.append(f'<path d="M {p(x1 - t)} {p(m - s * t)} L {p(x1 + t)} {p(m - s * t)} '
                        f'L {p(x1)} {p(m + s * t)} Z" fill="{TRAIT}" stroke="{TRAIT}"/>')
        ligne((x1 - t, m + s * t), (x1 + t, m + s * t))
        if nom:
            if cote > 0:
                texte(x1 + 9, m - 1, nom, taille=9)
                texte(x1 + 9, m + 9, valeur, taille=9)
            else:
                texte(x1 - 9, m - 1, nom, taille=9, ancre="end")
                texte(x1 - 9, m + 9, valeur, taille=9, ancre="end")


def masse(x, y):
    """Ground symbol hanging under (x, y)."""
    ligne((x, y), (x, y + 5))
    ligne((x - 7, y + 5), (x + 7, y + 5))
    ligne((x - 4, y + 8), (x + 4, y + 8))
    ligne((x - 1, y + 11), (x + 1, y + 11))


def plus5(x, y, texte_tension="+5 V"):
    """Supply arrow above (x, y)."""
    ligne((x, y), (x, y - 6))
    ligne((x - 5, y - 6), (x + 5, y - 6))
    texte(x, y - 9, texte_tension, taille=9, couleur=TRAIT, ancre="middle")


def prise(x, y, nom, legende, vers_droite=True):
    """Video socket: circle for the shield, dot for the centre; the centre
    leaves horizontally at (x, y), the shield goes to ground."""
    elements.append(f'<circle cx="{p(x)}" cy="{p(y)}" r="6" fill="none" stroke="{TRAIT}"/>')
    elements.append(f'<circle cx="{p(x)}" cy="{p(y)}" r="1.5" fill="{TRAIT}"/>')
    masse(x, y + 6)
    if vers_droite:
        texte(x - 8, y - 9, f"{nom} {legende}", taille=9, ancre="start")
    else:
        texte(x + 8, y - 9, f"{nom} {legende}", taille=9, ancre="end")


def circuit(x, y, l, h, broches, titres=()):
    """A chip drawn as a box. `broches` holds (side, offset, number, name):
    side is 'g', 'd', 'h' or 'b'; offset from the box's top or left edge.
    `titres` holds (dy, text, bold) lines centred in the box.
    Returns the outer end of every pin by its number."""
    rectangle(x, y, l, h, remplissage="#ffffff")
    for dy, s, gras, *dx in titres:
        texte(x + (dx[0] if dx else l // 2), y + dy, s, taille=10 if gras else 9, ancre="middle", gras=gras,
              couleur=TRAIT if gras else COMPOSANT)
    bouts = {}
    for cote, decalage, numero, nom_broche in broches:
        if cote == "g":
            by = y + decalage
            ligne((x - 12, by), (x, by))
            texte(x - 3, by - 2, str(numero), taille=9, couleur=BROCHE, ancre="end")
            texte(x + 3, by + 3, nom_broche, taille=9, couleur=TRAIT)
            bouts[numero] = (x - 12, by)
        elif cote == "d":
            by = y + decalage
            ligne((x + l, by), (x + l + 12, by))
            texte(x + l + 3, by - 2, str(numero), taille=9, couleur=BROCHE)
            texte(x + l - 3, by + 3, nom_broche, taille=9, couleur=TRAIT, ancre="end")
            bouts[numero] = (x + l + 12, by)
        elif cote == "h":
            bx = x + decalage
            ligne((bx, y - 12), (bx, y))
            texte(bx + 3, y - 3, str(numero), taille=9, couleur=BROCHE)
            texte(bx, y + 11, nom_broche, taille=9, couleur=TRAIT, ancre="middle")
            bouts[numero] = (bx, y - 12)
        else:
            bx = x + decalage
            ligne((bx, y + h), (bx, y + h + 12))
            texte(bx + 3, y + h + 10, str(numero), taille=9, couleur=BROCHE)
            texte(bx, y + h - 4, nom_broche, taille=9, couleur=TRAIT, ancre="middle")
            bouts[numero] = (bx, y + h + 12)
    return bouts


def corps_nand(x, y, l=24, h=20, vers_gauche=False):
    """NAND body (flat side, half disc, bubble) with its flat side at x."""
    r = h / 2
    s = -1 if vers_gauche else 1
    plat = l - r - 4
    balayage = 0 if vers_gauche else 1
    elements.append(
        f'<path d="M {p(x)} {p(y)} L {p(x + s * plat)} {p(y)} '
        f'A {r} {r} 0 0 {balayage} {p(x + s * plat)} {p(y + h)} L {p(x)} {p(y + h)} Z" '
        f'fill="#ffffff" stroke="{TRAIT}"/>')
    bulle = x + s * (plat + r + 2.5)
    elements.append(f'<circle cx="{p(bulle)}" cy="{p(y + r)}" r="2.5" fill="#ffffff" '
                    f'stroke="{TRAIT}"/>')
    return x + s * (plat + r + 5)


def nand(x, y, entree_haut, entree_bas, sortie):
    """Two-input NAND whose body's top-left corner is (x, y), 26 x 24.
    Inputs at (x - 8, y + 6) and (x - 8, y + 18), output at (x + 40, y + 12).
    Each pin number stands just above its lead."""
    bout = corps_nand(x, y, l=26, h=24)
    ligne((x - 8, y + 6), (x, y + 6))
    ligne((x - 8, y + 18), (x, y + 18))
    ligne((bout, y + 12), (x + 40, y + 12))
    texte(x - 2, y + 4, str(entree_haut), taille=9, couleur=BROCHE, ancre="end")
    texte(x - 2, y + 16, str(entree_bas), taille=9, couleur=BROCHE, ancre="end")
    texte(x + 33, y + 10, str(sortie), taille=9, couleur=BROCHE)
    return (x - 8, y + 6), (x - 8, y + 18), (x + 40, y + 12)


# ---------------------------------------------------------------- the drawing

def alimentation():
    """9-12 V input, 1N4001, 7805 and its capacitors, bottom left."""
    ya = 306
    elements.append(f'<circle cx="{p(16)}" cy="{p(ya)}" r="3" fill="#ffffff" stroke="{TRAIT}"/>')
    elements.append(f'<circle cx="{p(16)}" cy="{p(ya + 30)}" r="3" fill="#ffffff" '
                    f'stroke="{TRAIT}"/>')
    texte(6, ya - 12, "J3 entrée 9-12 V", taille=9)
    texte(4, ya + 4, "+", taille=9, couleur=TRAIT)
    texte(6, ya + 34, "-", taille=10, couleur=TRAIT)
    ligne((16, ya + 33), (16, ya + 40))
    masse(16, ya + 40)
    diode(19, ya, 72, ya, "D1", "1N4001", cote=-1)
    point(84, ya)
    condensateur_v(84, ya, ya + 40, "C1", "100 µF", droite=True, polarise=True)
    masse(84, ya + 40)
    r = circuit(134, ya - 14, 54, 40, [("g", 14, 1, "IN"), ("d", 14, 3, "OUT"),
                                         ("b", 27, 2, "GND")],
                titres=((27, "7805", True),))
    texte(134, ya - 18, "IC4", taille=9)
    ligne((72, ya), r[1])
    masse(*r[2])
    ligne(r[3], (300, ya))
    point(210, ya)
    condensateur_v(210, ya, ya + 40, "", "", droite=True, polarise=True)
    texte(211, ya + 64, "C2", taille=9, ancre="middle")
    masse(210, ya + 40)
    for i, nom in enumerate(("C3", "C4", "C6", "C8")):
        x = 232 + 20 * i
        point(x, ya)
        condensateur_v(x, ya, ya + 40, "", "", droite=True)
        texte(x + 1, ya + 64, nom, taille=9, ancre="middle")
        masse(x, ya + 40)
    texte(300, ya + 78, "C2 : 10 µF ; C3 à C8 : 100 nF ; C4, C6, C8", taille=9, ancre="end")
    texte(300, ya + 88, "au plus près de IC1, IC2, IC3 (découplage)", taille=9, ancre="end")
    plus5(300, ya)


def brochage_74hc00():
    """Top view of the 74HC00 with its four gates, bottom middle."""
    x, y, l = 317, 300, 110
    pas, premier = 16, 12
    h = premier + pas * 6 + 12
    rectangle(x, y, l, h, remplissage="#ffffff")
    elements.append(f'<path d="M {p(x + l / 2 - 6)} {p(y)} A 6 6 0 0 0 {p(x + l / 2 + 6)} {p(y)}" '
                    f'fill="none" stroke="{TRAIT}"/>')
    texte(x, y - 5, "IC2 74HC00 vu de dessus", taille=9)
    yb = [y + premier + pas * i for i in range(7)]
    for i in range(7):
        ligne((x - 8, yb[i]), (x, yb[i]))
        ligne((x + l, yb[i]), (x + l + 4, yb[i]))
        texte(x + 2, yb[i] - 2, str(i + 1), taille=9, couleur=BROCHE)
        texte(x + l - 2, yb[i] - 2, str(14 - i), taille=9, couleur=BROCHE, ancre="end")
    texte(x + 16, yb[6] + 3, "GND", taille=9, couleur=TRAIT)
    texte(x + l - 16, yb[0] + 3, "VCC", taille=9, couleur=TRAIT, ancre="end")

    def porte_gauche(a, b, sortie, nom):
        # inputs from the pins at rows a and b, output back to the pin at row `sortie`
        gx, gy = x + 30, yb[a] + 1
        bout = corps_nand(gx, gy, l=18, h=14)
        ligne((x, yb[a]), (x + 14, yb[a]), (x + 14, gy + 4), (gx, gy + 4))
        ligne((x, yb[b]), (x + 14, yb[b]), (x + 14, gy + 10), (gx, gy + 10))
        ligne((bout, gy + 7), (bout + 4, gy + 7), (bout + 4, yb[sortie]), (x, yb[sortie]))
        texte(gx + 1, gy + 11, nom, taille=9, couleur=COMPOSANT)

    def porte_droite(a, b, sortie, nom):
        gx, gy = x + l - 30, yb[a] + 1
        bout = corps_nand(gx, gy, l=18, h=14, vers_gauche=True)
        ligne((x + l, yb[a]), (x + l - 14, yb[a]), (x + l - 14, gy + 4), (gx, gy + 4))
        ligne((x + l, yb[b]), (x + l - 14, yb[b]), (x + l - 14, gy + 10), (gx, gy + 10))
        ligne((bout, gy + 7), (bout - 4, gy + 7), (bout - 4, yb[sortie]), (x + l, yb[sortie]))
        texte(gx - 1, gy + 11, nom, taille=9, couleur=COMPOSANT, ancre="end")

    porte_gauche(0, 1, 2, "1")
    porte_gauche(3, 4, 5, "2")
    porte_droite(1, 2, 3, "4")   # 13, 12 -> 11
    porte_droite(4, 5, 6, "3")   # 10, 9 -> 8


def dessiner():
    texte(316, 12, "Kalvix : carte d'incrustation de texte vidéo PAL", taille=11, gras=True,
          couleur=TRAIT, ancre="middle")
    # Video path: input socket to output socket along the top.
    yv = 24
    prise(16, yv, "J1", "entrée vidéo")
    prise(616, yv, "J2", "sortie vidéo", vers_droite=False)
    ligne((22, yv), (610, yv))

    # +5 V rail under the video line.
    yr = 48
    ligne((70, yr), (480, yr))
    texte(72, yr - 4, "+5 V", taille=9, couleur=TRAIT)

    # ---- LM1881 sync separator (IC1)
    lm = circuit(96, 99, 92, 80, [
        ("g", 16, 2, "vidéo"), ("g", 34, 7, "p/imp"), ("g", 50, 5, "salve"), ("g", 66, 6, "Rset"),
        ("d", 15, 1, "sync"), ("h", 56, 8, "Vcc"), ("b", 36, 4, "0V"), ("b", 72, 3, "trame")],
        titres=((44, "LM1881", True, 64),))
    texte(96, 94, "IC1", taille=9)
    ligne(lm[8], (lm[8][0], yr)); point(lm[8][0], yr)
    masse(*lm[4])
    for n in (7, 5):
        texte(lm[n][0] - 2, lm[n][1] + 3, "nc", taille=9, couleur=TRAIT, ancre="end")
    xc = 44
    ligne((xc, yv), (xc, lm[2][1])); point(xc, yv)
    condensateur_h(xc, lm[2][0], lm[2][1], "C5", "0,1 µF")
    ligne(lm[6], (60, lm[6][1]))
    resistance_v(60, lm[6][1], 232, "R1", "680 k", droite=False)
    masse(60, 232)

    # ---- the latch: three gates of IC2
    gx = 256
    c_h, c_b, c_s = nand(gx, 108, 9, 10, 8)
    b_h, b_b, b_s = nand(gx, 148, 5, 4, 6)
    a_h, a_b, a_s = nand(196, 190, 1, 2, 3)
    texte(gx + 6, 186, "bascule RS", taille=9, couleur=NOTE)
    texte(gx + 6, 196, "(IC2)", taille=9, couleur=NOTE)
    # Line sync (LM1881 pin 1) resets the latch through pin 9.
    ligne(lm[1], c_h)
    # Cross coupling: 8 -> 5 and 6 -> 10.
    ligne((c_s[0] + 6, c_s[1]), (c_s[0] + 6, 143), (gx - 18, 143), (gx - 18, b_h[1]), b_h)
    point(c_s[0] + 6, c_s[1])
    ligne(b_s, (b_s[0] + 10, b_s[1]), (b_s[0] + 10, 138), (gx - 24, 138), (gx - 24, c_b[1]), c_b)
    # Gate 1 inverts RA3 into pin 4.
    ligne(a_s, (a_s[0] + 4, a_s[1]), (a_s[0] + 4, b_b[1]), b_b)
    ligne(a_h, (a_h[0] - 4, a_h[1]), (a_h[0] - 4, a_b[1]), a_b)
    point(a_h[0] - 4, a_b[1])
    texte(196, 272, "IC2 : broche 14 au +5 V, 7 à la masse ;", taille=9)
    texte(196, 282, "12 et 13 (porte 4 inutilisée) à la masse", taille=9)

    # ---- PIC16C84 (IC3)
    px, py, pl, ph = 396, 96, 96, 190
    pic = circuit(px, py, pl, ph, [
        ("g", 24, 16, "OSC1"), ("g", 44, 15, "OSC2"),
        ("g", 104, 17, "RA0"), ("g", 116, 18, "RA1"), ("g", 128, 3, "RA4"),
        ("g", 140, 2, "RA3"), ("g", 160, 1, "RA2"),
        ("d", 26, 6, "RB0"), ("d", 40, 7, "RB1"), ("d", 54, 8, "RB2"), ("d", 68, 9, "RB3"),
        ("d", 100, 10, "RB4"), ("d", 132, 11, "RB5"), ("d", 150, 12, "RB6"), ("d", 168, 13, "RB7"),
        ("h", 20, 4, "MCLR"), ("h", 76, 14, "VDD"), ("b", 48, 5, "VSS")],
        titres=((80, "IC3", False), (93, "PIC16C84", True), (105, "ou 16F84", False)))
    ligne(pic[14], (pic[14][0], yr)); point(pic[14][0], yr)
    masse(*pic[5])
    for n in (15, 17, 18, 3):
        texte(pic[n][0] - 2, pic[n][1] + 3, "nc", taille=9, couleur=TRAIT, ancre="end")
    for n in (6, 7, 8, 9):
        texte(pic[n][0] + 2, pic[n][1] + 3, "nc", taille=9, couleur=TRAIT)
    resistance_v(pic[4][0], yr, pic[4][1], "R4", "10 k", droite=False)
    point(pic[4][0], yr)
    # RC oscillator on OSC1, stopped through D2 by the latch's output (pin 8).
    xo, yo = 344, pic[16][1]
    ligne((xo, yo), pic[16]); point(xo, yo)
    point(xo, yr)
    resistance_v(xo, yr, 80, "R2", "3,3 k", droite=False)
    resistance_v(xo, 80, yo, "P2", "10 k", droite=True, variable=True)
    texte(xo - 10, 104, "P2 : largeur du texte", taille=9, couleur=NOTE, ancre="end")
    condensateur_v(xo, yo, 176, "C7", "22 pF", droite=True)
    masse(xo, 176)
    diode(xo, yo, c_s[0] + 6, yo)
    texte((xo + c_s[0] + 6) // 2, yo - 9, "D2", taille=9, ancre="middle")
    texte(xo - 3, yo + 17, "1N4148", taille=9, ancre="end")
    # RA3 to gate 1; frame sync (LM1881 pin 3) to RA2.
    ligne(pic[2], (a_h[0] - 4, pic[2][1]), (a_h[0] - 4, a_b[1]))
    ligne(lm[3], (lm[3][0], pic[1][1]), pic[1])

    # ---- video output: RB4 -> D3 -> R3 -> P1 -> output socket
    y4 = pic[10][1]
    diode(pic[10][0], y4, 540, y4)
    texte(522, y4 + 17, "D3 1N4148", taille=9, ancre="middle")
    resistance_h(540, 580, y4, "R3", "220", dessus=True)
    xp = 604
    ligne((580, y4), (xp, y4))
    resistance_v(xp, 110, y4, "P1", "1 k", droite=False, variable=True)
    ligne((xp, 110), (xp, yv)); point(xp, yv)
    texte(xp - 4, 100, "P1 : niveau vidéo", taille=9, couleur=NOTE, ancre="end")

    # ---- selector: diode matrix on RB5..RB7 and the rotary switch S1
    # Input RBn is pin n + 6 of the PIC.
    lignes_rb = {n: pic[n + 6][1] for n in (5, 6, 7)}
    x0, pas = 520, 14
    # Each position with the combination c = 4 x RB7 + 2 x RB6 + RB5 that the
    # firmware must read there: 0 scrolls the long message, 1 to 6 show the
    # short ones, 7 (every input left high by its pull-up) shows nothing.
    positions = [("arrêt", 7), ("défil.", 0)] + [(f"msg {k}", k) for k in range(1, 7)]
    xfin = x0 + pas * (len(positions) - 1) + 6
    for n, y in lignes_rb.items():
        ligne(pic[n + 6], (xfin, y))
    texte(xfin + 2, 216, "1N4148", taille=9, ancre="end")
    yc = 312
    for i, (etiquette, combinaison) in enumerate(positions):
        x = x0 + pas * i
        # the contact pulls low, through a diode each, the inputs that read 0
        tirees = [n for n in (5, 6, 7) if not (combinaison >> (n - 5)) & 1]
        for n in tirees:
            y = lignes_rb[n]
            point(x - 5, y)
            diode(x - 5, y, x - 5, y + 12, petite=True)
            ligne((x - 5, y + 12), (x, y + 12))
        if tirees:
            haut = min(lignes_rb[n] for n in tirees) + 12
            ligne((x, haut), (x, yc - 2))
            for n in tirees:
                if lignes_rb[n] + 12 != haut:
                    point(x, lignes_rb[n] + 12)
        elements.append(f'<circle cx="{p(x)}" cy="{p(yc)}" r="2" fill="#ffffff" '
                        f'stroke="{TRAIT}"/>')
        texte(x + 9, 279, etiquette, taille=9, couleur=NOTE, vertical=True, ancre="end")
    # wiper on "arret", common to ground
    xcom = x0 + pas * 3 + pas // 2
    ycom = 350
    elements.append(f'<circle cx="{p(xcom)}" cy="{p(ycom)}" r="2.5" fill="{TRAIT}"/>')
    ligne((xcom, ycom), (x0 + 2, yc + 3))
    elements.append(f'<path d="M {p(x0 + 1)} {p(yc + 2)} l 8 2 l -5 5 Z" fill="{TRAIT}"/>')
    elements.append(f'<path d="M {p(xcom - 20)} {p(ycom - 8)} A 22 22 0 0 1 {p(xcom + 20)} '
                    f'{p(ycom - 8)}" fill="none" stroke="{TRAIT}" stroke-dasharray="2 2"/>')
    masse(xcom, ycom)
    texte(584, ycom - 4, "S1 rotatif", taille=9)
    texte(584, ycom + 6, "8 positions", taille=9)

    alimentation()
    brochage_74hc00()
    return elements


def svg():
    dessiner()
    entete = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
              f'<!-- Schematic of the Kalvix overlay board, {LARGEUR} x {HAUTEUR}. '
              f'Generated by assets/schema.py: edit that script, not this file. -->\n'
              f'<svg xmlns="http://www.w3.org/2000/svg" width="{LARGEUR}" height="{HAUTEUR}" '
              f'viewBox="0 0 {LARGEUR} {HAUTEUR}">\n'
              f'<rect x="0" y="0" width="{LARGEUR}" height="{HAUTEUR}" fill="#ffffff"/>\n')
    return entete + "\n".join(elements) + "\n</svg>\n"


if __name__ == "__main__":
    chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "schema.svg")
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(svg())
