#include "ui/principale/TForm1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include "config/CopieSecours.h"
#include "config/MagasinFichiers.h"
#include "preview/FiltreMessage.h"
#include "ui/aide/Aide.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/commun/CadrePrevu.h"
#include "ui/commun/CentrageFenetre.h"
#include "ui/commun/ClavierFenetre.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PlateformeQt.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/Ressources.h"
#include "ui/commun/TitreApplication.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/ActionsHistorique.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/DepotConfiguration.h"
#include "ui/principale/DialoguesFichierQt.h"
#include "ui/principale/EditMessageQt.h"
#include "ui/principale/FiltreFenetrePrincipale.h"
#include "ui/principale/GlisserTexte.h"
#include "ui/principale/MagasinFenetrePrincipale.h"
#include "ui/principale/MenusPrincipaux.h"
#include "ui/schema/TForm2.h"

namespace kalvix {
namespace {

// Call sign of the program's author.
const QString kIndicatifAuteur = QStringLiteral("N0CLUB");

}  // namespace

TForm1::TForm1(QWidget* parent)
    : TForm1(std::make_unique<DocumentConfiguration>(), std::make_unique<PreferencesProgramme>(),
             nullptr, nullptr, parent) {}

TForm1::TForm1(DocumentConfiguration& document, PreferencesProgramme& preferences, QWidget* parent)
    : TForm1(nullptr, nullptr, &document, &preferences, parent) {}

TForm1::TForm1(std::unique_ptr<DocumentConfiguration> documentPropre,
               std::unique_ptr<PreferencesProgramme> preferencesPropres,
               DocumentConfiguration* document, PreferencesProgramme* preferences, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ouvrirAide(OuvrirAide),
      documentPropre_(std::move(documentPropre)),
      preferencesPropres_(std::move(preferencesPropres)),
      document_(document ? *document : *documentPropre_),
      preferences_(preferences ? *preferences : *preferencesPropres_),
      dialogues_(std::make_unique<DialoguesFichierQt>(this)),
      bip_(std::make_unique<BipQt>()) {
    commandesFichier_ = new CommandesFichier(document_, preferences_, *dialogues_,
                                             FichierCopieSecours(RacineMagasinUtilisateur()),
                                             EcrivainUtilisateur(), this);
    setObjectName(QStringLiteral("TForm1"));
    titre_ = tr(" Configuration de l'OSD de type %1 - par %2.")
                 .arg(kIndicatifConcepteur, kIndicatifAuteur);
    setWindowTitle(titre_);
    setWindowIcon(IconeKalvix());
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(13);
    setFont(police);

    // The specified layout keeps its size and places, under the menu bar.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ZoneClient"));
    CreerControles(client_, this);
    CreerBarreEtat(client_);
    FixerOrdreTabulation();
    CreerMenus();
    const int hauteurMenus = barreMenus_->sizeHint().height();
    barreMenus_->setGeometry(0, 0, kLargeurClient, hauteurMenus);
    client_->setGeometry(0, hauteurMenus, kLargeurClient, kHauteurClient);
    setFixedSize(kLargeurClient, kHauteurClient + hauteurMenus);
    RelierControles();
    new DepotConfiguration(this, [this](const std::filesystem::path& fichier) {
        commandesFichier_->OuvrirDepose(fichier);
    });
    AppliquerClavierFenetre(this);
    FormCreate();
}

TForm1::~TForm1() {
    delete filtre_;
    // Whatever follows the document goes before the document it may own.
    document_.disconnect(this);
    delete ecranEmule_;
    delete fenetrePolice_;
    delete client_;
}

void TForm1::RelierControles() {
    auto proteger = [this](void (TForm1::*commande)()) {
        return [this, commande] { Proteger(commande); };
    };
    // The controls edit the document; what they show comes back from it.
    for (const auto& [curseur, champ] : curseurs_) {
        connect(curseur, &QSlider::valueChanged, this,
                [this, champ = champ](int valeur) { document_.FixerValeur(champ, valeur); });
    }
    connect(ComboBoxAff, &QComboBox::activated, this, [this](int choix) {
        // The same item picked again still rewinds the scroll.
        if (choix == document_.Parametres().choixMessage)
            ParametreChange(ComboBoxAff);
        else
            document_.FixerValeur(kChampChoixMessage, choix);
    });
    for (EditMessageQt* boite : boitesMessages_) {
        connect(boite, &QLineEdit::textChanged, this, [this, boite] { EditMessageChange(boite); });
        boite->FixerHistorique(actions_->historique->Annuler(), actions_->historique->Retablir());
    }
    connect(&document_, &DocumentConfiguration::modifie, this, &TForm1::SuivreDocument);
    connect(&document_, &DocumentConfiguration::etatFichierChange, this, &TForm1::MettreAJourTitre);
    connect(BoutonQuitter, &QPushButton::clicked, this, proteger(&TForm1::BoutonQuitterClick));
    connect(BoutonGenerer, &QPushButton::clicked, this, proteger(&TForm1::BoutonGenererClick));
    connect(BoutonSchema, &QPushButton::clicked, this, proteger(&TForm1::BoutonSchemaClick));
    connect(BoutonAide, &QPushButton::clicked, this, proteger(&TForm1::BoutonAideClick));
    connect(BoutonInitParams, &QPushButton::clicked, this,
            proteger(&TForm1::BoutonInitParamsClick));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    GlisserTexte::SurDocument(ImageMire, document_);
    PreparerCarteApercu();
}

void TForm1::FormCreate() {
    sauvegarderParametres_ = true;

    // Centred on the primary display, with the window's outer size: the
    // frame the window manager announces, or none yet.
    ParametresOsd parametres = Parametres();
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    const std::optional<QMargins> cadre = CadrePrevu(this);
    const QSize fenetre = size().grownBy(cadre.value_or(QMargins()));
    parametres.xOrigine = (ecran.width() - fenetre.width()) / 2;
    parametres.yOrigine = (ecran.height() - fenetre.height()) / 2;
    const QPoint centre(parametres.xOrigine, parametres.yOrigine);

    mirefond_ = ::kalvix::ImageMire().convertToFormat(QImage::Format_RGB32);
    policeApercu_ = QFont(QStringLiteral("DejaVu Sans"));
    policeApercu_.setBold(true);

    {
        const QSignalBlocker bloqueur(ComboBoxAff);
        ComboBoxAff->setCurrentIndex(7);
    }
    parametres.choixMessage = 7;

    // F1 reaches the window from whichever control has the focus.
    filtre_ = new FiltreFenetrePrincipale(this, document_, TBposVert, ComboBoxAff,
                                          [this] { BoutonAideClick(); });

    // The store is read once (the preferences too, when the window owns
    // them); its first error is reported, and start-up goes on.
    const auto erreur = LireAuDemarrage(parametres, ecran.width(), ecran.height(),
                                        preferencesPropres_ ? &preferences_ : nullptr);
    if (erreur) AfficherErreur(DepuisWindows1252(*erreur));
    FixerApercuFidele(preferences_.ApercuFidele());
    const QPoint coin =
        OrigineDansEcranMisALEchelle(this, {parametres.xOrigine, parametres.yOrigine});
    parametres.xOrigine = coin.x();
    parametres.yOrigine = coin.y();
    // As typed: each text through the message filter. The controls show it
    // and the preview is drawn as if the list was picked.
    document_.Remplacer(AvecMessagesFiltres(parametres), {});
    // With its frame announced, the native window is made, and move() places
    // its inner area; otherwise the point is the frame's.
    move(cadre ? coin + QPoint(cadre->left(), cadre->top()) : coin);
    // Centred: once the window manager has put its frame, centre that too.
    if (coin == centre)
        CentrerQuandEncadree(this, false);
    else if (QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0)
        GarderCadreQuandEncadree(this);
}

void TForm1::CreerFenetreSchema() {
    if (!schema_) schema_ = std::make_unique<TForm2>();
}

void TForm1::paintEvent(QPaintEvent* evenement) {
    QWidget::paintEvent(evenement);
    if (!schemaPrevu_) {
        schemaPrevu_ = true;
        QTimer::singleShot(0, this, &TForm1::CreerFenetreSchema);
    }
}

void TForm1::FixerBip(std::unique_ptr<Bip> bip) { bip_ = std::move(bip); }

ParametresOsd TForm1::Parametres() const {
    ParametresOsd parametres = document_.Parametres();
    parametres.xOrigine = pos().x();
    parametres.yOrigine = pos().y();
    return parametres;
}

void TForm1::AfficherErreur(const QString& texte) {
    AfficherBoiteErreur(this, TitreApplication(), texte);
}

void TForm1::Proteger(void (TForm1::*commande)()) {
    try {
        (this->*commande)();
    } catch (const std::exception& erreur) {
        AfficherErreur(DepuisWindows1252(erreur.what()));
    }
}

void TForm1::closeEvent(QCloseEvent* evenement) {
    if (sauvegarderParametres_) {
        // Changes not saved in the current file: saved, discarded or the close cancelled.
        if (!commandesFichier_->ConfirmerFermeture()) {
            evenement->ignore();
            return;
        }
        preferences_.FixerApercuFidele(ApercuFidele());
        if (!EnregistrerEnFermant(this, Parametres(), preferences_)) {
            evenement->ignore();
            return;
        }
    } else {
        // The emulated screen keeps its place in the store as it closes:
        // closed first, so that the purge takes that away too.
        if (ecranEmule_) ecranEmule_->close();
        PurgerEnFermant(*bip_);
    }
    evenement->accept();
    if (ecranEmule_) ecranEmule_->close();
    emit fermee();
}

}  // namespace kalvix
