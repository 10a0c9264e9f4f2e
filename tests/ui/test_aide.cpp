// The help viewer: the contents page of the real help file, one viewer per
// owner, and a clear message when the file is missing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

#include "tests/ui/AideTestsUi.h"
#include "ui/aide/Aide.h"
#include "ui/aide/NavigateurAide.h"
#include "ui/aide/VisionneuseAide.h"

namespace kalvix {
namespace {

const QString kAideDuDepot = QStringLiteral(KALVIX_SOURCE_DIR "/assets/kalvix.hlp");

// A fresh, empty working folder for the life of the object.
class DossierDeTravail {
  public:
    DossierDeTravail() : courant_(dossier_.Chemin()) {}
    QString operator/(const QString& nom) const { return QDir::current().filePath(nom); }

  private:
    test::DossierTemporaire dossier_;
    test::DossierCourant courant_;
};

VisionneuseAide* VisionneuseDe(QWidget& proprietaire) {
    const auto visionneuses = proprietaire.findChildren<VisionneuseAide*>();
    return visionneuses.size() == 1 ? visionneuses.front() : nullptr;
}

TEST(Aide, OuvreLeSommaireDuFichierDuDossierDeTravailUneFenetreParProprietaire) {
    DossierDeTravail travail;
    ASSERT_TRUE(QFile::copy(kAideDuDepot, travail / "kalvix.hlp"));
    EXPECT_EQ(CheminFichierAide(), std::filesystem::current_path() / "kalvix.hlp");

    QWidget proprietaire;
    OuvrirAide(&proprietaire);
    VisionneuseAide* visionneuse = VisionneuseDe(proprietaire);
    ASSERT_NE(visionneuse, nullptr);
    EXPECT_TRUE(visionneuse->isVisible());
    const QString texte = visionneuse->navigateur()->toPlainText();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Kalvix : aide"))) << texte.left(80).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Sommaire")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Câblage de la carte")));  // read as UTF-8
    visionneuse->grab().save(test::DossierCaptures() + QStringLiteral("/aide.png"));

    // Follow a link to a section, then open the help again: same viewer, back
    // at the contents page.
    visionneuse->navigateur()->setSource(
        visionneuse->navigateur()->source().resolved(QUrl(QStringLiteral("#commutateur"))));
    visionneuse->hide();
    OuvrirAide(&proprietaire);
    EXPECT_EQ(VisionneuseDe(proprietaire), visionneuse);
    EXPECT_TRUE(visionneuse->isVisible());
    EXPECT_EQ(visionneuse->navigateur()->textCursor().position(), 0);

    QWidget autreProprietaire;
    OuvrirAide(&autreProprietaire);
    EXPECT_NE(VisionneuseDe(autreProprietaire), nullptr);
    EXPECT_NE(VisionneuseDe(autreProprietaire), visionneuse);
}

// F1 in the font window and in the emulated screen: the help at their
// section, its title at the top of the page.
TEST(Aide, UneFenetreOuvreLAideASaSection) {
    DossierDeTravail travail;
    ASSERT_TRUE(QFile::copy(kAideDuDepot, travail / "kalvix.hlp"));
    const struct {
        const char* ancre;
        QString titre;
    } cas[] = {{"police", QStringLiteral("La police de la carte (jeu de caractères)")},
               {"ecran-emule", QStringLiteral("L'écran émulé : voir ce que la carte affichera")}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ancre);
        QWidget fenetre;
        FixerSectionAide(&fenetre, c.ancre);
        OuvrirAide(&fenetre);
        VisionneuseAide* visionneuse = VisionneuseDe(fenetre);
        ASSERT_NE(visionneuse, nullptr);
        NavigateurAide* navigateur = visionneuse->navigateur();
        ASSERT_GT(navigateur->verticalScrollBar()->value(), 0);
        // The first line on show is the section's title.
        const QTextCursor haut = navigateur->cursorForPosition(QPoint(4, 4));
        EXPECT_EQ(haut.block().text(), c.titre);
    }
}

TEST(Aide, DitQueLeFichierEstIntrouvable) {
    DossierDeTravail travail;  // empty; nor is there one beside the test program
    EXPECT_TRUE(CheminFichierAide().empty());

    QWidget proprietaire;
    OuvrirAide(&proprietaire);
    VisionneuseAide* visionneuse = VisionneuseDe(proprietaire);
    ASSERT_NE(visionneuse, nullptr);
    EXPECT_TRUE(visionneuse->isVisible());
    // It names the folders searched, the working folder first, and this
    // program's own folder last.
    const QString texte = visionneuse->navigateur()->toPlainText();
    const QString travailCourant = QFile::decodeName(std::filesystem::current_path().c_str());
    const QString programme =
        QFile::decodeName(std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str());
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Fichier d'aide 'kalvix.hlp' introuvable.\n\n"
                                                "Dossiers parcourus :\n    ") +
                                 travailCourant + QStringLiteral("\n    ")))
        << texte.toStdString();
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\n    ") + programme)) << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("\n    ")), 3) << texte.toStdString();

    // The file appears: the next opening shows it.
    ASSERT_TRUE(QFile::copy(kAideDuDepot, travail / "kalvix.hlp"));
    OuvrirAide(&proprietaire);
    EXPECT_TRUE(visionneuse->navigateur()->toPlainText().startsWith(QStringLiteral("Kalvix")));
}

