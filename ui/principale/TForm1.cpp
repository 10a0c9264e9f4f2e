#include "ui/principale/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <exception>

#include "config/CopieSecours.h"
#include "config/MagasinFichiers.h"
#include "config/StockageParametres.h"
#include "preview/FiltreMessage.h"
#include "ui/aide/Aide.h"
#include "ui/commun/BoiteErreur.h"
#include "ui/commun/CentrageFenetre.h"
#include "ui/commun/ClavierFenetre.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/PlateformeQt.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/Ressources.h"
#include "ui/commun/Windows1252.h"
#include "ui/console/ConsoleAssemblage.h"
#include "ui/document/ActionsHistorique.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/FenetreEmulation.h"
#include "ui/principale/CommandesFichier.h"
#include "ui/principale/DialoguesFichierQt.h"
#include "ui/principale/EditMessageQt.h"
#include "ui/principale/FabriqueControles.h"
#include "ui/principale/MenusPrincipaux.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/QuestionsFenetre.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/schema/TForm2.h"

namespace kalvix {
namespace {

// Call sign of the program's author.
const QString kIndicatifAuteur = QStringLiteral("N0CLUB");

constexpr int kLargeurClient = 623;
constexpr int kHauteurClient = 418;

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
    CreerControles();
    CreerBarreEtat();
    FixerOrdreTabulation();
    CreerMenus();
    const int hauteurMenus = barreMenus_->sizeHint().height();
    barreMenus_->setGeometry(0, 0, kLargeurClient, hauteurMenus);
    client_->setGeometry(0, hauteurMenus, kLargeurClient, kHauteurClient);
    setFixedSize(kLargeurClient, kHauteurClient + hauteurMenus);
    RelierControles();
    setAcceptDrops(true);
    AppliquerClavierFenetre(this);
    FormCreate();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // Whatever follows the document goes before the document it may own.
    document_.disconnect(this);
    delete ecranEmule_;
    delete fenetrePolice_;
    delete client_;
}

void TForm1::CreerControles() {
    const ParametresOsd premier;  // first-run values
    const QString bulleVitesse =
        tr("Vitesse de défilement du message en cps (caractères par seconde)");
    QFont policeEdit(QStringLiteral("Liberation Mono"));
    policeEdit.setPixelSize(17);

    ImageMire = new SurfaceApercu(client_);
    ImageMire->setObjectName(QStringLiteral("ImageMire"));
    ImageMire->setGeometry(40, 8, 356, 267);

    const QRect placesCourts[] = {{80, 338, 121, 28},  {80, 368, 121, 28},  {288, 338, 121, 28},
                                  {288, 368, 121, 28}, {496, 338, 121, 28}, {496, 368, 121, 28}};
    const char* nomsCourts[] = {"EditMessage1", "EditMessage2", "EditMessage3",
                                "EditMessage4", "EditMessage5", "EditMessage6"};
    EditMessageQt** courts[] = {&EditMessage1, &EditMessage2, &EditMessage3,
                                &EditMessage4, &EditMessage5, &EditMessage6};
    for (std::size_t i = 0; i < kNombreMessagesCourts; ++i) {
        *courts[i] = CreerEdit(client_, nomsCourts[i], int(kLongueurMaxMessageCourt),
                               placesCourts[i], policeEdit);
        (*courts[i])->setText(DepuisWindows1252(premier.messages[i]));
        boitesMessages_[i + 1] = *courts[i];
        CreerEtiquette(client_, tr("Message %1 :").arg(i + 1), placesCourts[i].x() - 76,
                       placesCourts[i].y() + 4, 73, 16);
    }

    EditMessageDef = CreerEdit(client_, "EditMessageDef", int(kLongueurMaxMessageDefilant),
                               {80, 308, 537, 28}, policeEdit);
    EditMessageDef->setText(DepuisWindows1252(premier.messageDefilant));
    boitesMessages_[0] = EditMessageDef;
    CreerEtiquette(client_, tr("M. défilant :"), 4, 312, 66, 16);

    TBposHor =
        CreerCurseur(client_, {"TBposHor", Qt::Horizontal, {32, 280, 369, 25}, kPlagePosHor, 5, 1});
    TBposVert =
        CreerCurseur(client_, {"TBposVert", Qt::Vertical, {8, 7, 25, 265}, kPlagePosVert, 10, 5});
    // 12 at the top end; Up and Page Up move the text up, as the picture does.
    TBposVert->setInvertedAppearance(true);
    TBposVert->setInvertedControls(true);
    TBhauteur = CreerCurseur(
        client_, {"TBhauteur", Qt::Horizontal, {408, 20, 209, 25}, kPlageHauteur, 2, 1});
    TBvitesseDef = CreerCurseur(
        client_, {"TBvitesseDef", Qt::Horizontal, {408, 62, 209, 25}, kPlageVitesseDef, 5, 4});
    TBposVert->setValue(premier.posVert);
    TBposHor->setValue(premier.posHor);
    TBhauteur->setValue(premier.hauteur);
    TBvitesseDef->setValue(premier.vitesseDef);
    curseurs_ = {{{TBposVert, kChampPosVert},
                  {TBposHor, kChampPosHor},
                  {TBhauteur, kChampHauteur},
                  {TBvitesseDef, kChampVitesseDef}}};

    CreerEtiquette(client_, tr("Hauteur des lettres :"), 420, 4, 118, 16);
    CreerEtiquette(client_, tr("Vitesse de défilement (car/s) :"), 420, 46, 178, 16);

    BoutonQuitter = CreerBouton(client_, "BoutonQuitter", tr("&Quitter"), {546, 276, 71, 25});
    BoutonGenerer = CreerBouton(client_, "BoutonGenerer", tr("&Générer les fichiers ASM et HEX"),
                                {406, 248, 211, 25});

    ComboBoxAff = CreerListe(client_, "ComboBoxAff", {408, 220, 207, 24});
    // The eight items, in the order of choixMessage.
    ComboBoxAff->addItem(tr("   <-  Afficher le texte défilant"));
    for (std::size_t i = 1; i <= kNombreMessagesCourts; ++i)
        ComboBoxAff->addItem(tr("   <-  Afficher le message n°%1").arg(i));
    ComboBoxAff->addItem(tr("   <-  Afficher : 0123456789/"));

    BoutonSchema =
        CreerBouton(client_, "BoutonSchema", tr("&Schéma électrique"), {406, 276, 139, 25});

    GroupBox1 = new QGroupBox(tr(" Paramètres : "), client_);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(408, 88, 209, 98);
    CreerEtiquette(GroupBox1, tr("Position Verticale : "), 16, 20, 113, 16);
    CreerEtiquette(GroupBox1, tr("Position horizontale : "), 16, 38, 125, 16);
    CreerEtiquette(GroupBox1, tr("Hauteur des lettres : "), 16, 56, 121, 16);
    CreerEtiquette(GroupBox1, tr("Vitesse défilement :"), 16, 74, 116, 16)
        ->setToolTip(bulleVitesse);

    BoutonAide = CreerBouton(client_, "BoutonAide", QStringLiteral("?"), {6, 280, 22, 25});

    LPV = CreerEtiquette(GroupBox1, QString(), 141, 20, 60, 16);
    LPH = CreerEtiquette(GroupBox1, QString(), 141, 38, 60, 16);
    LHL = CreerEtiquette(GroupBox1, QString(), 141, 56, 60, 16);
    LVD = CreerEtiquette(GroupBox1, QString(), 141, 74, 60, 16);
    LPV->setObjectName(QStringLiteral("LPV"));
    LPH->setObjectName(QStringLiteral("LPH"));
    LHL->setObjectName(QStringLiteral("LHL"));
    LVD->setObjectName(QStringLiteral("LVD"));
    LVD->setToolTip(bulleVitesse);

    BoutonInitParams = CreerBouton(client_, "BoutonInitParams",
                                   tr("&Utiliser les paramètres par défaut"), {406, 191, 211, 25});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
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
    PreparerGlisser();
    PreparerCarteApercu();
}

void TForm1::CreerBarreEtat() {
    StatusBar1 = new QStatusBar(client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 396, 623, 22);
    StatusBar1->setSizeGripEnabled(false);
    const struct {
        int largeur;
        QString texte;
    } panneaux[] = {
        {145, tr("(c) l'équipe Kalvix")},
        {308, tr("Programme de paramètrage de l'OSD de %1").arg(kIndicatifConcepteur)},
        {90, tr("Version 1.0 - janvier 2005")},
    };
    // As in any status bar with fixed panels, the last one reaches the right edge.
    int x = 0;
    for (const auto& panneau : panneaux) {
        const bool dernier = &panneau == &panneaux[std::size(panneaux) - 1];
        const bool milieu = &panneau == &panneaux[1];
        QLabel* etiquette = milieu ? (PanneauMilieu = new PanneauCentral(panneau.texte, StatusBar1))
                                   : new QLabel(panneau.texte, StatusBar1);
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        etiquette->setGeometry(x, 2, (dernier ? kLargeurClient - x : panneau.largeur) - 2, 20);
        x += panneau.largeur;
    }
}

void TForm1::FixerOrdreTabulation() {
    const QWidget* ordre[] = {
        BoutonGenerer,  TBposVert,    TBposHor,     TBhauteur,     TBvitesseDef,    ComboBoxAff,
        EditMessageDef, EditMessage1, EditMessage2, EditMessage3,  EditMessage4,    EditMessage5,
        EditMessage6,   BoutonAide,   BoutonSchema, BoutonQuitter, BoutonInitParams};
    for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
        setTabOrder(const_cast<QWidget*>(ordre[i]), const_cast<QWidget*>(ordre[i + 1]));
    }
    BoutonGenerer->setFocus();
}

