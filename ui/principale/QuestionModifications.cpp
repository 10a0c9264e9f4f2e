/*
 * Puts a three-button question and turns the button pressed into a ChoixModifications. The two
 * public functions only pick a sentence and fill in the names; Demander shows it and reads the
 * answer, so both questions share the same buttons, default and Escape behaviour. Nothing is saved
 * or discarded here: acting on the answer is left to the caller.
 */
#include "ui/principale/QuestionModifications.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace kalvix {

namespace {

// French sets a blank before "?" and "!": a non-breaking one, so that a
// line of the box never holds "?" alone.
QString Insecables(QString texte) {
    // Only a plain space directly before the mark matches; \1 puts the captured mark back, so
    // "configuration ?" keeps its "?" and changes just the blank. It runs on the finished text,
    // file names included, which alters what is displayed and not the names themselves.
    static const QRegularExpression avant(QStringLiteral(" ([?!])"));
    return texte.replace(avant, QStringLiteral("\u00A0\\1"));
}

// Blocks in exec() until the user answers. The box lives on the stack and owns its buttons, so
// their pointers are valid only inside this function.
ChoixModifications Demander(QWidget* proprietaire, const QString& texte) {
    QMessageBox boite(
        QMessageBox::Warning,
        QCoreApplication::translate("kalvix::QuestionModifications", " Configuration modifiée"),
        Insecables(texte), QMessageBox::NoButton, proprietaire);
    boite.setObjectName(QStringLiteral("QuestionModifications"));
    QPushButton* enregistrer = boite.addButton(
        QCoreApplication::translate("kalvix::QuestionModifications", "&Enregistrer"),
        QMessageBox::AcceptRole);
    QPushButton* abandonner = boite.addButton(
        QCoreApplication::translate("kalvix::QuestionModifications", "&Ne pas enregistrer"),
        QMessageBox::DestructiveRole);
    QPushButton* annuler =
        boite.addButton(QCoreApplication::translate("kalvix::QuestionModifications", "Annuler"),
                        QMessageBox::RejectRole);
    // Enter on the untouched box, Escape and the title bar's close button all end in Annuler, so a
    // reflex key press neither writes the file nor drops the changes.
    boite.setDefaultButton(annuler);
    boite.setEscapeButton(annuler);
    boite.exec();
    // With buttons added by hand, exec()'s return value is not a standard button code, so the
    // clicked pointer is compared. Whatever is not one of the first two counts as a cancel.
    if (boite.clickedButton() == enregistrer) return ChoixModifications::Enregistrer;
    if (boite.clickedButton() == abandonner) return ChoixModifications::Abandonner;
    return ChoixModifications::Annuler;
}

}  // namespace

// Four wordings, one for each mix of known and empty names, because a sentence with an empty « »
// would make no sense.
ChoixModifications DemanderModifications(QWidget* proprietaire, const QString& courant,
                                         const QString& aOuvrir) {
    // Both names in one pass: a name holding "%2" stays as it is.
    QString texte;
    if (aOuvrir.isEmpty()) {
        texte = courant.isEmpty()
                    ? QCoreApplication::translate(
                          "kalvix::QuestionModifications",
                          "La configuration a été modifiée.\n\nVoulez-vous enregistrer les "
                          "modifications avant d'ouvrir une autre configuration ?")
                    : QCoreApplication::translate(
                          "kalvix::QuestionModifications",
                          "La configuration a été modifiée depuis l'ouverture ou "
                          "l'enregistrement de « %1 ».\n\nVoulez-vous enregistrer les "
                          "modifications avant d'ouvrir une autre configuration ?")
                          .arg(courant);
    } else {
        // The number of a place marker depends on the branch: `aOuvrir` is %1 when it stands alone
        // and %2 after `courant`. A translation has to keep the numbers of its own source
        // sentence.
        texte = courant.isEmpty()
                    ? QCoreApplication::translate(
                          "kalvix::QuestionModifications",
                          "La configuration a été modifiée.\n\nVoulez-vous enregistrer les "
                          "modifications avant d'ouvrir « %1 » ?")
                          .arg(aOuvrir)
                    : QCoreApplication::translate(
                          "kalvix::QuestionModifications",
                          "La configuration a été modifiée depuis l'ouverture ou "
                          "l'enregistrement de « %1 ».\n\nVoulez-vous enregistrer les "
                          "modifications avant d'ouvrir « %2 » ?")
                          .arg(courant, aOuvrir);
    }
    return Demander(proprietaire, texte);
}

// Expects a non-empty name: unlike DemanderModifications, it has no wording without one.
ChoixModifications DemanderModificationsAvantDeQuitter(QWidget* proprietaire,
                                                       const QString& courant) {
    return Demander(proprietaire,
                    QCoreApplication::translate(
                        "kalvix::QuestionModifications",
                        "La configuration a été modifiée depuis l'ouverture ou l'enregistrement "
                        "de « %1 ».\n\nVoulez-vous enregistrer les modifications avant de "
                        "quitter ?")
                        .arg(courant));
}

}  // namespace kalvix
