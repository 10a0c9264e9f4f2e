#pragma once
// The program's own help viewer: a window with a browser that shows the help
// file "kalvix.hlp" (HTML, UTF-8) from its contents page, follows its internal
// links and opens web links in the desktop's browser. It opens beside the
// window that asked for it (its parent), not over it.

#include <QDialog>
#include <filesystem>
#include <vector>

#include "ui/aide/NavigateurAide.h"

namespace kalvix {

class VisionneuseAide : public QDialog {
    Q_OBJECT
  public:
    explicit VisionneuseAide(QWidget* parent = nullptr);

    // Shows the file from its top, the contents page, or says that it is
    // missing when `chemin` is empty or cannot be read, naming the folders
    // where it was looked for.
    void AfficherSommaire(const std::filesystem::path& chemin,
                          const std::vector<std::filesystem::path>& dossiersCherches = {});
    // Then brings the section `ancre` of the file shown to the top.
    void AfficherSection(const QString& ancre);

    NavigateurAide* navigateur() const { return navigateur_; }

    void setVisible(bool visible) override;

  private:
    NavigateurAide* navigateur_;
};

}  // namespace kalvix
