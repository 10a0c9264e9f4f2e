/*
 * Modal boxes that report the user's choice as a bool, plus an informational one. None of them
 * changes a setting or removes a file: the caller acts on the result. The purge question takes its
 * folder from DossierParametresAffiche, which only formats a path for reading. Texts are looked up
 * under the context "kalvix::TForm1", so changing that string would detach them from their
 * translations.
 */
#include "ui/principale/QuestionsFenetre.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/commun/TitreApplication.h"

namespace kalvix {

// The values listed are fixed text, not read from the settings: a change to the defaults has to be
// repeated here and in the translations.
bool DemanderValeursParDefaut(QWidget* proprietaire) {
    QMessageBox boite(
        QMessageBox::Question,
        QCoreApplication::translate("kalvix::TForm1", " Initialisation des paramètres : "),
        QCoreApplication::translate("kalvix::TForm1",
                                    "Voici les valeurs par défaut des paramètres :\n\n"
                                    "- Position verticale = 12\n"
                                    "- Position horizontale = 10\n"
                                    "- Hauteur des lettres = taille 2\n"
                                    "- Vitesse de défilement = 2 car/s\n\n"
                                    "Souhaitez-vous appliquer ces valeurs ?"),
        QMessageBox::Yes | QMessageBox::No, proprietaire);
    // No is the box's only button with a refusing role, so Qt also picks it for Escape, and
    // closing the box returns false.
    return boite.exec() == QMessageBox::Yes;
}

QString DossierParametresAffiche() {
    const auto dossier = MagasinFichiers(RacineMagasinUtilisateur()).DossierCle(kCleKalvix);
    // Without a configuration folder nothing is stored; the usual place is named.
    if (!dossier) return QStringLiteral("~/.config/Tevrane/Kalvix");
    // Under the home folder, as a user writes it.
    const char* maison = std::getenv("HOME");
    // An unset or relative HOME cannot serve as a base, so the full path is shown instead.
    if (maison != nullptr && maison[0] == '/') {
        // Works on whole path components without reading the disk. With HOME=/home/ana,
        // /home/ana/.config/X gives ".config/X", shown as "~/.config/X"; /home/anabel/X gives
        // "../anabel/X" and is refused below, where a plain prefix test would have accepted it.
        const std::filesystem::path relatif = dossier->lexically_relative(maison);
        // The empty test comes first because begin() of an empty path must not be dereferenced.
        // "." means the folder is the home folder itself, which is shown in full.
        if (!relatif.empty() && *relatif.begin() != ".." && relatif != ".")
            return QStringLiteral("~/") + QFile::decodeName(relatif.c_str());
    }
    return QFile::decodeName(dossier->c_str());
}

bool DemanderPurge(QWidget* proprietaire) {
    QMessageBox boite(
        QMessageBox::Warning,
        QCoreApplication::translate("kalvix::TForm1", " Purger le registre et quitter..."),
        QCoreApplication::translate(
            "kalvix::TForm1",
            "Dossier  [%1]\n\n"
            "Le programme sauvegarde ses paramètres dans ce dossier ; si vous décidez de ne plus "
            "l'utiliser, cette option vous permet de le quitter en retirant toutes les "
            "informations qui y ont été placées. En cas d'utilisation ultérieure, le programme "
            "utilisera simplement ses paramètres par défaut, comme lors du premier lancement.\n\n"
            "Voulez-vous quitter le programme en purgeant ses paramètres ?")
            .arg(DossierParametresAffiche()),
        QMessageBox::Ok | QMessageBox::Cancel, proprietaire);
    // Escape acts as Cancel, so true needs the OK button.
    return boite.exec() == QMessageBox::Ok;
}

// `erreur` opens the message as its first paragraph, and the explanation of the two ways out
// follows.
bool ProposerQuitterSansEnregistrer(QWidget* proprietaire, const QString& erreur) {
    const QString texte =
        QCoreApplication::translate(
            "kalvix::TForm1",
            "%1\n\nLe dossier des paramètres est inutilisable : ils ne pourront pas être "
            "enregistrés tant qu'il le restera. Vous pouvez rester dans le programme (et "
            "réparer le dossier avant de fermer à nouveau) ou quitter sans enregistrer les "
            "paramètres.")
            .arg(erreur);
    QMessageBox boite(QMessageBox::Critical, TitreApplication(), texte, QMessageBox::NoButton,
                      proprietaire);
    QPushButton* rester = boite.addButton(QCoreApplication::translate("kalvix::TForm1", "&Rester"),
                                          QMessageBox::RejectRole);
    QPushButton* quitter =
        boite.addButton(QCoreApplication::translate("kalvix::TForm1", "&Quitter sans enregistrer"),
                        QMessageBox::DestructiveRole);
    // Staying is both the default and the Escape answer, since leaving loses the settings; only a
    // click on `quitter` itself returns true.
    boite.setDefaultButton(rester);
    boite.setEscapeButton(rester);
    PreparerBoiteErreur(boite);
    boite.exec();
    return boite.clickedButton() == quitter;
}

// The HTML tags make Qt show the text as rich text. KALVIX_VERSION must be a string literal known
// at compile time, as QStringLiteral takes nothing else.
void MontrerAPropos(QWidget* proprietaire) {
    QMessageBox::about(
        proprietaire, QCoreApplication::translate("kalvix::TForm1", "À propos de Kalvix"),
        QCoreApplication::translate(
            "kalvix::TForm1",
            "<p><b>Kalvix %1</b></p><p>%2</p><p>Configure l'incrustateur de texte vidéo (PIC16F84, "
            "LM1881, 74HC00, vidéo composite PAL) et écrit son programme.</p>"
            "<p>Logiciel libre sous licence GNU GPL version 3 ou ultérieure "
            "(GPL-3.0-or-later), sans aucune garantie.</p>")
            .arg(QStringLiteral(KALVIX_VERSION), TitreApplication()));
}

}  // namespace kalvix
