/*
 * Names folders through the program's own translations; a root, though also a directory, keeps the
 * name QFileIconProvider gives it.
 */
#include "ui/principale/IconesDialogueFichier.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kalvix {

QString IconesDialogueFichier::type(const QFileInfo& info) const {
    if (info.isDir() && !info.isRoot())
        return QCoreApplication::translate("kalvix::DialoguesFichierQt", "Dossier");
    return QFileIconProvider::type(info);
}

}  // namespace kalvix
