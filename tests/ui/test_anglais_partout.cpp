// The program in English, everywhere a user can look: every widget of the
// windows, their menus, the dialogs and the message boxes, walked under
// English, must show no French text left. French is recognised three ways:
// a French source text of ui/traductions/kalvix_en.ts shown as it is, an
// accented letter, or a French word (with the typography of French: a space
// before ":", "?" or "!"). The few texts that are the same in both
// languages are listed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <optional>
#include <set>

#include "langue/Langue.h"
#include "support/DossierTemporaire.h"
#include "tests/ui/AideTestsUi.h"
#include "tests/ui/AnglaisTestsUi.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

// Texts the same in both languages, or data rather than words.
const QSet<QString> kPareilsDansLesDeuxLangues = {
    QStringLiteral("OK"),
    QStringLiteral("Kalvix"),
    QStringLiteral("Français"),  // the language menu names each language in itself
    QStringLiteral("English"),
};

// Words of French that English does not use.
const QSet<QString> kMotsFrancais = {
    QStringLiteral("de"),          QStringLiteral("la"),          QStringLiteral("le"),
    QStringLiteral("les"),         QStringLiteral("des"),         QStringLiteral("du"),
    QStringLiteral("et"),          QStringLiteral("une"),         QStringLiteral("pour"),
    QStringLiteral("avec"),        QStringLiteral("sur"),         QStringLiteral("dans"),
    QStringLiteral("pas"),         QStringLiteral("est"),         QStringLiteral("aux"),
    QStringLiteral("ouvrir"),      QStringLiteral("enregistrer"), QStringLiteral("fermer"),
    QStringLiteral("quitter"),     QStringLiteral("aide"),        QStringLiteral("annuler"),
    QStringLiteral("oui"),         QStringLiteral("non"),         QStringLiteral("police"),
    QStringLiteral("hauteur"),     QStringLiteral("vitesse"),     QStringLiteral("afficher"),
    QStringLiteral("purger"),      QStringLiteral("copier"),      QStringLiteral("coller"),
    QStringLiteral("effacer"),     QStringLiteral("lettres"),     QStringLiteral("ligne"),
    QStringLiteral("langue"),      QStringLiteral("bureau"),      QStringLiteral("taille"),
    QStringLiteral("texte"),       QStringLiteral("carte"),       QStringLiteral("fichier"),
    QStringLiteral("dossier"),     QStringLiteral("sous"),        QStringLiteral("tout"),
    QStringLiteral("choisir"),     QStringLiteral("valeur"),      QStringLiteral("erreur"),
    QStringLiteral("introuvable"), QStringLiteral("schema"),      QStringLiteral("vue"),
    QStringLiteral("titres"),      QStringLiteral("jeu"),         QStringLiteral("caracteres"),
    QStringLiteral("glyphe"),      QStringLiteral("rangee"),      QStringLiteral("rangees"),
    QStringLiteral("decaler"),     QStringLiteral("gauche"),      QStringLiteral("droite"),
    QStringLiteral("haut"),        QStringLiteral("bas"),         QStringLiteral("defilant"),
    QStringLiteral("fixe"),        QStringLiteral("courte"),      QStringLiteral("longue"),
    QStringLiteral("apres"),       QStringLiteral("succes"),      QStringLiteral("echec"),
    QStringLiteral("lancer"),      QStringLiteral("sortie"),      QStringLiteral("ecran"),
    QStringLiteral("emule"),       QStringLiteral("apercu"),      QStringLiteral("fidele"),
    QStringLiteral("recentes"),    QStringLiteral("modifiee"),    QStringLiteral("parametres"),
};

// The French source texts of the .ts whose English differs, without their
// accelerators.
QSet<QString> SourcesFrancaises() {
    QSet<QString> sources;
    QString erreur;
    for (test::EntreeTraduction& entree : test::LireTraductions(
             QStringLiteral(KALVIX_SOURCE_DIR "/ui/traductions/kalvix_en.ts"), erreur))
        if (entree.traduction != entree.source && entree.source.size() > 3)
            sources.insert(entree.source.remove(u'&'));
    return sources;
}

