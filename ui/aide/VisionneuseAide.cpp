#include "ui/aide/VisionneuseAide.h"

#include <QFile>
#include <QUrl>
#include <QVBoxLayout>

#include "config/LectureBornee.h"
#include "ui/commun/PlaceACote.h"
#include "ui/commun/Ressources.h"

namespace kalvix {

namespace {

// Narrower, the help's pages would be hard to read.
constexpr int kLargeurMinimum = 420;

}  // namespace

VisionneuseAide::VisionneuseAide(QWidget* parent)
    : QDialog(parent, Qt::Window), navigateur_(new NavigateurAide(this)) {
    setObjectName(QStringLiteral("VisionneuseAide"));
    setWindowTitle(tr("Aide de Kalvix"));
    setWindowIcon(IconeKalvix());
    navigateur_->setObjectName(QStringLiteral("NavigateurAide"));
    navigateur_->setOpenExternalLinks(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(navigateur_);
    resize(640, 560);
}

void VisionneuseAide::setVisible(bool visible) {
    // Each time it opens, as the window that asks may have moved; a dialog
    // that is placed is not centred over its parent by Qt.
    if (visible && !isVisible() && parentWidget() != nullptr)
        PlacerACoteDe(*this, *parentWidget(), kLargeurMinimum);
    QDialog::setVisible(visible);
}

void VisionneuseAide::AfficherSommaire(const std::filesystem::path& chemin,
                                       const std::vector<std::filesystem::path>& dossiersCherches) {
    if (chemin.empty() || !LireFichierBorne(chemin, NavigateurAide::kTailleMaxRessource).Lu()) {
        navigateur_->setSource(QUrl());
        QString texte = tr("Fichier d'aide 'kalvix.hlp' introuvable.");
        if (!dossiersCherches.empty()) {
            texte += QStringLiteral("\n\n") + tr("Dossiers parcourus :");
            for (const std::filesystem::path& dossier : dossiersCherches)
                texte += QStringLiteral("\n    ") + QFile::decodeName(dossier.c_str());
        }
        navigateur_->setPlainText(texte);
        return;
    }
    navigateur_->AfficherFichier(chemin);
    navigateur_->scrollToAnchor(QStringLiteral("sommaire"));
    navigateur_->moveCursor(QTextCursor::Start);
}

void VisionneuseAide::AfficherSection(const QString& ancre) {
    if (navigateur_->source().isEmpty()) return;  // the file is missing
    navigateur_->scrollToAnchor(ancre);
}

}  // namespace kalvix
