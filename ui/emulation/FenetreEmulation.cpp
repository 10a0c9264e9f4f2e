#include "ui/emulation/FenetreEmulation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "direct/AssembleurInterne.h"
#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "emulation/ZonesEcran.h"
#include "ui/commun/Ressources.h"
#include "ui/commun/Windows1252.h"
#include "ui/emulation/EmulationDirecte.h"

namespace kalvix {

namespace {

constexpr double kDureeLigneUs = kDureeLigneNs / 1000.0;

// The picture: the test card in the part of the field a PAL set shows, the
// lit cells of the last field in white on top, and the safe areas' frames.
// Drawn in field coordinates (us, lines) scaled to the widget, a 4:3
// picture for the visible part. It only paints what it is given.
class EcranEmule : public QWidget {
  public:
    explicit EcranEmule(QWidget* parent) : QWidget(parent), mire_(ImageMire()) {
        setMinimumSize(472, 312);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // A field like the one on the screen is not painted again: a still
    // picture costs nothing, a moving one shows every change.
    bool Identique(const ImageTrame& image) const {
        return image.lignes == image_.lignes && image.colonnes == image_.colonnes &&
               image.dureeColonneNs == image_.dureeColonneNs && image.pixels == image_.pixels;
    }
    void Montrer(const ImageTrame* image) {
        const ImageTrame vide;
        const ImageTrame& nouvelle = image ? *image : vide;
        if (Identique(nouvelle)) return;
        image_ = nouvelle;
        update();
    }
    void MontrerZones(bool oui) {
        zones_ = oui;
        update();
    }
    int Peintures() const { return peintures_; }

    QSize sizeHint() const override { return {709, 468}; }

    void Dessiner(QPainter& p, QSize taille) const {
        p.fillRect(QRect(QPoint(0, 0), taille), QColor(16, 16, 16));
        const double sx = taille.width() / kDureeLigneUs;
        const double sy = static_cast<double>(taille.height()) / kLignesParTrame;
        const auto rectangle = [sx, sy](const ZoneTrame& z) {
            return QRectF(z.debutUs * sx, z.premiereLigne * sy, (z.finUs - z.debutUs) * sx,
                          (z.finLignes - z.premiereLigne) * sy);
        };
        if (!mire_.isNull()) p.drawImage(rectangle(kImageVisible), mire_);
        if (image_.colonnes != 0) {
            const double largeur = image_.dureeColonneNs / 1000.0 * sx;
            for (int l = 0; l < image_.lignes; ++l) {
                for (int c = 0; c < image_.colonnes; ++c) {
                    if (image_.Allume(l, c)) {
                        p.fillRect(QRectF(c * largeur, l * sy, largeur, sy), Qt::white);
                    }
                }
            }
        }
        if (!zones_) return;
        QFont police = font();
        police.setPixelSize(11);
        p.setFont(police);
        const struct {
            const ZoneTrame& zone;
            QColor couleur;
            const char* nom;
        } cadres[] = {{kZoneActionSure, QColor(255, 190, 0), "action 90 %"},
                      {kZoneTitresSure, QColor(0, 210, 255), "titres 80 %"}};
        for (const auto& cadre : cadres) {
            QPen stylo(cadre.couleur, 1, Qt::DashLine);
            p.setPen(stylo);
            p.setBrush(Qt::NoBrush);
            const QRectF r = rectangle(cadre.zone);
            p.drawRect(r);
            p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromUtf8(cadre.nom));
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Dessiner(p, size());
        ++peintures_;
    }

  private:
    QImage mire_;
    ImageTrame image_;
    bool zones_ = true;
    int peintures_ = 0;
};

EcranEmule* Ecran(QWidget* w) { return static_cast<EcranEmule*>(w); }

}  // namespace

FenetreEmulation::FenetreEmulation(std::filesystem::path dossier, QWidget* parent)
    : QWidget(parent, Qt::Window), dossier_(std::move(dossier)) {
    setWindowTitle(QString::fromUtf8(" Écran émulé de la carte..."));
    setObjectName("FenetreEmulation");

    ecran_ = new EcranEmule(this);

    source_ = new QComboBox(this);
    source_->setObjectName("ComboBoxSource");
    source_->addItem(QString::fromUtf8("Configuration en cours"));
    source_->addItem(QString::fromUtf8("Kalvix.HEX du dossier"));
    source_->setToolTip(QString::fromUtf8(
        "Configuration en cours : le programme de la carte est refait et assemblé à "
        "chaque modification.\nKalvix.HEX du dossier : le fichier de la dernière génération."));

    selecteur_ = new QComboBox(this);
    selecteur_->setObjectName("ComboBoxSelecteur");
    selecteur_->addItem(QString::fromUtf8("0 : texte défilant"));
    for (int i = 1; i <= 6; ++i) {
        selecteur_->addItem(QString::fromUtf8("%1 : message n°%1").arg(i));
    }
    selecteur_->addItem(QString::fromUtf8("7 : pas de texte (entrées en l'air)"));
    selecteur_->setCurrentIndex(7);
    selecteur_->setToolTip(QString::fromUtf8(
        "Position du sélecteur : 4 x RB7 + 2 x RB6 + RB5 (une entrée en l'air lit 1)"));

    dureeCycle_ = new QSlider(Qt::Horizontal, this);
    dureeCycle_->setObjectName("TBdureeCycle");
    dureeCycle_->setRange(200, 800);
    dureeCycle_->setSingleStep(10);
    dureeCycle_->setPageStep(50);
    dureeCycle_->setTickInterval(100);
    dureeCycle_->setTickPosition(QSlider::TicksBelow);
    dureeCycle_->setValue(static_cast<int>(kDureeCycleDefautNs));
    dureeCycle_->setToolTip(QString::fromUtf8(
        "Réglage de largeur du texte : durée d'un cycle d'instruction de l'oscillateur RC"));
    labelDuree_ = new QLabel(this);
    labelDuree_->setMinimumWidth(150);

    zones_ = new QCheckBox(QString::fromUtf8("&Zones de sécurité"), this);
    zones_->setObjectName("CaseZonesSures");
    zones_->setChecked(true);
    zones_->setToolTip(QString::fromUtf8(
        "Cadres de l'image PAL 4:3 : action 90 % et titres 80 % de l'image visible"));

    recharger_ = new QPushButton(QString::fromUtf8("&Relire Kalvix.HEX"), this);
    recharger_->setObjectName("BoutonRecharger");
    versFichier_ = new QPushButton(QString::fromUtf8("Utiliser &Kalvix.HEX du dossier"), this);
    versFichier_->setObjectName("BoutonSourceFichier");
    versFichier_->hide();

    etat_ = new QLabel(this);
    etat_->setObjectName("LabelEtat");
    etat_->setWordWrap(true);
    labelAvertissements_ = new QLabel(this);
    labelAvertissements_->setObjectName("LabelAvertissements");
    labelAvertissements_->setWordWrap(true);
    labelAvertissements_->setStyleSheet("color: #b35c00;");

    auto* reglages = new QGridLayout;
    reglages->addWidget(new QLabel(QString::fromUtf8("Source :"), this), 0, 0);
    reglages->addWidget(source_, 0, 1);
    reglages->addWidget(recharger_, 0, 2);
    reglages->addWidget(new QLabel(QString::fromUtf8("Sélecteur :"), this), 1, 0);
    reglages->addWidget(selecteur_, 1, 1);
    reglages->addWidget(zones_, 1, 2);
    reglages->addWidget(new QLabel(QString::fromUtf8("Largeur du texte :"), this), 2, 0);
    reglages->addWidget(dureeCycle_, 2, 1);
    reglages->addWidget(labelDuree_, 2, 2);
    reglages->setColumnStretch(1, 1);

    auto* ligneEtat = new QHBoxLayout;
    ligneEtat->addWidget(etat_, 1);
    ligneEtat->addWidget(versFichier_);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(ecran_, 1);
    colonne->addLayout(reglages);
    colonne->addWidget(labelAvertissements_);
    colonne->addLayout(ligneEtat);

    minuterie_ = new QTimer(this);
    minuterie_->setInterval(20);  // 50 fields per second, as on the board
    connect(minuterie_, &QTimer::timeout, this, &FenetreEmulation::AvancerTrame);
    connect(source_, &QComboBox::currentIndexChanged, this, &FenetreEmulation::ChangerSource);
    connect(selecteur_, &QComboBox::currentIndexChanged, this,
            &FenetreEmulation::ChangerCombinaison);
    connect(dureeCycle_, &QSlider::valueChanged, this, &FenetreEmulation::ChangerDureeCycle);
    connect(zones_, &QCheckBox::toggled, this,
            [this](bool oui) { Ecran(ecran_)->MontrerZones(oui); });
    connect(recharger_, &QPushButton::clicked, this, &FenetreEmulation::Recharger);
    connect(versFichier_, &QPushButton::clicked, this,
            [this] { ChoisirSource(SourceEcran::FichierHex); });

    MontrerDureeCycle();
    ChangerSource();
}

FenetreEmulation::~FenetreEmulation() = default;

SourceEcran FenetreEmulation::Source() const {
    return source_->currentIndex() == 1 ? SourceEcran::FichierHex
                                        : SourceEcran::ConfigurationEnCours;
}

void FenetreEmulation::ChoisirSource(SourceEcran source) {
    source_->setCurrentIndex(static_cast<int>(source));
}

void FenetreEmulation::ChangerSource() {
    const bool fichier = Source() == SourceEcran::FichierHex;
    recharger_->setEnabled(fichier);
    versFichier_->hide();
    if (fichier) {
        Recharger();
        return;
    }
    minuterie_->stop();
    carte_.reset();
    MontrerTrame(nullptr);
    etat_->setStyleSheet(QString());
    etat_->setText(QString::fromUtf8("Assemblage de la configuration en cours..."));
    DemanderConstruction();
}

void FenetreEmulation::SuivreParametres(const ParametresOsd& parametres) {
    if (parametres == parametres_) return;
    parametres_ = parametres;
    if (Source() == SourceEcran::ConfigurationEnCours) DemanderConstruction();
}

void FenetreEmulation::DemanderConstruction() {
    if (Source() != SourceEcran::ConfigurationEnCours) return;
    if (!direct_) {
        direct_ = new EmulationDirecte(
            CreerAssembleur(ModeAssembleurDepuisEnvironnement()),
            [this](std::shared_ptr<ResultatDirect> r) { Recevoir(std::move(r)); }, this);
    }
    DemandeDirecte demande;
    demande.parametres = parametres_;
    demande.combinaison = selecteur_->currentIndex();
    demande.dureeCycleNs = static_cast<uint32_t>(dureeCycle_->value());
    direct_->Demander(std::move(demande));
}

uint64_t FenetreEmulation::NumeroDemande() const { return direct_ ? direct_->DernierNumero() : 0; }

void FenetreEmulation::Recevoir(std::shared_ptr<ResultatDirect> resultat) {
    if (Source() != SourceEcran::ConfigurationEnCours) return;
    numeroMontre_ = resultat->numero;
    msAssemblageMontre_ = resultat->msAssemblage;
    if (resultat->issue != IssueDirecte::Pret) {
        carte_.reset();
        MontrerTrame(nullptr);
        releve_.Effacer();
        MettreAJourAvertissements();
        Arreter(DepuisWindows1252(resultat->message));
        versFichier_->setVisible(resultat->issue == IssueDirecte::AssembleurAbsent);
        return;
    }
    versFichier_->hide();
    carte_ = std::move(resultat->carte);
    releve_ = resultat->releve;
    MontrerTrame(&resultat->derniereTrame);
    MettreAJourAvertissements();
    etat_->setStyleSheet(QString());
    etat_->setText(QString::fromUtf8("Configuration en cours assemblée par %1 (%2 mots de "
                                     "programme) : la carte tourne.")
                       .arg(DepuisWindows1252(resultat->assembleur))
                       .arg(resultat->motsProgramme));
    Demarrer();
    emit imageDirecteMontree(resultat->numero);
}

void FenetreEmulation::Recharger() {
    if (Source() != SourceEcran::FichierHex) return;
    minuterie_->stop();
    carte_.reset();
    MontrerTrame(nullptr);
    releve_.Effacer();
    MettreAJourAvertissements();
    const std::filesystem::path fichier = dossier_ / "Kalvix.HEX";
    try {
        const ImageProgramme image = LireFichierHex(fichier);
        ReglagesCarte reglages;
        reglages.combinaison = selecteur_->currentIndex();
        reglages.dureeCycleNs = static_cast<uint32_t>(dureeCycle_->value());
        carte_ = std::make_unique<Carte>(image, reglages);
        etat_->setStyleSheet(QString());
        etat_->setText(QString::fromUtf8("Kalvix.HEX lu (%1 mots de programme) : la carte tourne.")
                           .arg(image.motsProgrammeLus));
        if (carte_->Arret()) {
            Arreter(QString::fromUtf8("Le PIC émulé ne peut pas démarrer : ") +
                    DepuisWindows1252(carte_->Arret()->Texte()));
            return;
        }
        Demarrer();
    } catch (const ErreurHex& e) {
        Arreter(DepuisWindows1252(e.what()));
    }
}

void FenetreEmulation::Demarrer() {
    if (isVisible() && carte_ && !carte_->Arret()) minuterie_->start();
}

void FenetreEmulation::showEvent(QShowEvent* evenement) {
    QWidget::showEvent(evenement);
    Demarrer();
}

void FenetreEmulation::hideEvent(QHideEvent* evenement) {
    QWidget::hideEvent(evenement);
    minuterie_->stop();
}

void FenetreEmulation::Arreter(const QString& raison) {
    minuterie_->stop();
    etat_->setStyleSheet("color: #b00000;");
    etat_->setText(raison);
}

void FenetreEmulation::MontrerTrame(const ImageTrame* trame) {
    identiques_ = 0;
    if (trame && Ecran(ecran_)->Identique(*trame)) return;
    pixelsAllumes_ = trame ? trame->NombreAllumes() : 0;
    Ecran(ecran_)->Montrer(trame);
}

void FenetreEmulation::AvancerTrame() {
    if (!carte_ || carte_->Arret()) {
        minuterie_->stop();
        return;
    }
    const ImageTrame& image = carte_->ExecuterTrame();
    // A still picture: once a field has come twice in a row, the next ones
    // like it add nothing to the warnings (its extent is known, and whether
    // it runs on into the next field too), nor to the screen.
    const bool identique = Ecran(ecran_)->Identique(image);
    if (identique && identiques_ >= 1) {
        ++identiques_;
    } else {
        releve_.Ajouter(image);
        MontrerTrame(&image);
        MettreAJourAvertissements();
        if (identique) identiques_ = 1;
    }
    if (carte_->Arret()) {
        Arreter(QString::fromUtf8("Le PIC émulé s'est arrêté : ") +
                DepuisWindows1252(carte_->Arret()->Texte()));
    }
}

void FenetreEmulation::MettreAJourAvertissements() {
    std::vector<Avertissement> avertissements = EvaluerVisibilite(releve_);
    if (avertissements == avertissements_) return;
    avertissements_ = std::move(avertissements);
    const QString texte = TexteAvertissements();
    labelAvertissements_->setText(texte);
    // Room for every line of them, the picture giving way.
    const int largeur = labelAvertissements_->width() > 0 ? labelAvertissements_->width() : 700;
    labelAvertissements_->setMinimumHeight(
        texte.isEmpty() ? 0 : labelAvertissements_->heightForWidth(largeur));
    emit avertissementsChanges(texte);
}

QString FenetreEmulation::TexteAvertissements() const {
    return DepuisWindows1252(::kalvix::TexteAvertissements(avertissements_));
}

void FenetreEmulation::ChangerCombinaison(int combinaison) {
    if (combinaison < 0 || combinaison > 7) return;
    if (Source() == SourceEcran::ConfigurationEnCours) {
        DemanderConstruction();
        return;
    }
    if (carte_) carte_->ChoisirCombinaison(combinaison);
    releve_.Effacer();
    MettreAJourAvertissements();
}

void FenetreEmulation::ChangerDureeCycle(int dureeNs) {
    MontrerDureeCycle();
    if (Source() == SourceEcran::ConfigurationEnCours) {
        DemanderConstruction();
        return;
    }
    if (carte_) carte_->ChoisirDureeCycle(static_cast<uint32_t>(dureeNs));
    releve_.Effacer();
    MettreAJourAvertissements();
}

void FenetreEmulation::MontrerDureeCycle() {
    const int ns = dureeCycle_->value();
    labelDuree_->setText(QString::fromUtf8("%1,%2 µs par cycle")
                             .arg(ns / 1000)
                             .arg(ns % 1000 / 10, 2, 10, QChar('0')));
}

QImage FenetreEmulation::ImageEcran() const {
    const QSize taille = ecran_->size().isEmpty() ? ecran_->sizeHint() : ecran_->size();
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    static_cast<const EcranEmule*>(ecran_)->Dessiner(p, taille);
    return image;
}

QString FenetreEmulation::TexteEtat() const { return etat_->text(); }

int FenetreEmulation::NombrePeintures() const { return Ecran(ecran_)->Peintures(); }

bool FenetreEmulation::EnMarche() const { return minuterie_->isActive(); }

}  // namespace kalvix
