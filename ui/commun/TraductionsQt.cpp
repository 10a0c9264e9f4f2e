/*
 * Keeps at most one translator of its own installed in the application, replacing it at each call.
 */
#include "ui/commun/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalvix {
namespace {

// The translator installed by the last call; owned by the application.
QTranslator* installe = nullptr;

QTranslator* Charger(const QString& nom, const QString& dossier) {
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    // A translator that fails to load is deleted at once instead of staying with the application
    // until its end.
    if (!traducteur->load(nom, dossier)) {
        delete traducteur;
        return nullptr;
    }
    return traducteur;
}

}  // namespace

bool ChargerTraductions(Langue langue) {
    // The old translator goes before the new one is tried, so a failed load leaves installe null
    // and none of ours installed.
    if (installe != nullptr) {
        QCoreApplication::removeTranslator(installe);
        delete installe;
        installe = nullptr;
    }
    installe = langue == Langue::Anglais
                   ? Charger(QStringLiteral("kalvix_en"), QStringLiteral(":/traductions"))
                   : Charger(QStringLiteral("qtbase_fr"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (installe == nullptr) return false;
    QCoreApplication::installTranslator(installe);
    return true;
}

}  // namespace kalvix
