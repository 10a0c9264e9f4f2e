#pragma once
// Watches one file for changes made by anyone (another window, another
// program, a hand edit, a sync): `change` comes once a burst of changes has
// settled. It says only that the file may have changed, the program's own
// saves included; whoever follows it compares the content.
//
// A file replaced whole (a new file renamed over it, as every careful writer
// does) is another file for the system: the folder is watched too, and the
// file is watched again whenever it is there.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>

namespace kalvix {

class SurveillanceFichier : public QObject {
    Q_OBJECT
  public:
    explicit SurveillanceFichier(QObject* parent = nullptr);

    // The file to watch from now on; empty: none.
    void Surveiller(const std::filesystem::path& fichier);
    const std::filesystem::path& Fichier() const { return fichier_; }

  signals:
    void change();

  private:
    void Evenement();
    void Rattacher();

    QFileSystemWatcher observateur_;
    QTimer calme_;
    std::filesystem::path fichier_;
    QString nom_;
    QString dossier_;
};

}  // namespace kalvix
