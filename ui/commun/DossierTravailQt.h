#pragma once
// Where the program works and where its installed data are, as the desktop
// menu starts it; how a file dialog is pointed at a folder without losing
// its name.

#include <QString>
#include <filesystem>

namespace kalvix {

// The installed data folder (help file, example asm.bat), found from the
// program's own place: <bin>/../share/kalvix for any prefix.
std::filesystem::path DossierDonneesInstallees();

// Makes the user's Kalvix folder (KALVIX_WORKDIR, else ~/Kalvix) the working
// folder, creating it with the example asm.bat the first time. When it
// cannot, says why in an error box and leaves the working folder as it was.
void EntrerDossierKalvix();

// A folder as a Qt file dialog can be pointed at it. Qt decodes names as
// UTF-8, so a folder named in Latin-1 (or any bytes that are not UTF-8)
// cannot be named to it: such a folder is given under an ASCII name of its
// own, /proc/self/cwd when it is the working folder, else /proc/self/fd/<n>
// on a descriptor held open while this lives. The files the dialog chooses
// in it come back as the bytes of their real names.
class DossierPourDialogue {
  public:
    // `dossier` empty, gone or unreadable: the working folder.
    explicit DossierPourDialogue(const std::filesystem::path& dossier);
    ~DossierPourDialogue();
    DossierPourDialogue(const DossierPourDialogue&) = delete;
    DossierPourDialogue& operator=(const DossierPourDialogue&) = delete;

    // What the dialog is given as its folder (empty: Qt's own choice).
    const QString& Nom() const { return nom_; }
    // A file name that the dialog returned, as bytes.
    std::filesystem::path Fichier(const QString& choisi) const;

  private:
    bool Nommer(const std::filesystem::path& dossier, const std::filesystem::path& courant);

    std::filesystem::path dossier_;
    QString nom_;
    bool remplace_ = false;  // `nom_` stands for `dossier_`
    int descripteur_ = -1;
};

}  // namespace kalvix
