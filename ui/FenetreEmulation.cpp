/*
 * Runs the program of Kalvix.HEX on an emulated board and paints one field per timer tick.
 * Recharger builds a new Carte from the file and from the current position of the two controls;
 * AvancerTrame then executes a field and hands it to the screen widget. carte_ is null when the
 * file could not be read, while a board that has stopped is kept with its reason in Arret(); the
 * timer is not left running in either case. Hiding the window pauses the board, and showing it
 * again resumes from the same state.
 */
#include "ui/FenetreEmulation.h"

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

#include "emulation/Carte.h"
#include "emulation/LecteurHex.h"
#include "ui/Ressources.h"
#include "ui/Windows1252.h"

namespace kalvix {

namespace {

// A PAL line shows picture from about 10.4 us after the line sync to 62.4 us;
// a field shows lines 23 to 310 (0-based 22 to 309). Outside, the TV shows
// nothing: the blanking is drawn dark so that text placed there is seen lost.
constexpr double kDebutVisibleUs = 10.4;
constexpr double kFinVisibleUs = 62.4;
constexpr int kPremiereLigneVisible = 22;
constexpr int kDerniereLigneVisible = 309;
constexpr double kDureeLigneUs = kDureeLigneNs / 1000.0;

// The picture: the test card in the visible part of the field, the lit cells
// of the last field in white on top. Drawn in field coordinates (us, lines)
// scaled to the widget, a 4:3 picture for the visible part.
class EcranEmule : public QWidget {
  public:
    explicit EcranEmule(QWidget* parent) : QWidget(parent), mire_(ImageMire()) {
        setMinimumSize(472, 312);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // Keeps a copy of the field, so a later paintEvent does not depend on the caller's image still
    // being there or unchanged.
    void Montrer(const ImageTrame* image) {
        image_ = image ? *image : ImageTrame{};
        update();
    }

    QSize sizeHint() const override { return {709, 468}; }

    // Takes the painter and the size from outside so that paintEvent and ImageEcran produce the
    // same picture.
    void Dessiner(QPainter& p, QSize taille) const {
        p.fillRect(QRect(QPoint(0, 0), taille), QColor(16, 16, 16));
        const double sx = taille.width() / kDureeLigneUs;
        const double sy = static_cast<double>(taille.height()) / kLignesParTrame;
        // At the hinted size of 709 x 468, a 64 us line gives about 11.08 pixels per us and 312
        // lines give 1.5 pixels per line. The visible part is then 52 us by 288 lines, about 576 x
        // 432 pixels, which is 4:3.
        const QRectF visible(kDebutVisibleUs * sx, kPremiereLigneVisible * sy,
                             (kFinVisibleUs - kDebutVisibleUs) * sx,
                             (kDerniereLigneVisible - kPremiereLigneVisible + 1) * sy);
        if (!mire_.isNull()) {
            p.drawImage(visible, mire_);
        }
        if (image_.colonnes == 0) return;
        // Column 0 starts at the left edge of the widget, not at the visible part, so cells in the
        // blanking are drawn too.
        const double largeur = image_.dureeColonneNs / 1000.0 * sx;
        for (int l = 0; l < image_.lignes; ++l) {
            for (int c = 0; c < image_.colonnes; ++c) {
                if (image_.Allume(l, c)) {
                    p.fillRect(QRectF(c * largeur, l * sy, largeur, sy), Qt::white);
                }
            }
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Dessiner(p, size());
    }

  private:
    QImage mire_;
    ImageTrame image_;
};

// The cast holds because ecran_ is only ever given an EcranEmule; the class is local to this file,
// so the header can only name a QWidget.
EcranEmule* Ecran(QWidget* w) { return static_cast<EcranEmule*>(w); }

}  // namespace

FenetreEmulation::FenetreEmulation(std::filesystem::path dossier, QWidget* parent)
    : QWidget(parent, Qt::Window), dossier_(std::move(dossier)) {
    setWindowTitle(QString::fromUtf8(" Écran émulé de la carte..."));
    setObjectName("FenetreEmulation");

    ecran_ = new EcranEmule(this);

    // The index of an entry is the combination passed to the board, so the order of the entries
    // matters: index 5 means RB7 and RB5 at 1 and RB6 at 0.
    selecteur_ = new QComboBox(this);
    selecteur_->setObjectName("ComboBoxSelecteur");
    selecteur_->addItem(QString::fromUtf8("0 : texte défilant"));
    for (int i = 1; i <= 6; ++i) {
        selecteur_->addItem(QString::fromUtf8("%1 : message n°%1").arg(i));
    }
    selecteur_->addItem(QString::fromUtf8("7 : pas de texte (entrées en l'air)"));
    // Three open inputs read 4 + 2 + 1 = 7.
    selecteur_->setCurrentIndex(7);
    selecteur_->setToolTip(QString::fromUtf8(
        "Position du sélecteur : 4 x RB7 + 2 x RB6 + RB5 (une entrée en l'air lit 1)"));

    dureeCycle_ = new QSlider(Qt::Horizontal, this);
    dureeCycle_->setObjectName("TBdureeCycle");
    // The slider works directly in nanoseconds per instruction cycle.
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

    auto* recharger = new QPushButton(QString::fromUtf8("&Relire Kalvix.HEX"), this);

    etat_ = new QLabel(this);
    etat_->setObjectName("LabelEtat");
    etat_->setWordWrap(true);

    auto* reglages = new QGridLayout;
    reglages->addWidget(new QLabel(QString::fromUtf8("Sélecteur :"), this), 0, 0);
    reglages->addWidget(selecteur_, 0, 1);
    reglages->addWidget(recharger, 0, 2);
    reglages->addWidget(new QLabel(QString::fromUtf8("Largeur du texte :"), this), 1, 0);
    reglages->addWidget(dureeCycle_, 1, 1);
    reglages->addWidget(labelDuree_, 1, 2);
    reglages->setColumnStretch(1, 1);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(ecran_, 1);
    colonne->addLayout(reglages);
    colonne->addWidget(etat_);

    minuterie_ = new QTimer(this);
    minuterie_->setInterval(20);  // 50 fields per second, as on the board
    // The signals are connected once the controls have their first values, so setting these does
    // not call the handlers; the label is therefore filled by the explicit MontrerDureeCycle
    // below.
    connect(minuterie_, &QTimer::timeout, this, &FenetreEmulation::AvancerTrame);
    connect(selecteur_, &QComboBox::currentIndexChanged, this,
            &FenetreEmulation::ChangerCombinaison);
    connect(dureeCycle_, &QSlider::valueChanged, this, &FenetreEmulation::ChangerDureeCycle);
    connect(recharger, &QPushButton::clicked, this, &FenetreEmulation::Recharger);

    MontrerDureeCycle();
    // The window is not visible yet, so this loads the board without starting the timer; showEvent
    // starts it.
    Recharger();
}

// Defined here, where Carte is a complete type, as the unique_ptr needs in order to delete it.
FenetreEmulation::~FenetreEmulation() = default;

void FenetreEmulation::Recharger() {
    // The old board and its picture go first, so a file that cannot be read leaves nothing running
    // and no stale field on screen.
    minuterie_->stop();
    carte_.reset();
    pixelsAllumes_ = 0;
    Ecran(ecran_)->Montrer(nullptr);
    const std::filesystem::path fichier = dossier_ / "Kalvix.HEX";
    try {
        const ImageProgramme image = LireFichierHex(fichier);
        ReglagesCarte reglages;
        // Taken from the controls, so a reload keeps the user's selector position and text width.
        reglages.combinaison = selecteur_->currentIndex();
        reglages.dureeCycleNs = static_cast<uint32_t>(dureeCycle_->value());
        carte_ = std::make_unique<Carte>(image, reglages);
        etat_->setStyleSheet(QString());
        etat_->setText(QString::fromUtf8("Kalvix.HEX lu (%1 mots de programme) : la carte tourne.")
                           .arg(image.motsProgrammeLus));
        // A board can already be stopped when it is built. It is kept, but its Arret() prevents
        // showEvent from starting the timer.
        if (carte_->Arret()) {
            Arreter(QString::fromUtf8("Le PIC émulé ne peut pas démarrer : ") +
                    DepuisWindows1252(carte_->Arret()->Texte()));
            return;
        }
        if (isVisible()) minuterie_->start();
    } catch (const ErreurHex& e) {
        Arreter(DepuisWindows1252(e.what()));
    }
}

void FenetreEmulation::showEvent(QShowEvent* evenement) {
    QWidget::showEvent(evenement);
    if (carte_ && !carte_->Arret()) minuterie_->start();
}

void FenetreEmulation::hideEvent(QHideEvent* evenement) {
    QWidget::hideEvent(evenement);
    minuterie_->stop();
}

// Does not release carte_; the red style stays until Recharger resets it after reading a file.
void FenetreEmulation::Arreter(const QString& raison) {
    minuterie_->stop();
    etat_->setStyleSheet("color: #b00000;");
    etat_->setText(raison);
}

void FenetreEmulation::AvancerTrame() {
    // The method is public, so it can be called without the timer and has to check for itself that
    // a board can run.
    if (!carte_ || carte_->Arret()) {
        minuterie_->stop();
        return;
    }
    const ImageTrame& image = carte_->ExecuterTrame();
    pixelsAllumes_ = image.NombreAllumes();
    Ecran(ecran_)->Montrer(&image);
    // Checked after Montrer, so the field during which the board stopped is still shown.
    if (carte_->Arret()) {
        Arreter(QString::fromUtf8("Le PIC émulé s'est arrêté : ") +
                DepuisWindows1252(carte_->Arret()->Texte()));
    }
}

void FenetreEmulation::ChangerCombinaison(int combinaison) {
    // A combo box reports -1 when it has no current entry; the range check keeps that from the
    // board.
    if (carte_ && combinaison >= 0 && combinaison <= 7) carte_->ChoisirCombinaison(combinaison);
}

void FenetreEmulation::ChangerDureeCycle(int dureeNs) {
    if (carte_) carte_->ChoisirDureeCycle(static_cast<uint32_t>(dureeNs));
    // Updated even without a board: the value is kept by the slider and used by the next
    // Recharger.
    MontrerDureeCycle();
}

void FenetreEmulation::MontrerDureeCycle() {
    const int ns = dureeCycle_->value();
    // 405 ns gives 0 and 40, shown as 0,40: the last digit is cut, not rounded, and the second
    // part is padded to two digits.
    labelDuree_->setText(QString::fromUtf8("%1,%2 µs par cycle")
                             .arg(ns / 1000)
                             .arg(ns % 1000 / 10, 2, 10, QChar('0')));
}

QImage FenetreEmulation::ImageEcran() const {
    // An empty size would make a null image, on which nothing can be painted.
    const QSize taille = ecran_->size().isEmpty() ? ecran_->sizeHint() : ecran_->size();
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    static_cast<const EcranEmule*>(ecran_)->Dessiner(p, taille);
    return image;
}

QString FenetreEmulation::TexteEtat() const { return etat_->text(); }

bool FenetreEmulation::EnMarche() const { return minuterie_->isActive(); }

}  // namespace kalvix