void TForm1::FormCreate() {
    sauvegarderParametres_ = true;

    // Centred on the primary display, with the window's outer size.
    ParametresOsd parametres = Parametres();
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    const QSize fenetre = frameGeometry().size();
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
    qApp->installEventFilter(this);

    // The store is read once: the configuration and, when the window owns
    // them, the preferences; its first error is reported, once.
    std::optional<std::string> erreur;
    try {
        const auto magasin = OuvrirMagasinUtilisateur();
        if (preferencesPropres_) erreur = preferences_.Lire(*magasin);
        ChargerParametres(*magasin, parametres, ecran.width(), ecran.height());
    } catch (const std::exception& echec) {
        // The values read before the failure stay, and start-up goes on.
        if (!erreur) erreur = echec.what();
    }
    if (erreur) AfficherErreur(DepuisWindows1252(*erreur));
    FixerApercuFidele(preferences_.ApercuFidele());
    ConsoleAssemblage::FixerFermerApresSucces(preferences_.FermerConsoleApresSucces());
    GarderCadreDansEcran(parametres);
    // As typed: each text through the message filter. The controls show it
    // and the preview is drawn as if the list was picked.
    document_.Remplacer(AvecMessagesFiltres(parametres), {});
    move(parametres.xOrigine, parametres.yOrigine);
    // Centred: once the window manager has put its frame, centre that too.
    if (QPoint(parametres.xOrigine, parametres.yOrigine) == centre)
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
        preferences_.FixerFermerConsoleApresSucces(ConsoleAssemblage::FermerApresSucces());
        try {
            // The configuration and the preferences in one commit.
            const auto magasin = OuvrirMagasinUtilisateur();
            SauverParametres(*magasin, Parametres(),
                             [this](MagasinCles& cle) { preferences_.Ecrire(cle); });
        } catch (const ErreurMagasin& erreur) {
            // Nothing is lost: the window stays open and the user can close
            // again. Where saving cannot work in this run at all, the user
            // may also leave without saving.
            bool quitter = false;
            if (erreur.EmplacementInutilisable())
                quitter = ProposerQuitterSansEnregistrer(this, DepuisWindows1252(erreur.what()));
            else
                AfficherErreur(DepuisWindows1252(erreur.what()));
            if (!quitter) {
                evenement->ignore();
                return;
            }
        } catch (const std::exception& erreur) {
            AfficherErreur(DepuisWindows1252(erreur.what()));
            evenement->ignore();
            return;
        }
    } else {
        // The emulated screen keeps its place in the store as it closes:
        // closed first, so that the purge takes that away too.
        if (ecranEmule_) ecranEmule_->close();
        try {
            const auto magasin = OuvrirMagasinUtilisateur();
            PurgerParametres(*magasin, *bip_);
        } catch (const std::exception&) {
            bip_->Sonner();  // the purge reports nothing; it beeps in every case
        }
    }
    evenement->accept();
    if (ecranEmule_) ecranEmule_->close();
    emit fermee();
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::FocusOut) &&
        objet->isWidgetType() && static_cast<QWidget*>(objet)->window() == this) {
        // A gesture on a control ends there: the next edit is a step of its own.
        document_.Sceller();
    }
    if (objet == TBposVert && evenement->type() == QEvent::KeyPress) {
        // Left, like Up, moves the text up (towards 12), Right like Down.
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Left || touche == Qt::Key_Right) {
            TBposVert->triggerAction(touche == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                            : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    if (evenement->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const auto* widget = qobject_cast<QWidget*>(objet);
        // The list's drop-down is a window of its own, but still the list.
        const bool listeOuverte = widget && widget->window()->parentWidget() == ComboBoxAff;
        if (touche->key() == Qt::Key_F1 && !touche->isAutoRepeat() && widget &&
            (widget->window() == this || listeOuverte)) {
            if (listeOuverte) ComboBoxAff->hidePopup();
            BoutonAideClick();
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

}  // namespace kalvix
