// The "Configuration modifiée" question and Qt's file dialog, in French as
// the program speaks it: no "?" alone at the head of a line, "Dossier" in
// the dialog's Type column.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>

#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "ui/principale/IconesDialogueFichier.h"
#include "ui/principale/QuestionModifications.h"

namespace kalvix {
namespace {

// The lines the box's label breaks its text into, at the label's width.
QStringList Lignes(const QLabel& etiquette) {
    QStringList lignes;
    for (const QString& paragraphe : etiquette.text().split(QLatin1Char('\n'))) {
        QTextLayout mise(paragraphe, etiquette.font());
        mise.beginLayout();
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
            ligne.setLineWidth(etiquette.contentsRect().width());
            lignes.append(paragraphe.mid(ligne.textStart(), ligne.textLength()).trimmed());
        }
        mise.endLayout();
    }
    return lignes;
}

TEST(QuestionModifications, LePointDInterrogationResteAvecSonMot) {
    // Names of every length, so that one of them brings the end of the
    // question to the label's right edge.
    for (int longueur = 1; longueur <= 40; longueur += 3) {
        const QString nom = QString(longueur, QLatin1Char('x')) + QStringLiteral(".kalvix");
        QString texte;
        QStringList lignes;
        test::ActionSurModale reponse([&](QWidget* modale) {
            auto* boite = qobject_cast<QMessageBox*>(modale);
            if (boite == nullptr) return;
            texte = boite->text();
            if (auto* etiquette = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                lignes = Lignes(*etiquette);
            boite->reject();
        });
        EXPECT_EQ(DemanderModifications(nullptr, nom, QStringLiteral("autre.kalvix")),
                  ChoixModifications::Annuler);
        ASSERT_TRUE(reponse.Faite());
        EXPECT_TRUE(texte.endsWith(QStringLiteral("\u00A0?"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral(" ?")));
        for (const QString& ligne : lignes) EXPECT_NE(ligne, QStringLiteral("?")) << longueur;
    }
}

TEST(DialogueFichier, LaColonneTypeDitDossier) {
    IconesDialogueFichier icones;
    test::DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "configurations");
    const QString chemin = QString::fromStdString((dossier / "configurations").string());
    EXPECT_EQ(icones.type(QFileInfo(chemin)), QStringLiteral("Dossier"));

    // In Qt's own dialog, as the program opens it.
    QFileDialog dialogue(nullptr, QString(), QString::fromStdString(dossier.Chemin().string()));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setIconProvider(&icones);
    auto* modele = dialogue.findChild<QFileSystemModel*>();
    ASSERT_NE(modele, nullptr);
    // The model reads the folder in a thread of its own.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QModelIndex index = modele->index(chemin);
            return index.isValid() && modele->type(index) == QStringLiteral("Dossier");
        },
        10000))
        << modele->type(modele->index(chemin)).toStdString();
}

}  // namespace
}  // namespace kalvix
