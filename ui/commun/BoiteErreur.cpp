#include "ui/commun/BoiteErreur.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace kalvix {

namespace {

// Room a title bar takes besides its text: the icon and the close box at
// least, with their margins.
constexpr int kCadreTitre = 120;

}  // namespace

void PreparerBoiteErreur(QMessageBox& boite) {
    const QFontMetrics mesure(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int largeur = mesure.horizontalAdvance(boite.windowTitle()) + kCadreTitre;
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout())) {
        // A row of its own across the whole box holds it open.
        grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                        grille->rowCount(), 0, 1, grille->columnCount());
    }
    // Without an owner on the screen, a dialog centres itself on the screen
    // when it is shown, with its final size.
    QWidget* proprietaire = boite.parentWidget();
    if (proprietaire != nullptr && !proprietaire->window()->isVisible())
        boite.setParent(nullptr, boite.windowFlags());
}

void AfficherBoiteErreur(QWidget* proprietaire, const QString& titre, const QString& texte) {
    // An owner not yet shown would place the box where the owner will be.
    QWidget* parent =
        proprietaire != nullptr && proprietaire->window()->isVisible() ? proprietaire : nullptr;
    QMessageBox boite(QMessageBox::Critical, titre, texte, QMessageBox::Ok, parent);
    PreparerBoiteErreur(boite);
    boite.exec();
}

}  // namespace kalvix
