#pragma once
// The help viewer's browser. It loads the help file and what the file points
// at (pictures, other pages) only from the help file's own folder and its
// subfolders, only regular files, each of a bounded size: a page pointing at
// /dev/zero, a FIFO or a file elsewhere on the disk shows an empty picture
// instead of freezing the viewer or reading what it should not. The folder
// is kept as bytes; the page addresses the browser sees are names under a
// root of its own, so a folder named in any encoding works.

#include <QTextBrowser>
#include <cstdint>
#include <filesystem>

namespace kalvix {

class NavigateurAide : public QTextBrowser {
    Q_OBJECT
  public:
    // A help page, picture or linked page takes far less than this.
    static constexpr std::uintmax_t kTailleMaxRessource = 4 * 1024 * 1024;

    explicit NavigateurAide(QWidget* parent = nullptr);

    // Shows `fichier` (which must be readable) from its top; its folder
    // becomes the only place resources are loaded from.
    void AfficherFichier(const std::filesystem::path& fichier);

    QVariant loadResource(int type, const QUrl& nom) override;

  private:
    std::filesystem::path dossier_;
};

}  // namespace kalvix
