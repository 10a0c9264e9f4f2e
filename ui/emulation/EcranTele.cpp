/*
 * Paints the woven frame over the test card, then the safe areas' frames and names. Montrer,
 * MontrerZones and ChoisirVue store what they are given and ask for a repaint; Dessiner draws from
 * that state for the size it is told, in the widget or in a picture apart. Point, the one mapping
 * from microseconds and field lines to pixels, places the cells and the frames, and TexteDans goes
 * through it backwards to find which cells lie under a name.
 */
#include "ui/emulation/EcranTele.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "emulation/ZonesEcran.h"
#include "ui/commun/Ressources.h"

namespace kalvix {

namespace {

constexpr double kLargeurVisibleUs = kFinActifUs - kDebutActifUs;
// The last active line is shown too, hence the + 1. These are lines of one field; the woven image
// has two rows for each.
constexpr double kLignesVisibles = kDerniereLigneActive + 1 - kPremiereLigneActive;
// One screen pixel per frame row: 576 rows, 768 columns for square pixels in 4:3.
constexpr int kLargeurFois1 = 768;
constexpr int kHauteurFois1 = 576;
const QColor kCouleurAction(255, 190, 0);
const QColor kCouleurTitres(0, 210, 255);

// Where a name set in `taillePolice` pixels, centred in `place`, puts its
// ink: the band, or more when the type is taller than the band.
QRectF Encre(const QRectF& place, int taillePolice) {
    // Type of 7 pixels in a band 5 high runs over by (7 + 2 - 5) / 2 = 2 pixels above and below.
    const double deborde = std::max(0.0, (taillePolice + 2 - place.height()) / 2);
    return place.adjusted(0, -deborde, 0, deborde);
}

QRectF Rectangle(QSize taille, const ZoneTrame& z) {
    return QRectF(EcranTele::Point(taille, z.debutUs, z.premiereLigne),
                  EcranTele::Point(taille, z.finUs, z.finLignes));
}

}  // namespace

EcranTele::EcranTele(QWidget* parent) : QWidget(parent), mire_(ImageMire()) {
    setObjectName("EcranTele");
    ChoisirVue(VueEcran::Ajustee);
}

void EcranTele::Montrer(const ImageEntrelacee& image) {
    image_ = image;
    // update() asks for a paint without doing it: images shown in quick succession may share one.
    update();
}

void EcranTele::MontrerZones(bool oui) {
    zones_ = oui;
    update();
}

void EcranTele::ChoisirVue(VueEcran vue) {
    vue_ = vue;
    if (vue == VueEcran::Ajustee) {
        setMinimumSize(320, 240);
        // setFixedSize in a pixel view sets both limits, so the maximum has to be lifted again
        // here.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        const int k = vue == VueEcran::Fois1 ? 1 : 2;
        setFixedSize(kLargeurFois1 * k, kHauteurFois1 * k);
    }
    updateGeometry();
    update();
}

QSize EcranTele::sizeHint() const {
    // In a pixel view setFixedSize has made the minimum the fixed size.
    return vue_ == VueEcran::Ajustee ? QSize(640, 480) : minimumSize();
}

QRectF EcranTele::RectangleImage(QSize taille) {
    // The tighter side decides: 1000 x 600 gives min(1000, 800) = 800 by 600, with bars of 100
    // left and right.
    const double largeur = std::min<double>(taille.width(), taille.height() * 4.0 / 3.0);
    const double hauteur = largeur * 3.0 / 4.0;
    return {(taille.width() - largeur) / 2, (taille.height() - hauteur) / 2, largeur, hauteur};
}

QPointF EcranTele::Point(QSize taille, double us, double ligne) {
    const QRectF r = RectangleImage(taille);
    // Linear and not clamped: points before the visible part fall outside the picture, which lets
    // callers take Point(0, 0) as their origin.
    return {r.left() + (us - kDebutActifUs) * r.width() / kLargeurVisibleUs,
            r.top() + (ligne - kPremiereLigneActive) * r.height() / kLignesVisibles};
}

bool EcranTele::TexteDans(const QRectF& zone, QSize taille) const {
    if (image_.colonnes == 0) return false;
    const QPointF origine = Point(taille, 0, 0);
    const QPointF unite = Point(taille, 1, 1) - origine;  // one us, one field line
    const double colonneUs = image_.dureeColonneNs / 1000.0;
    // One cell more on each side makes up for the truncation here and the rounding of the painted
    // edges; the bounds are then kept within the image.
    const int c0 =
        std::max(0, static_cast<int>((zone.left() - origine.x()) / unite.x() / colonneUs) - 1);
    const int c1 =
        std::min(image_.colonnes - 1,
                 static_cast<int>((zone.right() - origine.x()) / unite.x() / colonneUs) + 1);
    // Two image rows to a field line: 20 pixels below the origin, at 2 pixels a line, is row 20,
    // searched from 19.
    const int r0 = std::max(0, static_cast<int>(2 * (zone.top() - origine.y()) / unite.y()) - 1);
    const int r1 = std::min(image_.lignes - 1,
                            static_cast<int>(2 * (zone.bottom() - origine.y()) / unite.y()) + 1);
    // A cell painted grey counts as text just as a lit one does.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (image_.Valeur(r, c) != Lumiere::Eteint) return true;
    return false;
}

void EcranTele::Dessiner(QPainter& p, QSize taille) const {
    p.fillRect(QRect(QPoint(0, 0), taille), Qt::black);
    const QRectF cadre = RectangleImage(taille);
    p.save();
    p.setClipRect(cadre);
    if (!mire_.isNull()) p.drawImage(cadre, mire_);
    if (image_.colonnes != 0) {
        const QPointF origine = Point(taille, 0, 0);
        const QPointF unite = Point(taille, 1, 1) - origine;
        const double largeur = image_.dureeColonneNs / 1000.0 * unite.x();
        const double demiLigne = unite.y() / 2;
        const QColor remanent(150, 150, 150);
        for (int r = 0; r < image_.lignes; ++r) {
            const double y = origine.y() + r * demiLigne;
            if (y + demiLigne < cadre.top() || y > cadre.bottom()) continue;
            for (int c = 0; c < image_.colonnes; ++c) {
                const Lumiere l = image_.Valeur(r, c);
                if (l == Lumiere::Eteint) continue;
                // Rounded edges: neighbouring rows and cells meet without a seam.
                const QRectF cellule(origine.x() + c * largeur, y, largeur, demiLigne);
                p.fillRect(
                    QRectF(QPointF(std::round(cellule.left()), std::round(cellule.top())),
                           QPointF(std::round(cellule.right()), std::round(cellule.bottom()))),
                    l == Lumiere::Allume ? QColor(Qt::white) : remanent);
            }
        }
    }
    // The frames and names are drawn without the clip.
    p.restore();
    if (!zones_) return;
    for (const ZoneTrame* zone : {&kZoneActionSure, &kZoneTitresSure}) {
        p.setPen(QPen(zone == &kZoneActionSure ? kCouleurAction : kCouleurTitres, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Rectangle(taille, *zone));
    }
    for (const NomZone& n : NomsZones(taille)) {
        QFont police = font();
        police.setPixelSize(n.taillePolice);
        p.setFont(police);
        // On a dark ground of its own: the test card's colours, navy among
        // them, never drown the name.
        p.fillRect(n.place, QColor(0, 0, 0, 200));
        p.setPen(n.couleur);
        p.drawText(n.place, Qt::AlignCenter, n.nom);
    }
}

std::vector<EcranTele::NomZone> EcranTele::NomsZones(QSize taille) const {
    std::vector<NomZone> noms;
    if (!zones_) return noms;
    const struct {
        const ZoneTrame& zone;
        const ZoneTrame& exterieur;  // the frame around it: its name goes between the two
        QColor couleur;
        const char* nom;
    } cadres[] = {{kZoneActionSure, kImageVisible, kCouleurAction, QT_TR_NOOP("action 90 %")},
                  {kZoneTitresSure, kZoneActionSure, kCouleurTitres, QT_TR_NOOP("titres 80 %")}};
    for (const auto& c : cadres) {
        const QRectF r = Rectangle(taille, c.zone);
        const QRectF dehors = Rectangle(taille, c.exterieur);
        // In a corner of the band between this frame and the next one out,
        // the first corner where no text lies.
        const double bande = r.top() - dehors.top();
        QFont police = font();
        // A band of 10 pixels gives type of 8; one of 5 gives 3, raised to 7, which then runs over
        // the band as Encre reckons.
        const int taillePolice = std::clamp(static_cast<int>(bande) - 2, 7, 12);
        police.setPixelSize(taillePolice);
        const QString nom = tr(c.nom);
        // Two pixels of margin on each side of the centred name.
        const double largeurNom = QFontMetricsF(police).horizontalAdvance(nom) + 4;
        const QRectF basDroite(r.right() - largeurNom, r.bottom(), largeurNom,
                               dehors.bottom() - r.bottom());
        const QRectF hautDroite(r.right() - largeurNom, dehors.top(), largeurNom, bande);
        const QRectF basGauche(r.left(), r.bottom(), largeurNom, dehors.bottom() - r.bottom());
        const QRectF hautGauche(r.left(), dehors.top(), largeurNom, bande);
        // The two names start from opposite corners, and a corner where a
        // name already stands is passed over: the names never meet, even
        // when the bands are thinner than their type.
        const bool action = &c.zone == &kZoneActionSure;
        // Both lists need the same length for the conditional below to yield an array to loop
        // over. When the four corners fail, the name is left out.
        const QRectF coinsAction[] = {basDroite, hautDroite, basGauche, hautGauche};
        const QRectF coinsTitres[] = {hautGauche, basGauche, hautDroite, basDroite};
        for (const QRectF& coin : action ? coinsAction : coinsTitres) {
            if (TexteDans(coin, taille)) continue;
            const QRectF encre = Encre(coin, taillePolice);
            const bool libre = std::none_of(noms.begin(), noms.end(), [&](const NomZone& autre) {
                return Encre(autre.place, autre.taillePolice).intersects(encre);
            });
            if (!libre) continue;
            noms.push_back({coin, nom, c.couleur, taillePolice});
            break;
        }
    }
    return noms;
}

void EcranTele::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Dessiner(p, size());
    // Counts paints of the widget alone, not calls of Dessiner for a picture apart.
    ++peintures_;
}

}  // namespace kalvix
