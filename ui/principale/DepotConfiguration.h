#pragma once
// A *.kalvix file dropped onto a window opens it: the drag is accepted over
// the window but not over its message boxes, which refuse every drop. The
// file is handed to `ouvrir` once the drop is over.

#include <QObject>
#include <filesystem>
#include <functional>

class QMimeData;
class QPoint;
class QWidget;

namespace kalvix {

class DepotConfiguration : public QObject {
    Q_OBJECT
  public:
    DepotConfiguration(QWidget* fenetre, std::function<void(const std::filesystem::path&)> ouvrir);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    // The *.kalvix file a drag brings at `position`, or nothing.
    std::filesystem::path FichierDepose(const QMimeData* donnees, QPoint position) const;

    QWidget* fenetre_;
    std::function<void(const std::filesystem::path&)> ouvrir_;
};

}  // namespace kalvix