// Why `texte` reads as French; empty when it does not.
QString Francais(const QString& brut, const QSet<QString>& sources) {
    QString texte = brut;
    texte.remove(u'&');
    texte = texte.trimmed();
    if (texte.isEmpty() || kPareilsDansLesDeuxLangues.contains(texte)) return {};
    if (sources.contains(texte)) return QStringLiteral("a French source text");
    static const QRegularExpression accent(QStringLiteral("[àâçéèêëîïôùûüœÀÂÇÉÈÊÎÔÙÛŒ«»]"));
    if (texte.contains(accent)) return QStringLiteral("an accented letter");
    static const QRegularExpression typographie(QStringLiteral("\\S\\s[:?!](\\s|$)"));
    if (texte.contains(typographie)) return QStringLiteral("a space before : ? or !");
    static const QRegularExpression mot(QStringLiteral("[A-Za-z]+"));
    for (auto it = mot.globalMatch(texte); it.hasNext();) {
        const QString m = it.next().captured().toLower();
        if (kMotsFrancais.contains(m)) return QStringLiteral("the French word \"%1\"").arg(m);
    }
    return {};
}

// Every text a user can read in `racine` and its children: titles, labels,
// buttons, tooltips, lists, group titles, placeholders, menus. What the user
// typed (edit boxes' contents) is data and left out.
class Releve {
  public:
    void Fenetre(const QString& ou, QWidget* racine) {
        Widget(ou, racine);
        for (QWidget* enfant : racine->findChildren<QWidget*>()) Widget(ou, enfant);
    }

    void Menu(const QString& ou, QMenu* menu) {
        Texte(ou + QStringLiteral(" menu title"), menu->title());
        for (QAction* action : menu->actions()) {
            Texte(ou + QStringLiteral(" menu"), action->text());
            Texte(ou + QStringLiteral(" menu tooltip"), action->toolTip(), action->text());
            Texte(ou + QStringLiteral(" menu status tip"), action->statusTip());
            if (action->menu() != nullptr)
                Menu(ou + QStringLiteral(" > ") + action->text(), action->menu());
        }
    }

    void Texte(const QString& ou, const QString& texte, const QString& pareilA = {}) {
        // A tooltip Qt makes from the action's text is that text again.
        if (!pareilA.isNull() && QString(texte).remove(u'&') == QString(pareilA).remove(u'&'))
            return;
        QString lisible = texte;
        if (Qt::mightBeRichText(texte)) {
            QTextDocument document;
            document.setHtml(texte);
            lisible = document.toPlainText();
        }
        for (const QString& ligne : lisible.split(u'\n', Qt::SkipEmptyParts)) {
            const QString pourquoi = Francais(ligne, sources_);
            if (!pourquoi.isEmpty())
                fautes_.insert(ou + QStringLiteral(": \"") + ligne + QStringLiteral("\" (") +
                               pourquoi + u')');
        }
        ++vus_;
    }

    QString Fautes() const {
        QStringList liste;
        for (const QString& faute : fautes_) liste << faute;
        return liste.join(QStringLiteral("\n  "));
    }
    int Vus() const { return vus_; }

  private:
    void Widget(const QString& ou, QWidget* w) {
        const QString nom = ou + QStringLiteral(" / ") +
                            QString::fromLatin1(w->metaObject()->className()) +
                            (w->objectName().isEmpty() ? QString() : u' ' + w->objectName());
        if (w->isWindow()) Texte(nom + QStringLiteral(" title"), w->windowTitle());
        Texte(nom + QStringLiteral(" tooltip"), w->toolTip());
        Texte(nom + QStringLiteral(" status tip"), w->statusTip());
        Texte(nom + QStringLiteral(" what's this"), w->whatsThis());
        if (auto* l = qobject_cast<QLabel*>(w)) Texte(nom, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) Texte(nom, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) Texte(nom, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            Texte(nom + QStringLiteral(" placeholder"), e->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) {
                // "3: ANTENNE 2": the number is the program's, the message
                // the user's.
                static const QRegularExpression message(QStringLiteral("^(\\d+ ?: ).*$"));
                Texte(nom + QStringLiteral(" item"),
                      QString(c->itemText(i)).replace(message, QStringLiteral("\\1")));
            }
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) Texte(nom + QStringLiteral(" tab"), t->tabText(i));
        if (auto* m = qobject_cast<QMenu*>(w)) Menu(nom, m);
        for (QAction* action : w->actions()) {
            Texte(nom + QStringLiteral(" action"), action->text());
            Texte(nom + QStringLiteral(" action tooltip"), action->toolTip(), action->text());
        }
    }

