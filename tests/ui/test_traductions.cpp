// The window's English: ui/traductions/kalvix_en.ts has an English text for
// every French text of the code and nothing more, and the program embeds it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTranslator>

#include "support/DossierTemporaire.h"
#include "tests/ui/AnglaisTestsUi.h"

namespace kalvix {
namespace {

const QString kFichierTs = QStringLiteral(KALVIX_SOURCE_DIR "/ui/traductions/kalvix_en.ts");

// What is wrong with the entries of a .ts: one line per faulty entry.
QStringList EntreesFautives(const QString& fichier) {
    QString erreur;
    QStringList fautes;
    for (const test::EntreeTraduction& entree : test::LireTraductions(fichier, erreur)) {
        const QString ou =
            entree.contexte + QStringLiteral(": \"") + entree.source + QStringLiteral("\"");
        if (entree.type == u"unfinished")
            fautes << QStringLiteral("untranslated ") + ou;
        else if (entree.type == u"vanished" || entree.type == u"obsolete")
            fautes << QStringLiteral("no longer in the code ") + ou;
        else if (entree.traduction.trimmed().isEmpty())
            fautes << QStringLiteral("empty ") + ou;
    }
    if (!erreur.isEmpty()) fautes << erreur;
    return fautes;
}

// lupdate, as the build's kalvix_ui_lupdate target runs it, on a copy of the
// committed file: what it would add comes in unfinished, what the code no
// longer has is marked vanished.
TEST(Traductions, LAnglaisDeLaFenetreEstCompletEtAJour) {
    test::DossierTemporaire dossier;
    const QString copie = QString::fromStdString((dossier / "kalvix_en.ts").string());
    ASSERT_TRUE(QFile::copy(kFichierTs, copie));
    QStringList arguments =
        QString::fromUtf8(KALVIX_OPTIONS_LUPDATE).split(u' ', Qt::SkipEmptyParts);
    arguments << QStringLiteral(KALVIX_SOURCE_DIR "/ui") << QStringLiteral("-ts") << copie;
    QProcess lupdate;
    lupdate.start(QStringLiteral(KALVIX_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QStringList fautes = EntreesFautives(copie);
    EXPECT_TRUE(fautes.isEmpty())
        << "ui/traductions/kalvix_en.ts is not complete (build the target kalvix_ui_lupdate, "
           "then translate):\n  "
        << fautes.join(QStringLiteral("\n  ")).toStdString();
}

TEST(Traductions, LAnglaisEstEmbarqueDansLeProgramme) {
    QTranslator anglais;
    ASSERT_TRUE(anglais.load(QStringLiteral("kalvix_en"), QStringLiteral(":/traductions")));
    EXPECT_FALSE(anglais.isEmpty());
}

}  // namespace
}  // namespace kalvix
