/*
 * Shows the help file in a text browser that fills a window of its own. AfficherSommaire can be
 * called again on the same viewer: it loads, reloads or reports a missing file, depending on the
 * path and on what is already shown.
 */
#include "ui/VisionneuseAide.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/Ressources.h"

namespace kalvix {

VisionneuseAide::VisionneuseAide(QWidget* parent)
    : QDialog(parent, Qt::Window), navigateur_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("VisionneuseAide"));
    setWindowTitle(QStringLiteral("Aide de Kalvix"));
    setWindowIcon(IconeKalvix());
    navigateur_->setObjectName(QStringLiteral("NavigateurAide"));
    navigateur_->setOpenExternalLinks(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(navigateur_);
    resize(640, 560);
}

void VisionneuseAide::AfficherSommaire(const QString& chemin) {
    QFile fichier(chemin);
    // Opened only to learn whether it can be read; the browser loads the file itself.
    if (chemin.isEmpty() || !fichier.open(QIODevice::ReadOnly)) {
        // Forgets the previous page, so that the next call with a readable file loads it anew.
        navigateur_->setSource(QUrl());
        navigateur_->setPlainText(QStringLiteral("Fichier d'aide 'kalvix.hlp' introuvable."));
        return;
    }
    fichier.close();
    // Made absolute so that the same file compares equal to the source already shown.
    const QUrl adresse = QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath());
    if (navigateur_->source() == adresse) {
        // Already on show: read it again (it may have changed) and go back to
        // the contents page.
        navigateur_->reload();
    } else {
        // The type is given explicitly because a .hlp name does not announce HTML.
        navigateur_->setSource(adresse, QTextDocument::HtmlResource);
    }
    navigateur_->scrollToAnchor(QStringLiteral("sommaire"));
    navigateur_->moveCursor(QTextCursor::Start);
}

}  // namespace kalvix