    QSet<QString> sources_ = SourcesFrancaises();
    std::set<QString> fautes_;
    int vus_ = 0;
};

// While it lives, each modal window that shows up (box, dialog) is read into
// `releve` under its class name, then closed as Escape closes it.
class SondeModales {
  public:
    explicit SondeModales(Releve& releve) : releve_(releve) {
        QObject::connect(&sonde_, &QTimer::timeout, [this] {
            QWidget* modale = QApplication::activeModalWidget();
            if (modale == nullptr || !modale->isVisible() || modale->property(kLue).toBool())
                return;
            modale->setProperty(kLue, true);
            const QString nom = QString::fromLatin1(modale->metaObject()->className());
            releve_.Fenetre(QStringLiteral("modal ") + nom, modale);
            lues << nom + QStringLiteral(" \"") + modale->windowTitle() + u'"';
            if (auto* dialogue = qobject_cast<QDialog*>(modale)) {
                dialogue->reject();
            } else {
                modale->close();
            }
        });
        sonde_.start(10);
    }
    QStringList lues;

  private:
    static constexpr const char* kLue = "kalvixTestAnglaisLue";
    Releve& releve_;
    QTimer sonde_;
};

class AnglaisPartout : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(anglais_->TraductionsChargees()); }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != fenetre_.get()) w->close();
        fenetre_.reset();
        anglais_.reset();
    }

    TForm1& Fenetre() {
        if (!fenetre_) {
            fenetre_ = std::make_unique<TForm1>();
            fenetre_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
        }
        return *fenetre_;
    }

    // Reads every visible window.
    void LireFenetres(Releve& releve) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                releve.Fenetre(QString::fromLatin1(w->metaObject()->className()), w);
    }

    // English from before the windows are built until after they are gone.
    std::optional<test::ProgrammeEnAnglais> anglais_{std::in_place};
    test::MagasinTemporaire magasin_;
    test::DossierTemporaire dossier_;
    test::DossierCourant courant_{dossier_.Chemin()};
    std::unique_ptr<TForm1> fenetre_;
};

TEST_F(AnglaisPartout, LesFenetresEtLeursMenus) {
    Releve releve;
    TForm1& fenetre = Fenetre();
    std::unique_ptr<QMenu> menu(fenetre.CreerMenuFenetre());
    releve.Menu(QStringLiteral("context"), menu.get());
    fenetre.CommandeEcranEmule();
    fenetre.CommandePoliceCarte();
    fenetre.BoutonAideClick();
    LireFenetres(releve);
    {
        // The schematic window is modal.
        SondeModales sonde(releve);
        fenetre.BoutonSchemaClick();
        EXPECT_TRUE(!sonde.lues.filter(QStringLiteral("kalvix::TForm2")).isEmpty())
            << sonde.lues.join(u' ').toStdString();
    }
    EXPECT_GT(releve.Vus(), 100);
    EXPECT_TRUE(releve.Fautes().isEmpty()) << "French left:\n  " << releve.Fautes().toStdString();
}

