/*
 * Shows the electrical schematic in a fixed-size dialog, with buttons to copy it to the clipboard
 * and to close. The constructor lays out the controls but leaves the picture label empty; the
 * first show event fills it and centres the dialog. Closing only hides the dialog, so the same
 * object can be run again with its picture already in place. Copying asks ImageSchema() for the
 * image instead of reading the label.
 */
#include "ui/schema/TForm2.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QtGlobal>

#include "ui/commun/CentrageFenetre.h"
#include "ui/commun/ClavierFenetre.h"
#include "ui/commun/Ressources.h"

namespace kalvix {

namespace {

// Client size in pixels, which the fixed geometries below rely on: the buttons end at 436 + 193 =
// 629, 4 short of the right edge, and the lower one at 401 + 25 = 426, 6 above the bottom.
constexpr int kLargeur = 633;
constexpr int kHauteur = 432;

// The windows' sans-serif face, as in the main window.
QFont Police(int pixels) {
    QFont police(QStringLiteral("Liberation Sans"));
    // Guides the choice of a substitute when the named family is not installed. The size is set in
    // pixels, not points, so that the text keeps its proportion to the pixel layout at any
    // resolution.
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(pixels);
    return police;
}

}  // namespace

QString TForm2::Titre() { return tr(" Schéma électrique de l'OSD de type N0CALL"); }

QString TForm2::TexteCopie() {
    return tr(
        "Le schéma électrique a été copié dans le presse-papier du bureau...\n\n"
        "Vous pouvez maintenant l'imprimer ou l'enregistrer à partir de n'importe quel "
        "programme de retouche d'image, comme par exemple GIMP : "
        "Applications/Graphisme/GIMP puis faire [Coller comme/Nouvelle image] dans le "
        "menu [Edition].");
}

// CustomizeWindowHint drops the default decorations, leaving those listed here. The child widgets
// belong to the dialog through their parent and need no deletion.
TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Titre());
    setWindowIcon(IconeKalvix());
    setFont(Police(13));
    setFixedSize(kLargeur, kHauteur);
    setSizeGripEnabled(false);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kLargeur, kHauteur);
    // The schematic is drawn when the window is first shown, not at the
    // program's start, where it would hold up the main window's first input.

    BoutonCopierSchema = new QPushButton(tr("&Copier dans le presse-papier"), this);
    BoutonCopierSchema->setObjectName(QStringLiteral("BoutonCopierSchema"));
    BoutonCopierSchema->setGeometry(436, 369, 193, 25);

    BoutonFermerSchema = new QPushButton(tr("&Fermer la fenêtre"), this);
    BoutonFermerSchema->setObjectName(QStringLiteral("BoutonFermerSchema"));
    BoutonFermerSchema->setGeometry(436, 401, 193, 25);
    BoutonFermerSchema->setDefault(true);

    Edit1 = new QLineEdit(QStringLiteral("https://kalvix.example.org/"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(26, 404, 281, 24);
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    Edit1->setFont(Police(17));

    // Tab goes from close to copy to the address, whereas creation order would have put the copy
    // button first.
    setTabOrder(BoutonFermerSchema, BoutonCopierSchema);
    setTabOrder(BoutonCopierSchema, Edit1);
    BoutonFermerSchema->setFocus();

    connect(BoutonCopierSchema, &QPushButton::clicked, this, &TForm2::BoutonCopierSchemaClick);
    connect(BoutonFermerSchema, &QPushButton::clicked, this, &TForm2::BoutonFermerSchemaClick);
    AppliquerClavierFenetre(this);
    // Enter presses the button that has the focus; elsewhere (the read-only
    // edit box passes it on) it presses the default button, which closes.
}

void TForm2::BoutonCopierSchemaClick() {
    if (QClipboard* pressePapier = QGuiApplication::clipboard()) {
        pressePapier->setImage(ImageSchema());
    }
    QMessageBox::information(this, tr(" Schéma électrique..."), TexteCopie(), QMessageBox::Ok);
}

void TForm2::BoutonFermerSchemaClick() { close(); }

void TForm2::showEvent(QShowEvent* evenement) {
    // Runs for the first show only; later ones keep the picture and wherever the user has moved
    // the dialog.
    if (!dejaPlace_) {
        dejaPlace_ = true;
        Image1->setPixmap(QPixmap::fromImage(ImageSchema()));
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            const QRect zone = ecran->geometry();
            // On a 1920 by 1080 screen the offsets are (1920 - 633) / 2 = 643 and (1080 - 432) / 2
            // = 324. On a screen smaller than the dialog the difference is negative, and qMax
            // keeps the top-left corner on the screen.
            move(zone.x() + qMax(0, (zone.width() - width()) / 2),
                 zone.y() + qMax(0, (zone.height() - height()) / 2));
            CentrerQuandEncadree(this, true);
        }
        BoutonFermerSchema->setFocus();
    }
    // Called last because QDialog places a dialog that has not been moved yet; the move() above
    // has already settled the position.
    QDialog::showEvent(evenement);
}

}  // namespace kalvix