TEST(Aide, DossierDeTravailNommeEnLatin1) {
    test::DossierTemporaire racine;
    const std::filesystem::path dossier = racine.Chemin() / std::string("Caf\xE9");
    std::filesystem::create_directory(dossier);
    std::filesystem::copy_file(KALVIX_SOURCE_DIR "/assets/kalvix.hlp", dossier / "kalvix.hlp");
    test::DossierCourant courant(dossier);
    QWidget proprietaire;
    OuvrirAide(&proprietaire);
    VisionneuseAide* visionneuse = VisionneuseDe(proprietaire);
    ASSERT_NE(visionneuse, nullptr);
    EXPECT_TRUE(visionneuse->navigateur()->toPlainText().startsWith(QStringLiteral("Kalvix")));
}

// What the help file points at is loaded only from its own folder, only
// regular files of a bounded size: F1 never freezes or reads elsewhere.
TEST(Aide, NeChargeQueLesFichiersOrdinairesDuDossierDeLAide) {
    test::DossierTemporaire racine;
    const std::filesystem::path dossier = racine.Chemin() / "aide";
    std::filesystem::create_directories(dossier / "images");
    test::EcrireFichier(racine / "dehors.png", "secret");
    QImage bon(7, 5, QImage::Format_RGB32);
    bon.fill(Qt::red);
    ASSERT_TRUE(bon.save(QFile::decodeName((dossier / "images" / "bon.png").c_str()), "PNG"));
    std::filesystem::create_symlink("../../dehors.png", dossier / "images" / "lien.png");
    ASSERT_EQ(mkfifo((dossier / "tube.png").c_str(), 0600), 0);
    std::filesystem::path gros = dossier / "gros.png";
    test::EcrireFichier(gros, "x");
    std::filesystem::resize_file(gros, NavigateurAide::kTailleMaxRessource + 1);
    test::EcrireFichier(dossier / "kalvix.hlp",
                        "<html><body><p>Kalvix</p><img src=\"/dev/zero\"><img src=\"tube.png\">"
                        "<img src=\"images/bon.png\"></body></html>");
    test::DossierCourant courant(dossier);

    QWidget proprietaire;
    OuvrirAide(&proprietaire);  // returns: neither /dev/zero nor the FIFO holds it
    NavigateurAide* navigateur = VisionneuseDe(proprietaire)->navigateur();
    EXPECT_TRUE(navigateur->toPlainText().startsWith(QStringLiteral("Kalvix")));

    const auto charge = [&](const char* adresse) {
        return navigateur
            ->loadResource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(adresse)))
            .value<QImage>()
            .size();
    };
    EXPECT_EQ(charge("images/bon.png"), QSize(7, 5));
    for (const char* refuse : {"/dev/zero", "file:///dev/zero", "tube.png", "gros.png",
                               "../dehors.png", "images/../../dehors.png", "images/lien.png",
                               "file:///etc/passwd", "http://example.org/x.png", "images"}) {
        EXPECT_EQ(charge(refuse), QSize(1, 1)) << refuse;  // an empty picture
    }
}

TEST(Aide, ChaqueLienDuFichierMeneAUneSectionQuiExiste) {
    QFile fichier(kAideDuDepot);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(fichier.readAll());
    EXPECT_FALSE(html.contains(QChar::ReplacementCharacter));

    QSet<QString> ancres;
    for (const auto& m : QRegularExpression(R"re(name="([^"]+)")re").globalMatch(html)) {
        ancres.insert(m.captured(1));
    }
    QSet<QString> cibles;
    for (const auto& m : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(html)) {
        cibles.insert(m.captured(1));
    }
    EXPECT_GE(cibles.size(), 8);
    for (const QString& cible : cibles) EXPECT_TRUE(ancres.contains(cible)) << cible.toStdString();
    // The sections every board builder needs.
    for (const char* sujet :
         {"asm.bat", "gpasm", "0x3FF3", "Position verticale", "Position horizontale",
          "Hauteur des lettres", "Vitesse de défilement", "arrêt"}) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(sujet))) << sujet;
    }
}

}  // namespace
}  // namespace kalvix