TEST_F(AnglaisPartout, LaConsoleEtLesBoites) {
    Releve releve;
    SondeModales sonde(releve);
    TForm1& fenetre = Fenetre();
    // Générer: a script that fails, so that the console stays open.
    test::EcrireFichier(dossier_ / "asm.bat", "echo 'Kalvix.ASM:3:Error' >&2\nexit 3\n");
    fenetre.BoutonGenererClick();
    LireFenetres(releve);
    // A Windows batch file run by /bin/sh: the explanation.
    test::EcrireFichier(dossier_ / "asm.bat", "@echo off\r\nmpasmwin /q Kalvix.ASM\r\n");
    fenetre.BoutonGenererClick();
    LireFenetres(releve);
    // No asm.bat at all.
    std::filesystem::remove(dossier_ / "asm.bat");
    fenetre.BoutonGenererClick();
    // A damaged configuration file, then unsaved changes before opening one.
    test::EcrireFichier(dossier_ / "abime.kalvix", "KALVIX-MAGASIN 1\nHauteur_lettres=x\n");
    fenetre.DemanderPuisOuvrir(dossier_ / "abime.kalvix");
    fenetre.BoutonInitParamsClick();
    fenetre.findChild<QSlider*>(QStringLiteral("TBposVert"))->setValue(50);
    fenetre.OuvrirConfiguration(dossier_ / "abime.kalvix");
    fenetre.CommandeOuvrirConfiguration();
    fenetre.CommandeEnregistrerConfiguration();
    fenetre.CommandePurger();
    // The damaged file's error (twice), the default values, the unsaved
    // changes (asked before the open dialog, which the answer cancels), the
    // save dialog, the purge.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sonde.lues.size() >= 6; }, 20000))
        << sonde.lues.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(sonde.lues.filter(QStringLiteral("QFileDialog")).size(), 1);
    EXPECT_TRUE(releve.Fautes().isEmpty()) << "French left (modal windows read: "
                                           << sonde.lues.join(QStringLiteral(", ")).toStdString()
                                           << "):\n  " << releve.Fautes().toStdString();
}

// What the window says of the user's texts: the note for a character the
// board cannot show, the warnings of a text out of the picture (the core's
// words, in the panel and the preview's tooltip).
TEST_F(AnglaisPartout, LaNoteEtLesAvertissements) {
    TForm1& fenetre = Fenetre();
    auto* panneau = fenetre.findChild<PanneauCentral*>();
    ASSERT_NE(panneau, nullptr);
    auto* message1 = fenetre.findChild<QLineEdit*>(QStringLiteral("EditMessage1"));
    message1->clear();
    message1->setFocus();
    test::Taper(message1, QString::fromUtf8("✓"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panneau->Note().isEmpty(); }, 10000));
    Releve releve;
    releve.Texte(QStringLiteral("note"), panneau->Note());

    fenetre.findChild<QLineEdit*>(QStringLiteral("EditMessage3"))
        ->setText(QStringLiteral("ABCDEFGHIJK"));
    fenetre.findChild<QSlider*>(QStringLiteral("TBposHor"))->setValue(26);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panneau->Avertissement().isEmpty(); }, 20000));
    releve.Texte(QStringLiteral("warning"), panneau->Avertissement());
    LireFenetres(releve);
    EXPECT_TRUE(panneau->Avertissement().contains(QStringLiteral("goes past the right")))
        << panneau->Avertissement().toStdString();
    EXPECT_TRUE(releve.Fautes().isEmpty()) << "French left:\n  " << releve.Fautes().toStdString();
}

// The window's Générer writes the same source for the board in both
// languages, from the same settings.
TEST_F(AnglaisPartout, GenererEcritLesMemesOctets) {
    Releve releve;
    SondeModales sonde(releve);
    test::EcrireFichier(dossier_ / "asm.bat", "cp Kalvix.ASM Kalvix.HEX\n");
    Fenetre().BoutonGenererClick();
    const std::string anglais = test::LireFichier(dossier_ / "Kalvix.ASM");
    fenetre_->close();
    fenetre_.reset();
    std::filesystem::remove(dossier_ / "Kalvix.ASM");

    anglais_.reset();  // French from here on
    Fenetre().BoutonGenererClick();
    const std::string francais = test::LireFichier(dossier_ / "Kalvix.ASM");
    EXPECT_GT(francais.size(), 1000u);
    EXPECT_TRUE(anglais == francais);
}

}  // namespace
}  // namespace kalvix
