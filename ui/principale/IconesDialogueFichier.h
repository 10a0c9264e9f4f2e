#pragma once
// What Qt's own file dialog shows in its "Type" column, in the program's
// language: Qt names a folder with a text its French catalogue does not hold
// ("Folder"); files keep the desktop's name of their type.

#include <QFileIconProvider>

namespace kalvix {

class IconesDialogueFichier : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override;
};

}  // namespace kalvix
