#include "ui/commun/Ressources.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

// The embedded resources live in the static library: register them once,
// before the first picture is drawn.
static void ChargerRessourcesKalvix() {
    static const bool chargees = [] {
        Q_INIT_RESOURCE(kalvix);
        return true;
    }();
    (void)chargees;
}

namespace kalvix {

namespace {

// Draws an SVG source of the resources at the given size and maps every pixel
// to the nearest of the 16 colours, without dithering (line art stays clean).
QImage Dessiner(const QString& source, QSize taille) {
    ChargerRessourcesKalvix();
    QImage pleine(taille, QImage::Format_RGB32);
    pleine.fill(Qt::white);
    QSvgRenderer dessin(source);
    if (dessin.isValid()) {
        QPainter peintre(&pleine);
        dessin.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    }
    return pleine.convertToFormat(QImage::Format_Indexed8, Palette16Couleurs(),
                                  Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

QList<QRgb> Palette16Couleurs() {
    return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
            qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
            qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80),
            qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
            qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF),
            qRgb(0xFF, 0xFF, 0xFF)};
}

QImage ImageMire() {
    static const QImage mire = Dessiner(QStringLiteral(":/kalvix/mirefond.svg"), QSize(356, 267));
    return mire;
}

QImage ImageSchema() {
    static const QImage schema = Dessiner(QStringLiteral(":/kalvix/schema.svg"), QSize(633, 432));
    return schema;
}

QIcon IconeKalvix() {
    static const QImage icone = Dessiner(QStringLiteral(":/kalvix/icone.svg"), QSize(32, 32));
    return QIcon(QPixmap::fromImage(icone));
}

}  // namespace kalvix
