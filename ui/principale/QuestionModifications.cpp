#include "ui/principale/QuestionModifications.h"

#include <QMessageBox>
#include <QPushButton>

namespace kalvix {

ChoixModifications DemanderModifications(QWidget* proprietaire, const QString& courant,
                                         const QString& aOuvrir) {
    const QString depuis = courant.isEmpty() ? QStringLiteral("La configuration a été modifiée.")
                                             : QStringLiteral(
                                                   "La configuration a été modifiée depuis "
                                                   "l'ouverture ou l'enregistrement de « %1 ».")
                                                   .arg(courant);
    const QString texte =
        depuis +
        QStringLiteral("\n\nVoulez-vous enregistrer les modifications avant d'ouvrir « %1 » ?")
            .arg(aOuvrir);
    QMessageBox boite(QMessageBox::Warning, QStringLiteral(" Configuration modifiée"), texte,
                      QMessageBox::NoButton, proprietaire);
    boite.setObjectName(QStringLiteral("QuestionModifications"));
    QPushButton* enregistrer =
        boite.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* abandonner =
        boite.addButton(QStringLiteral("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton* annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(annuler);
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == enregistrer) return ChoixModifications::Enregistrer;
    if (boite.clickedButton() == abandonner) return ChoixModifications::Abandonner;
    return ChoixModifications::Annuler;
}

}  // namespace kalvix
