/*
 * Asks a two-button modal question and reduces the answer to a bool; the changes themselves are
 * neither restored nor dropped here.
 */
#include "ui/principale/QuestionReprise.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kalvix {

bool DemanderReprise(QWidget* proprietaire, const QString& fichier) {
    // %1 stands twice in the sentence, and a single arg() call fills both places with the name.
    QMessageBox boite(
        QMessageBox::Question,
        QCoreApplication::translate("kalvix::QuestionReprise", " Modifications non enregistrées"),
        QCoreApplication::translate("kalvix::QuestionReprise",
                                    "Kalvix a été fermé par le système alors que les "
                                    "modifications de « %1 » n'étaient pas enregistrées.\n\n"
                                    "Reprendre les modifications non enregistrées de « %1 » ?")
            .arg(fichier),
        QMessageBox::NoButton, proprietaire);
    boite.setObjectName(QStringLiteral("QuestionReprise"));
    QPushButton* reprendre =
        boite.addButton(QCoreApplication::translate("kalvix::QuestionReprise", "&Reprendre"),
                        QMessageBox::AcceptRole);
    boite.addButton(QCoreApplication::translate("kalvix::QuestionReprise", "&Ne pas reprendre"),
                    QMessageBox::DestructiveRole);
    boite.setDefaultButton(reprendre);
    // Set explicitly because Escape must land on the accepting button, not on the one that
    // declines. Closing the box from its title bar follows the same path and returns true.
    boite.setEscapeButton(reprendre);
    boite.exec();
    return boite.clickedButton() == reprendre;
}

}  // namespace kalvix
