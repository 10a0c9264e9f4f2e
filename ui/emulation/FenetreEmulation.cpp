/*
 * Runs the emulated board in a window and shows its fields, from one of two sources. Recharger
 * reads the folder's HEX file and makes the board at once; DemanderConstruction sends the current
 * configuration to a worker, whose answer comes later to Recevoir. Either way carte_ then holds a
 * board that minuterie_ steps field by field through AvancerTrame, which feeds the screen and
 * releve_, the record the warnings are worked out from. The selector and the cycle duration act on
 * the running board with the file, and ask for a new build with the configuration.
 */
#include "ui/emulation/FenetreEmulation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "direct/AssembleurInterne.h"
#include "direct/ConcordanceHex.h"
#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "ui/aide/Aide.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/ActionsHistorique.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/emulation/EcranTele.h"
#include "ui/emulation/EmulationDirecte.h"
#include "ui/emulation/PlaceEcranEmule.h"
#include "ui/emulation/SelecteurCarte.h"
#include "ui/emulation/ZoneAvertissements.h"

namespace kalvix {

FenetreEmulation::FenetreEmulation(DocumentConfiguration& document, std::filesystem::path dossier,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), dossier_(std::move(dossier)) {
    setWindowTitle(tr(" Écran émulé de la carte"));
    setObjectName("FenetreEmulation");
    FixerSectionAide(this, "ecran-emule");  // F1 opens the help at this window's section
    // Ctrl+Z and Ctrl+Maj+Z (or Ctrl+Y) here too: the configuration's one history.
    new ActionsHistorique(document_, this);

    ecran_ = new EcranTele(this);
    defilement_ = new QScrollArea(this);
    defilement_->setObjectName("DefilementEcran");
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setAlignment(Qt::AlignCenter);
    defilement_->setBackgroundRole(QPalette::Shadow);
    defilement_->setStyleSheet("QScrollArea { background: black; }");
    defilement_->setWidget(ecran_);

    vue_ = new QComboBox(this);
    vue_->setObjectName("ComboBoxVue");
    // The entries follow the values of VueEcran: ChangerVue casts the index.
    vue_->addItem(tr("Ajustée"));
    vue_->addItem(QString::fromUtf8("×1"));
    vue_->addItem(QString::fromUtf8("×2"));
    vue_->setToolTip(
        tr("Ajustée : l'image 4:3 à la taille de la fenêtre.\n×1, ×2 : un ou deux points d'écran "
           "par ligne de l'image, pour regarder les caractères."));

    source_ = new QComboBox(this);
    source_->setObjectName("ComboBoxSource");
    // Source tells the file by index 1, so the order of these two matters.
    source_->addItem(tr("Configuration en cours"));
    source_->addItem(tr("Kalvix.HEX du dossier"));
    source_->setToolTip(
        tr("Configuration en cours : le programme de la carte est refait et assemblé à "
           "chaque modification.\nKalvix.HEX du dossier : le fichier de la dernière génération."));

    selecteur_ = new SelecteurCarte(this);
    // Filled before the signals are connected, so that no build is asked for yet; the same goes
    // for the slider's first value.
    selecteur_->Suivre(document_.Parametres(), true);

    dureeCycle_ = new QSlider(Qt::Horizontal, this);
    dureeCycle_->setObjectName("TBdureeCycle");
    dureeCycle_->setRange(200, 800);
    dureeCycle_->setSingleStep(10);
    dureeCycle_->setPageStep(50);
    dureeCycle_->setTickInterval(100);
    dureeCycle_->setTickPosition(QSlider::TicksBelow);
    dureeCycle_->setValue(static_cast<int>(kDureeCycleDefautNs));
    dureeCycle_->setToolTip(
        tr("Réglage de largeur du texte : durée d'un cycle d'instruction de l'oscillateur RC"));
    labelDuree_ = new QLabel(this);
    labelDuree_->setMinimumWidth(150);

    zones_ = new QCheckBox(tr("&Zones de sécurité"), this);
    zones_->setObjectName("CaseZonesSures");
    zones_->setChecked(true);
    zones_->setToolTip(
        tr("Cadres de l'image PAL 4:3 : action 90 % et titres 80 % de l'image visible"));

    recharger_ = new QPushButton(tr("&Relire Kalvix.HEX"), this);
    recharger_->setObjectName("BoutonRecharger");
    versFichier_ = new QPushButton(tr("Utiliser &Kalvix.HEX du dossier"), this);
    versFichier_->setObjectName("BoutonSourceFichier");
    // Recevoir brings it out when no assembler is found.
    versFichier_->hide();

    etat_ = new QLabel(this);
    etat_->setObjectName("LabelEtat");
    etat_->setWordWrap(true);
    zoneAvertissements_ = new ZoneAvertissements(this);

    auto* reglages = new QGridLayout;
    reglages->addWidget(new QLabel(tr("Source :"), this), 0, 0);
    reglages->addWidget(source_, 0, 1);
    reglages->addWidget(recharger_, 0, 2);
    reglages->addWidget(new QLabel(tr("Sélecteur :"), this), 1, 0);
    reglages->addWidget(selecteur_, 1, 1);
    reglages->addWidget(zones_, 1, 2);
    reglages->addWidget(new QLabel(tr("Largeur du texte :"), this), 2, 0);
    reglages->addWidget(dureeCycle_, 2, 1);
    reglages->addWidget(labelDuree_, 2, 2);
    reglages->addWidget(new QLabel(tr("Vue :"), this), 3, 0);
    reglages->addWidget(vue_, 3, 1);
    reglages->setColumnStretch(1, 1);

    auto* ligneEtat = new QHBoxLayout;
    ligneEtat->addWidget(etat_, 1);
    ligneEtat->addWidget(versFichier_);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(defilement_, 1);
    colonne->addLayout(reglages);
    colonne->addWidget(zoneAvertissements_);
    colonne->addLayout(ligneEtat);

    minuterie_ = new QTimer(this);
    minuterie_->setInterval(20);  // 50 fields per second, as on the board
    connect(minuterie_, &QTimer::timeout, this, &FenetreEmulation::AvancerTrame);
    connect(source_, &QComboBox::currentIndexChanged, this, &FenetreEmulation::ChangerSource);
    connect(selecteur_, &QComboBox::currentIndexChanged, this,
            &FenetreEmulation::ChangerCombinaison);
    connect(dureeCycle_, &QSlider::valueChanged, this, &FenetreEmulation::ChangerDureeCycle);
    connect(zones_, &QCheckBox::toggled, this, [this](bool oui) { ecran_->MontrerZones(oui); });
    connect(vue_, &QComboBox::currentIndexChanged, this, &FenetreEmulation::ChangerVue);

    connect(recharger_, &QPushButton::clicked, this, &FenetreEmulation::Recharger);
    connect(versFichier_, &QPushButton::clicked, this,
            [this] { ChoisirSource(SourceEcran::FichierHex); });
    connect(&document_, &DocumentConfiguration::modifie, this,
            [this](Champs champs) { SuivreDocument(champs); });

    // Done by hand, since the signals connected above have not fired; the last call asks for the
    // first build.
    MontrerDureeCycle();
    ChangerVue(0);
    ChangerSource();
}

FenetreEmulation::~FenetreEmulation() = default;

SourceEcran FenetreEmulation::Source() const {
    return source_->currentIndex() == 1 ? SourceEcran::FichierHex
                                        : SourceEcran::ConfigurationEnCours;
}

void FenetreEmulation::ChoisirSource(SourceEcran source) {
    // The combo box's signal does the rest through ChangerSource; choosing the source already
    // current emits none and reloads nothing.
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
    // The former board must not run on during the build. With programmeFichier_ empty,
    // ComparerFichier takes its message away.
    minuterie_->stop();
    carte_.reset();
    programmeFichier_.reset();
    ComparerFichier();
    MontrerTrame(nullptr);
    etat_->setStyleSheet(QString());
    etat_->setText(tr("Assemblage de la configuration en cours..."));
    DemanderConstruction();
}

void FenetreEmulation::SuivreDocument(Champs champs) {
    selecteur_->Suivre(document_.Parametres(), (champs & kChampChoixMessage) != 0);
    if (Source() == SourceEcran::ConfigurationEnCours) {
        DemanderConstruction();
    } else {
        // The file's program does not depend on the document: here an edit can change no more than
        // whether the two still agree.
        ComparerFichier();
    }
}

void FenetreEmulation::ComparerFichier() {
    QString message;
    if (programmeFichier_) {
        AssembleurInterne assembleur;
        // Differente alone gives a message; another outcome clears it, as does having no program
        // read.
        if (ComparerAConfiguration(*programmeFichier_, document_.Parametres(), assembleur) ==
            Concordance::Differente)
            message = DepuisWindows1252(TexteHexPerime());
    }
    zoneAvertissements_->FixerMessageFichier(message);
}

QString FenetreEmulation::MessageFichier() const { return zoneAvertissements_->MessageFichier(); }

void FenetreEmulation::ChangerVue(int vue) {
    const auto choisie = static_cast<VueEcran>(vue);
    ecran_->ChoisirVue(choisie);
    // Fitted, the picture never needs scrolling; a pixel view may.
    const bool ajustee = choisie == VueEcran::Ajustee;
    const Qt::ScrollBarPolicy barres = ajustee ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    defilement_->setHorizontalScrollBarPolicy(barres);
    defilement_->setVerticalScrollBarPolicy(barres);
    // Resizable, the screen follows the viewport; otherwise it keeps the fixed size that
    // ChoisirVue gave it.
    defilement_->setWidgetResizable(ajustee);
}

int FenetreEmulation::Selecteur() const { return selecteur_->currentIndex(); }

void FenetreEmulation::DemanderConstruction() {
    if (Source() != SourceEcran::ConfigurationEnCours) return;
    // Made at the first demand and kept: later demands go to the same worker, and an answer
    // overtaken by a newer demand is dropped before Recevoir.
    if (!direct_) {
        direct_ = new EmulationDirecte(
            CreerAssembleur(ModeAssembleurDepuisEnvironnement()),
            [this](std::shared_ptr<ResultatDirect> r) { Recevoir(std::move(r)); }, this);
    }
    // The widgets are read here, on the interface thread, since the worker may not touch them.
    DemandeDirecte demande;
    demande.parametres = document_.Parametres();
    demande.combinaison = selecteur_->currentIndex();
    demande.dureeCycleNs = static_cast<uint32_t>(dureeCycle_->value());
    direct_->Demander(std::move(demande));
}

uint64_t FenetreEmulation::NumeroDemande() const { return direct_ ? direct_->DernierNumero() : 0; }

void FenetreEmulation::Recevoir(std::shared_ptr<ResultatDirect> resultat) {
    // Going over to the file makes no new demand, so a build under way can still count as the
    // newest and arrive here; it must not replace the file's board.
    if (Source() != SourceEcran::ConfigurationEnCours) return;
    numeroMontre_ = resultat->numero;
    msAssemblageMontre_ = resultat->msAssemblage;
    if (resultat->issue != IssueDirecte::Pret) {
        // A failed build leaves neither board nor picture nor warnings of the one before, just the
        // reason.
        carte_.reset();
        MontrerTrame(nullptr);
        releve_.Effacer();
        MettreAJourAvertissements();
        Arreter(DepuisWindows1252(resultat->message));
        versFichier_->setVisible(resultat->issue == IssueDirecte::AssembleurAbsent);
        return;
    }
    versFichier_->hide();
    // The board goes on from where the worker left it: the record of its fields and its last field
    // are taken over with it.
    carte_ = std::move(resultat->carte);
    releve_ = resultat->releve;
    // NumeroTrame has already passed the field shown, hence the - 1.
    MontrerTrame(&resultat->derniereTrame, carte_->NumeroTrame() - 1);
    MettreAJourAvertissements();
    etat_->setStyleSheet(QString());
    etat_->setText(tr("Configuration en cours assemblée par %1 (%2 mots de programme) : la carte "
                      "tourne.")
                       .arg(DepuisWindows1252(resultat->assembleur))
                       .arg(resultat->motsProgramme));
    Demarrer();
    // Sent last, when the screen, the warnings and the state text already show this build.
    emit imageDirecteMontree(resultat->numero);
}

void FenetreEmulation::Recharger() {
    if (Source() != SourceEcran::FichierHex) return;
    // What was loaded before is cleared ahead of the reading, so that a failed read leaves nothing
    // of it on show.
    minuterie_->stop();
    carte_.reset();
    programmeFichier_.reset();
    MontrerTrame(nullptr);
    releve_.Effacer();
    MettreAJourAvertissements();
    ComparerFichier();
    const std::filesystem::path fichier = dossier_ / "Kalvix.HEX";
    try {
        const ImageProgramme image = LireFichierHex(fichier);
        ReglagesCarte reglages;
        reglages.combinaison = selecteur_->currentIndex();
        reglages.dureeCycleNs = static_cast<uint32_t>(dureeCycle_->value());
        carte_ = std::make_unique<Carte>(image, reglages);
        // Kept once the board is made, for the comparison now and at later edits.
        programmeFichier_ = image;
        ComparerFichier();
        etat_->setStyleSheet(QString());
        etat_->setText(tr("Kalvix.HEX lu (%1 mots de programme) : la carte tourne.")
                           .arg(image.motsProgrammeLus));
        // A board may be stopped from its construction; the program stays kept, so its comparison
        // with the configuration still shows.
        if (carte_->Arret()) {
            Arreter(tr("Le PIC émulé ne peut pas démarrer : %1")
                        .arg(DepuisWindows1252(carte_->Arret()->Texte())));
            return;
        }
        Demarrer();
    } catch (const ErreurHex& e) {
        Arreter(DepuisWindows1252(e.what()));
    }
}

void FenetreEmulation::Demarrer() {
    // Called when a board is ready and when the window is shown, so a board received while hidden
    // waits for showEvent.
    if (isVisible() && carte_ && !carte_->Arret()) minuterie_->start();
}

void FenetreEmulation::keyPressEvent(QKeyEvent* evenement) {
    // F1 and Escape from any control of the window that leaves them alone.
    if (evenement->key() == Qt::Key_F1) {
        // The key is consumed even when no help is set.
        if (ouvrirAide) ouvrirAide(this);
        return;
    }
    if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

void FenetreEmulation::showEvent(QShowEvent* evenement) {
    QWidget::showEvent(evenement);
    Demarrer();
}

void FenetreEmulation::hideEvent(QHideEvent* evenement) {
    QWidget::hideEvent(evenement);
    // carte_ is kept, so showing the window again goes on from the same field.
    minuterie_->stop();
    // A spontaneous hide comes from the window system, as when minimised, and does not record the
    // place.
    if (garderPlace && !evenement->spontaneous()) MemoriserPlaceEcranEmule(*this);
}

void FenetreEmulation::Arreter(const QString& raison) {
    // carte_ and the picture are left alone: a PIC that stops in mid-run leaves its last field on
    // the screen.
    minuterie_->stop();
    etat_->setStyleSheet("color: #b00000;");
    etat_->setText(raison);
}

bool FenetreEmulation::Identique(const ImageTrame& image) const {
    // The column duration counts: the same pixels at another cycle duration have another width on
    // the screen.
    return image.lignes == derniere_.lignes && image.colonnes == derniere_.colonnes &&
           image.dureeColonneNs == derniere_.dureeColonneNs && image.pixels == derniere_.pixels;
}

void FenetreEmulation::MontrerTrame(const ImageTrame* trame, uint64_t numero) {
    identiques_ = 0;
    const ImageTrame vide;
    const ImageTrame& nouvelle = trame ? *trame : vide;
    // A field alone (the first of a build) is woven with itself.
    ecran_->Montrer(Entrelacer(nouvelle, numero, trame ? derniere_ : vide));
    pixelsAllumes_ = nouvelle.NombreAllumes();
    // Replaced after the weaving, which needs the field before; a null trame leaves it empty,
    // ready for a new board's first field.
    derniere_ = nouvelle;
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
    const bool identique = Identique(image);
    // For fields A, A, A: the first is shown with the count at 0, the second is still added and
    // sets it to 1, the third is skipped and makes it 2.
    if (identique && identiques_ >= 1) {
        ++identiques_;
    } else {
        releve_.Ajouter(image);
        MontrerTrame(&image, carte_->NumeroTrame() - 1);
        MettreAJourAvertissements();
        // Has to follow MontrerTrame, which sets the count back to 0.
        if (identique) identiques_ = 1;
    }
    // The board may stop within the field just run, whose picture is dealt with before the reason
    // is given.
    if (carte_->Arret()) {
        Arreter(
            tr("Le PIC émulé s'est arrêté : %1").arg(DepuisWindows1252(carte_->Arret()->Texte())));
    }
}

void FenetreEmulation::MettreAJourAvertissements() {
    std::vector<Avertissement> avertissements = EvaluerVisibilite(releve_);
    // Fields come 50 times a second: without this, the same text would be set and sent again with
    // each new picture.
    if (avertissements == avertissements_) return;
    // Stored first, as TexteAvertissements reads the member.
    avertissements_ = std::move(avertissements);
    const QString texte = TexteAvertissements();
    zoneAvertissements_->FixerAvertissements(texte);
    emit avertissementsChanges(texte);
}

QString FenetreEmulation::TexteAvertissements() const {
    // The member hides the free function of the same name, hence the full qualification.
    return DepuisWindows1252(::kalvix::TexteAvertissements(avertissements_));
}

void FenetreEmulation::ChangerCombinaison(int combinaison) {
    // QComboBox sends -1 when nothing is selected.
    if (combinaison < 0 || combinaison > 7) return;
    if (Source() == SourceEcran::ConfigurationEnCours) {
        DemanderConstruction();
        return;
    }
    // The file's board takes the change while running. What was recorded under the former
    // combination would distort the warnings, so the record starts anew.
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
    // As for the combination: same board, new record, since the width of the text changes.
    if (carte_) carte_->ChoisirDureeCycle(static_cast<uint32_t>(dureeNs));
    releve_.Effacer();
    MettreAJourAvertissements();
}

void FenetreEmulation::MontrerDureeCycle() {
    const int ns = dureeCycle_->value();
    // Cut to hundredths, not rounded: 456 ns gives 0 and 45, shown as 0,45.
    labelDuree_->setText(
        tr("%1,%2 µs par cycle").arg(ns / 1000).arg(ns % 1000 / 10, 2, 10, QChar('0')));
}

QImage FenetreEmulation::ImageEcran() const {
    const QSize taille = ecran_->size().isEmpty() ? ecran_->sizeHint() : ecran_->size();
    // Starts with undefined pixels; Dessiner fills the whole of it with black first.
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    ecran_->Dessiner(p, taille);
    return image;
}

QString FenetreEmulation::TexteEtat() const { return etat_->text(); }

int FenetreEmulation::NombrePeintures() const { return ecran_->Peintures(); }

// False too while the window is hidden, even with a board ready.
bool FenetreEmulation::EnMarche() const { return minuterie_->isActive(); }

}  // namespace kalvix
