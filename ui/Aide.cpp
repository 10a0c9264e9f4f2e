/*
 * Finds the help file and shows its contents page in a viewer window that is reused from one call
 * to the next. OuvrirAide first gets the viewer for the owner, then gives it the path found, which
 * is empty when no folder has the file, and last brings the window to the front.
 */
#include "ui/Aide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "ui/DossierTravailQt.h"
#include "ui/VisionneuseAide.h"

namespace kalvix {

namespace {

const QString kNomFichierAide = QStringLiteral("kalvix.hlp");

VisionneuseAide* VisionneuseDe(QWidget* proprietaire) {
    if (proprietaire == nullptr) {
        // Without an owner there is one viewer for the whole program.
        static QPointer<VisionneuseAide> sansProprietaire;
        // The viewer deletes itself when closed; QPointer then turns null, so the next call builds
        // a new one instead of using a dangling pointer.
        if (sansProprietaire.isNull()) {
            sansProprietaire = new VisionneuseAide();
            sansProprietaire->setAttribute(Qt::WA_DeleteOnClose);
        }
        return sansProprietaire;
    }
    auto* existante =
        proprietaire->findChild<VisionneuseAide*>(QString(), Qt::FindDirectChildrenOnly);
    return existante != nullptr ? existante : new VisionneuseAide(proprietaire);
}

}  // namespace

QString CheminFichierAide() {
    const QStringList dossiers = {QDir::currentPath(), DossierDonneesInstallees(),
                                  QCoreApplication::applicationDirPath()};
    // The first readable file wins, so a copy in the current folder hides the others.
    for (const QString& dossier : dossiers) {
        const QFileInfo fichier(QDir(dossier), kNomFichierAide);
        if (fichier.isFile() && fichier.isReadable()) return fichier.absoluteFilePath();
    }
    return QString();
}

void OuvrirAide(QWidget* proprietaire) {
    VisionneuseAide* visionneuse = VisionneuseDe(proprietaire);
    visionneuse->AfficherSommaire(CheminFichierAide());
    visionneuse->show();
    visionneuse->raise();
    visionneuse->activateWindow();
}

}  // namespace kalvix
