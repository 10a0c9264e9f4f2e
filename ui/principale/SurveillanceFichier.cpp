#include "ui/principale/SurveillanceFichier.h"

#include <QFile>

namespace kalvix {

namespace {

// How long a file must stay still before it is looked at: a writer that
// truncates then writes is not caught half-way.
constexpr int kCalmeMs = 150;

QString Nom(const std::filesystem::path& chemin) {
    return QFile::decodeName(QByteArray::fromStdString(chemin.string()));
}

}  // namespace

SurveillanceFichier::SurveillanceFichier(QObject* parent) : QObject(parent) {
    calme_.setSingleShot(true);
    calme_.setInterval(kCalmeMs);
    connect(&calme_, &QTimer::timeout, this, [this] {
        Rattacher();
        emit change();
    });
    connect(&observateur_, &QFileSystemWatcher::fileChanged, this, &SurveillanceFichier::Evenement);
    connect(&observateur_, &QFileSystemWatcher::directoryChanged, this,
            &SurveillanceFichier::Evenement);
}

void SurveillanceFichier::Surveiller(const std::filesystem::path& fichier) {
    if (fichier == fichier_) return;
    calme_.stop();
    if (!observateur_.files().isEmpty()) observateur_.removePaths(observateur_.files());
    if (!observateur_.directories().isEmpty()) observateur_.removePaths(observateur_.directories());
    fichier_ = fichier;
    nom_ = fichier.empty() ? QString() : Nom(fichier);
    dossier_ = fichier.empty() ? QString() : Nom(fichier.parent_path());
    Rattacher();
}

void SurveillanceFichier::Evenement() {
    // Another file of the folder changing says nothing of this one, but is
    // cheap to look at once things are still.
    Rattacher();
    calme_.start();
}

void SurveillanceFichier::Rattacher() {
    if (fichier_.empty()) return;
    // A name the desktop's encoding cannot hold (Latin-1 bytes under UTF-8)
    // is not found: such a file is not watched, and the check before a save
    // still holds.
    if (!observateur_.directories().contains(dossier_) && QFile::exists(dossier_))
        observateur_.addPath(dossier_);
    // A watch on a file renamed over ends with the old file.
    if (!observateur_.files().contains(nom_) && QFile::exists(nom_)) observateur_.addPath(nom_);
}

}  // namespace kalvix
