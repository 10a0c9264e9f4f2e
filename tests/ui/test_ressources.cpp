// The program's pictures: sizes, 16-colour palettes, and what each drawing
// must leave free or stand out against.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include "tests/ui/AideTestsUi.h"
#include "ui/commun/Ressources.h"

namespace kalvix {
namespace {

// Counts palette entries, not colours: two entries of the same colour give two indices. The image
// must have a palette and the zone must lie inside it. Both bounds are included, since QRect's
// bottom() and right() are the last row and column of the rectangle.
QSet<int> IndicesUtilises(const QImage& image, const QRect& zone) {
    QSet<int> indices;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) indices.insert(image.pixelIndex(x, y));
    }
    return indices;
}

void Enregistrer(const QImage& image, const QString& nom) {
    image.save(test::DossierCaptures() + QLatin1Char('/') + nom);
}

TEST(Ressources, ChaqueImageEstIndexeeSur16CouleursAuPlusEtALaBonneTaille) {
    struct Cas {
        const char* nom;
        QImage image;
        QSize taille;
    };
    // The icon comes as a pixmap without a palette, so it is converted here; its format and colour
    // count then follow from the conversion, and the pixel loop further down is what really checks
    // its colours.
    const Cas cas[] = {
        {"mire", ImageMire(), QSize(356, 267)},
        {"schema", ImageSchema(), QSize(633, 432)},
        {"icone",
         IconeKalvix().pixmap(32, 32).toImage().convertToFormat(
             QImage::Format_Indexed8, Palette16Couleurs(), Qt::ThresholdDither),
         QSize(32, 32)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_FALSE(c.image.isNull());
        EXPECT_EQ(c.image.size(), c.taille);
        EXPECT_EQ(c.image.format(), QImage::Format_Indexed8);
        // Indexed8 allows up to 256 entries, so the format alone does not prove the limit of 16.
        EXPECT_LE(c.image.colorCount(), 16);
        // A real drawing, not a blank stand-in.
        EXPECT_GE(IndicesUtilises(c.image, c.image.rect()).size(), 4);
    }
    // The icon, drawn at its own size, loses no colour when reduced to the palette.
    const QImage icone = IconeKalvix().pixmap(32, 32).toImage();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The alpha is forced to opaque so that only red, green and blue are compared: a fully
            // transparent 0x00000000 is looked up as 0xFF000000, black.
            ASSERT_TRUE(Palette16Couleurs().contains(icone.pixel(x, y) | 0xFF000000u))
                << x << "," << y;
        }
    }
    Enregistrer(ImageMire(), QStringLiteral("mire.png"));
    Enregistrer(ImageSchema(), QStringLiteral("schema-seul.png"));
}

TEST(Ressources, LaMireEstAssezSombrePourQueDesLettresBlanchesSeDetachent) {
    const QImage mire = ImageMire();
    int blancs = 0;
    qint64 luminosite = 0;
    for (int y = 0; y < mire.height(); ++y) {
        for (int x = 0; x < mire.width(); ++x) {
            const QRgb couleur = mire.pixel(x, y);
            if (couleur == qRgb(255, 255, 255)) ++blancs;
            luminosite += qGray(couleur);
        }
    }
    const qint64 pixels = qint64(mire.width()) * mire.height();
    EXPECT_EQ(blancs, 0);
    // The mean grey must stay in the lower half of 0 to 255. The integer division does not shift
    // the limit: a mean of 127.9 gives 127 and passes, 128.0 gives 128 and fails.
    EXPECT_LT(luminosite / pixels, 128);
}

TEST(Ressources, LeSchemaLaisseLibresLesZonesDesBoutonsEtDeLAdresse) {
    const QImage schema = ImageSchema();
    // Corners are inclusive: the first zone is 194 by 58 pixels, from 436 to 629 and from 369 to
    // 426.
    const QRect zones[] = {QRect(QPoint(436, 369), QPoint(629, 426)),
                           QRect(QPoint(26, 404), QPoint(307, 428))};
    for (const QRect& zone : zones) {
        SCOPED_TRACE(zone.x());
        // A single index means plain background; one pixel of a line or letter in another entry
        // would make it 2.
        EXPECT_EQ(IndicesUtilises(schema, zone).size(), 1);
    }
}

TEST(Ressources, LesTextesDuSchemaOntAuMoins9Pixels) {
    QFile source(QStringLiteral(KALVIX_SOURCE_DIR "/assets/schema.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(source.readAll());
    int textes = 0;
    for (const auto& m : QRegularExpression(R"re(font-size="([0-9.]+)")re").globalMatch(svg)) {
        ++textes;
        EXPECT_GE(m.captured(1).toDouble(), 9.0);
    }
    // Shows that the pattern did find the sizes; without a match the loop above would check
    // nothing and still pass.
    EXPECT_GT(textes, 100);
    // The labels a board builder looks for.
    for (const char* etiquette : {"P1 : niveau vidéo", "P2 : largeur du texte", "LM1881",
                                  "PIC16C84", "7805", "1N4001", "74HC00", "arrêt"}) {
        EXPECT_TRUE(svg.contains(QString::fromUtf8(etiquette))) << etiquette;
    }
}

}  // namespace
}  // namespace kalvix
