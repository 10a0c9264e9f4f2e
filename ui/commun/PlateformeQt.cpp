/*
 * Shows the core's messages in Qt boxes, turning their Windows-1252 texts into QString first, and
 * sounds the system beep.
 */
#include "ui/commun/PlateformeQt.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/commun/Windows1252.h"

namespace kalvix {
namespace {

QMessageBox::Icon IconeQt(IconeBoite icone) {
    switch (icone) {
        case IconeBoite::Information:
            return QMessageBox::Information;
        case IconeBoite::Avertissement:
            return QMessageBox::Warning;
        case IconeBoite::Question:
            return QMessageBox::Question;
        case IconeBoite::Erreur:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void BoiteMessageQt::Afficher(std::string_view texte, std::string_view legende, IconeBoite icone) {
    // parent_ turns null if its widget is destroyed, and the box then opens without a parent. exec
    // holds the caller until the box is closed.
    QMessageBox boite(IconeQt(icone), DepuisWindows1252(legende), DepuisWindows1252(texte),
                      QMessageBox::Ok, parent_);
    boite.exec();
}

void BipQt::Sonner() { QApplication::beep(); }

}  // namespace kalvix
