/*
 * Edits the board's font one glyph at a time and keeps the chart, the grid and the labels in step
 * with it. An edit copies the font from PoliceEditee, alters the copy and hands it to Changer,
 * which packs it and either gives it to the document or keeps it as the draft. The document's
 * change signal comes back through SuivreDocument to MontrerPolice; where the document is left as
 * it was, Changer calls MontrerPolice itself. Undo, redo and their enabled state depend on both
 * the draft and the document's history.
 */
#include "ui/police/FenetrePolice.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

#include "config/EcrivainFichier.h"
#include "config/FichierPolice.h"
#include "police/Empaquetage.h"
#include "ui/aide/Aide.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/police/CartePolice.h"
#include "ui/police/GrillePolice.h"

namespace kalvix {

namespace {

// Marks clipboard text as a glyph, so that LireGlyphe can refuse other text. It has to stay in
// capitals: TexteGlyphe puts the whole text in upper case, and the comparison on reading is
// case-sensitive.
const QString kEnteteGlyphe = QStringLiteral("KALVIX-GLYPHE 1:");

// Encodes the name the way Qt does for files; the dialogs get the folder back through decodeName,
// the reverse step.
std::filesystem::path CheminFichier(const QString& nom) {
    return std::filesystem::path(QFile::encodeName(nom).toStdString());
}

QString TexteGlyphe(const RangeesGlyphe& glyphe) {
    QString texte = kEnteteGlyphe;
    // Each row takes exactly two hexadecimal digits, padded with a zero, because the reader finds
    // rows by position: 5 becomes "05" and 31 becomes "1f", then "1F".
    for (uint8_t rangee : glyphe) texte += QStringLiteral("%1").arg(rangee, 2, 16, QChar('0'));
    return texte.toUpper();
}

// On false, `glyphe` may already hold the first rows read, so the caller must discard it.
bool LireGlyphe(const QString& texte, RangeesGlyphe& glyphe) {
    const QString propre = texte.trimmed();
    // Spaces and line ends around the text are forgiven, but the length must be exact. The 14
    // stands for two digits per row and goes with kLignesParGlyphe.
    if (!propre.startsWith(kEnteteGlyphe) || propre.size() != kEnteteGlyphe.size() + 14)
        return false;
    for (int r = 0; r < kLignesParGlyphe; ++r) {
        bool ok = false;
        const uint valeur = propre.mid(kEnteteGlyphe.size() + 2 * r, 2).toUInt(&ok, 16);
        // A row with a value above kMasqueRangee refuses the whole text instead of being cut down
        // to fit.
        if (!ok || valeur > kMasqueRangee) return false;
        glyphe[static_cast<std::size_t>(r)] = static_cast<uint8_t>(valeur);
    }
    return true;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const char* nom, const QString& aide) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setToolTip(aide);
    // A click on a button leaves the keyboard focus on the grid, so the arrows and Space go on
    // working there.
    bouton->setFocusPolicy(Qt::NoFocus);
    return bouton;
}

}  // namespace

// The document is kept by reference and must outlive the window. The controls and actions have to
// exist before the first MettreAJourHistorique and MontrerPolice, which use them without a null
// check.
FenetrePolice::FenetrePolice(DocumentConfiguration& document, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document) {
    setObjectName(QStringLiteral("FenetrePolice"));
    FixerSectionAide(this, "police");  // F1 opens the help at this window's section
    setWindowTitle(tr("Police de la carte (jeu de caractères)"));
    CreerControles();
    CreerRaccourcis();
    connect(&document_, &DocumentConfiguration::modifie, this,
            [this](Champs champs) { SuivreDocument(champs); });
    QUndoStack& historique = document_.Historique();
    // The history reports only its own half of the state; the draft's half is refreshed where a
    // draft appears or goes.
    connect(&historique, &QUndoStack::canUndoChanged, this, [this] { MettreAJourHistorique(); });
    connect(&historique, &QUndoStack::canRedoChanged, this, [this] { MettreAJourHistorique(); });
    // The signals tell of changes only, so the starting state is set by hand.
    MettreAJourHistorique();
    MontrerPolice();
    grille_->setFocus();
}

void FenetrePolice::CreerControles() {
    carte_ = new CartePolice(this);
    grille_ = new GrillePolice(this);
    labelGlyphe_ = new QLabel(this);
    labelGlyphe_->setObjectName(QStringLiteral("LabelGlyphe"));
    labelTable_ = new QLabel(this);
    labelTable_->setObjectName(QStringLiteral("LabelTable"));
    labelTable_->setWordWrap(true);
    labelEtat_ = new QLabel(this);
    labelEtat_->setObjectName(QStringLiteral("LabelEtat"));
    labelEtat_->setWordWrap(true);
    // Room for the longest messages, so that the grid never hides their end
    // and never moves when they come and go.
    labelTable_->setMinimumHeight(3 * fontMetrics().lineSpacing());
    labelEtat_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    // Nor when the glyph's caption grows ("— modifié"): the column of
    // commands is as wide as its widest caption from the start.
    int largeurLegende = 0;
    // Every glyph is measured with the "modifié" form, the longer of the two captions.
    for (int g = 0; g < kNombreGlyphes; ++g)
        largeurLegende =
            std::max(largeurLegende, fontMetrics().horizontalAdvance(LegendeGlyphe(g, true)));
    labelGlyphe_->setMinimumWidth(largeurLegende);

    auto* haut = Bouton(this, QStringLiteral("↑"), "BoutonHaut",
                        tr("Décaler le caractère d'un point vers le haut (Ctrl+↑)"));
    auto* bas = Bouton(this, QStringLiteral("↓"), "BoutonBas",
                       tr("Décaler le caractère d'un point vers le bas (Ctrl+↓)"));
    auto* gauche = Bouton(this, QStringLiteral("←"), "BoutonGauche",
                          tr("Décaler le caractère d'un point à gauche (Ctrl+←)"));
    auto* droite = Bouton(this, QStringLiteral("→"), "BoutonDroite",
                          tr("Décaler le caractère d'un point à droite (Ctrl+→)"));
    connect(haut, &QPushButton::clicked, this, [this] { Decaler(Sens::Haut); });
    connect(bas, &QPushButton::clicked, this, [this] { Decaler(Sens::Bas); });
    connect(gauche, &QPushButton::clicked, this, [this] { Decaler(Sens::Gauche); });
    connect(droite, &QPushButton::clicked, this, [this] { Decaler(Sens::Droite); });
    auto* fleches = new QGridLayout;
    fleches->addWidget(haut, 0, 1);
    fleches->addWidget(gauche, 1, 0);
    fleches->addWidget(droite, 1, 2);
    fleches->addWidget(bas, 2, 1);

    auto* copier = Bouton(this, tr("Copier le caractère"), "BoutonCopier",
                          tr("Copier le dessin du caractère (Ctrl+C)"));
    auto* coller = Bouton(this, tr("Coller sur ce caractère"), "BoutonColler",
                          tr("Remplacer ce caractère par le dessin copié (Ctrl+V)"));
    auto* retablir = Bouton(this, tr("Rétablir ce caractère"), "BoutonRetablirGlyphe",
                            tr("Reprendre le dessin d'origine de ce caractère"));
    auto* toutRetablir = Bouton(this, tr("Rétablir toute la police"), "BoutonRetablirPolice",
                                tr("Reprendre les 42 caractères d'origine"));
    auto* importer = Bouton(this, tr("Importer une police..."), "BoutonImporter",
                            tr("Lire une police (*.kalvixpolice) ou celle d'une configuration "
                               "(*.kalvix)"));
    auto* exporter = Bouton(this, tr("Exporter la police..."), "BoutonExporter",
                            tr("Enregistrer cette police seule, pour la partager "
                               "(*.kalvixpolice)"));
    // These four act at once on the font shown. Import and export go through the Commande methods,
    // which first ask for a file.
    connect(copier, &QPushButton::clicked, this, &FenetrePolice::CopierGlyphe);
    connect(coller, &QPushButton::clicked, this, &FenetrePolice::CollerGlyphe);
    connect(retablir, &QPushButton::clicked, this, &FenetrePolice::RetablirGlyphe);
    connect(toutRetablir, &QPushButton::clicked, this, &FenetrePolice::RetablirPolice);
    connect(importer, &QPushButton::clicked, this, &FenetrePolice::CommandeImporter);
    connect(exporter, &QPushButton::clicked, this, &FenetrePolice::CommandeExporter);

    auto* commandes = new QVBoxLayout;
    commandes->addWidget(labelGlyphe_);
    commandes->addLayout(fleches);
    for (QPushButton* b : {copier, coller, retablir, toutRetablir, importer, exporter})
        commandes->addWidget(b);
    commandes->addStretch(1);

    auto* milieu = new QHBoxLayout;
    milieu->addWidget(grille_, 1);
    milieu->addLayout(commandes);

    auto* mise = new QVBoxLayout(this);
    mise->addWidget(carte_, 0, Qt::AlignHCenter);
    mise->addLayout(milieu, 1);
    mise->addWidget(labelTable_);
    mise->addWidget(labelEtat_);

    // The index in the signal is not needed: MontrerPolice reads the choice back from the chart,
    // which has stored it by then.
    connect(carte_, &CartePolice::glypheChoisi, this, [this] { MontrerPolice(); });
    // A stroke, from the press to the release, is one step of the history.
    connect(grille_, &GrillePolice::traitCommence, this, [this] { document_.Sceller(); });
    connect(grille_, &GrillePolice::traitTermine, this, [this] { document_.Sceller(); });
    // Arrives once for each point that changes. Starting from PoliceEditee each time lets a stroke
    // go on when one of its points makes the table too long: the next point then builds on the
    // draft. TraitPolice marks these changes as parts of one stroke.
    connect(grille_, &GrillePolice::glypheModifie, this, [this](const RangeesGlyphe& glyphe) {
        Police police = PoliceEditee();
        police.glyphes[static_cast<std::size_t>(GlypheChoisi())] = glyphe;
        Changer(police, tr("tracer sur le caractère"), TypeFusion::TraitPolice);
    });
}

void FenetrePolice::CreerRaccourcis() {
    struct Raccourci {
        QKeySequence touches;
        std::function<void()> faire;
    };
    // The page keys need no range check, since CartePolice::Choisir ignores an index past either
    // end. The Ctrl+arrow pairs do not clash with the cursor keys, because the grid does not act
    // on arrows held with Ctrl.
    const Raccourci raccourcis[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { Decaler(Sens::Haut); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { Decaler(Sens::Bas); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { Decaler(Sens::Gauche); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { Decaler(Sens::Droite); }},
        {QKeySequence::Copy, [this] { CopierGlyphe(); }},
        {QKeySequence::Paste, [this] { CollerGlyphe(); }},
        {QKeySequence(Qt::Key_PageUp), [this] { ChoisirGlyphe(GlypheChoisi() - 1); }},
        {QKeySequence(Qt::Key_PageDown), [this] { ChoisirGlyphe(GlypheChoisi() + 1); }},
        {QKeySequence(Qt::Key_Escape), [this] { close(); }},
        {QKeySequence(Qt::Key_F1), [this] { emit aideDemandee(); }},
    };
    for (const Raccourci& r : raccourcis) {
        auto* action = new QAction(this);
        action->setShortcut(r.touches);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, r.faire);
        // A shortcut works only once its action is attached to a widget; here the window serves,
        // so the keys act wherever the focus is inside it.
        addAction(action);
    }

    // The document's history, from this window too.
    annuler_ = new QAction(this);
    annuler_->setObjectName(QStringLiteral("ActionAnnuler"));
    annuler_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    retablir_ = new QAction(this);
    retablir_->setObjectName(QStringLiteral("ActionRetablir"));
    retablir_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {annuler_, retablir_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // Undo goes through the window, which may have a draft to drop first. Redo can go straight to
    // the document because its action is disabled while there is a draft.
    connect(annuler_, &QAction::triggered, this, [this] { Annuler(); });
    connect(retablir_, &QAction::triggered, this, [this] { document_.Retablir(); });
}

// The reference points into the draft or into the document, so it may not outlive the next change.
// The editing methods take a copy before they alter anything.
const Police& FenetrePolice::PoliceEditee() const {
    return brouillon_ ? *brouillon_ : document_.PoliceCarte();
}

// Changes to other fields of the configuration return early, so a draft survives them.
void FenetrePolice::SuivreDocument(Champs champs) {
    // A whole new configuration: the draft goes, whatever its font.
    if ((champs & (kChampPolice | kConfigurationRemplacee)) == 0) return;
    // Must come before the redraw, as MontrerPolice would otherwise show the draft again.
    OublierBrouillon();
    MontrerPolice();
    labelEtat_->clear();
}

// Does not redraw: the caller does that, or leaves it to the document's signal. Without a draft it
// does nothing, so it can be called on any path.
void FenetrePolice::OublierBrouillon() {
    if (!brouillon_) return;
    brouillon_.reset();
    MettreAJourHistorique();
}

void FenetrePolice::Annuler() {
    // The draft's edits are the newest: they go first, the history stays.
    if (brouillon_) {
        // The document has not changed and will send no signal, so the display is brought back to
        // its font here.
        OublierBrouillon();
        MontrerPolice();
        labelEtat_->clear();
        return;
    }
    document_.Annuler();
}

void FenetrePolice::MettreAJourHistorique() {
    // With a draft and an empty history undo is still enabled, since it then drops the draft.
    annuler_->setEnabled(brouillon_ || document_.PeutAnnuler());
    // A redo would drop the draft: none while there is one, as after any edit.
    retablir_->setEnabled(!brouillon_ && document_.PeutRetablir());
}

int FenetrePolice::GlypheChoisi() const { return carte_->Choisi(); }

void FenetrePolice::ChoisirGlyphe(int index) { carte_->Choisir(index); }

void FenetrePolice::Decaler(Sens sens) {
    Police police = PoliceEditee();
    // A reference into the local copy: assigning to it changes `police`, not the font shown.
    auto& glyphe = police.glyphes[static_cast<std::size_t>(GlypheChoisi())];
    glyphe = DecalerGlyphe(glyphe, sens);
    Changer(police, tr("décaler le caractère"));
}

void FenetrePolice::CopierGlyphe() {
    // Takes the glyph from the font shown, so one from a draft can be copied too. As plain text it
    // can be pasted on another glyph or in another window.
    QGuiApplication::clipboard()->setText(
        TexteGlyphe(PoliceEditee().glyphes[static_cast<std::size_t>(GlypheChoisi())]));
    labelEtat_->setText(
        tr("Caractère « %1 » copié.").arg(NomCaractere(CaractereGlyphe(GlypheChoisi()))));
}

void FenetrePolice::CollerGlyphe() {
    RangeesGlyphe glyphe{};
    // The glyph is read into a local first, so unusable text leaves the font and the history as
    // they were.
    if (!LireGlyphe(QGuiApplication::clipboard()->text(), glyphe)) {
        labelEtat_->setText(tr("Rien à coller : copiez d'abord un caractère."));
        return;
    }
    Police police = PoliceEditee();
    police.glyphes[static_cast<std::size_t>(GlypheChoisi())] = glyphe;
    Changer(police, tr("coller le caractère"));
}

void FenetrePolice::RetablirGlyphe() {
    Police police = PoliceEditee();
    const auto index = static_cast<std::size_t>(GlypheChoisi());
    // Only this glyph returns to the built-in drawing. If it already had it and there is no draft,
    // Changer finds the font equal to the document's and adds no step.
    police.glyphes[index] = PoliceIntegree().glyphes[index];
    Changer(police, tr("rétablir le caractère"));
}

void FenetrePolice::RetablirPolice() {
    // With nothing to lose there is no question, and the call to Changer merely refreshes the
    // display.
    if (PoliceEditee() != PoliceIntegree()) {
        // Every edited character at once: asked first.
        QMessageBox question(QMessageBox::Question, windowTitle(),
                             tr("Reprendre les 42 caractères d'origine ?\n"
                                "Les caractères modifiés perdront leur dessin."),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setDefaultButton(QMessageBox::No);
        // Closing the box without an answer counts as No.
        if (question.exec() != QMessageBox::Yes) return;
    }
    Changer(PoliceIntegree(), tr("rétablir toute la police"));
}

bool FenetrePolice::ImporterPolice(const std::filesystem::path& fichier) {
    try {
        // The file is read in full before anything changes, so a reading error leaves the font and
        // any draft in place.
        const Police police = LireFichierPolice(fichier);
        Changer(police, tr("importer une police"));
    } catch (const std::exception& erreur) {
        // The exception's text is taken as Windows-1252 and converted before it is shown.
        QMessageBox::warning(this, windowTitle(),
                             tr("Police non importée ; rien n'a changé.\n\n%1")
                                 .arg(DepuisWindows1252(erreur.what())));
        return false;
    }
    // Has to follow Changer, whose paths clear this label. Changer has also just settled whether
    // there is a draft, so brouillon_ tells here if the imported font fits.
    labelEtat_->setText(brouillon_ ? tr("Police importée ; trop longue pour la carte, elle reste "
                                        "dans l'éditeur le temps de la raccourcir.")
                                   : tr("Police importée."));
    return true;
}

bool FenetrePolice::ConfirmerExportTropLongue() {
    const TableEmpaquetee& table = TableDe(PoliceEditee());
    // Zero rows left still fits. A negative count is the excess: -3 is shown as "3 de trop".
    if (table.LignesRestantes() >= 0) return true;
    QMessageBox question(
        QMessageBox::Warning, windowTitle(),
        tr("Cette police est trop longue pour la carte : sa table des caractères a %1 lignes, "
           "%2 de trop avant l'adresse $0FF.\nElle peut être exportée comme dessin et "
           "réimportée dans l'éditeur, mais la carte ne peut pas l'utiliser telle quelle.\n\n"
           "Exporter quand même ?")
            .arg(static_cast<int>(table.rangees.size()))
            .arg(-table.LignesRestantes()),
        QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

bool FenetrePolice::ExporterPolice(const std::filesystem::path& fichier) {
    // The question comes first, so a refusal writes no file. Both a refusal and a failed write
    // return false.
    return ConfirmerExportTropLongue() && Exporter(fichier);
}

bool FenetrePolice::Exporter(const std::filesystem::path& fichier) {
    try {
        EcrivainFichierStandard ecrivain;
        // Writes the font shown, which is the draft while there is one, not the document's.
        EnregistrerPolice(ecrivain, fichier, PoliceEditee());
    } catch (const std::exception& erreur) {
        QMessageBox::warning(this, windowTitle(), DepuisWindows1252(erreur.what()));
        return false;
    }
    labelEtat_->setText(tr("Police exportée."));
    return true;
}

void FenetrePolice::CommandeImporter() {
    const QString nom = QFileDialog::getOpenFileName(
        this, tr("Importer une police"), QFile::decodeName(dossierPolices_.string().c_str()),
        tr("Polices Kalvix (*.kalvixpolice);;Configurations Kalvix (*.kalvix)"));
    // An empty name means the dialog was cancelled; the remembered folder then stays as it was.
    if (nom.isEmpty()) return;
    const std::filesystem::path fichier = CheminFichier(nom);
    // Remembered before the import, so the next dialog opens here even if this file cannot be
    // read. Export shares the same folder.
    dossierPolices_ = fichier.parent_path();
    ImporterPolice(fichier);
}

void FenetrePolice::CommandeExporter() {
    // Said before a name is asked for.
    if (!ConfirmerExportTropLongue()) return;
    QFileDialog dialogue(this, tr("Exporter la police"),
                         QFile::decodeName(dossierPolices_.string().c_str()),
                         tr("Polices Kalvix (*.kalvixpolice)"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // Adds the extension when the user types none: "titres" becomes "titres.kalvixpolice".
    dialogue.setDefaultSuffix(QStringLiteral("kalvixpolice"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
    const std::filesystem::path fichier = CheminFichier(dialogue.selectedFiles().constFirst());
    dossierPolices_ = fichier.parent_path();
    // Calls Exporter and not ExporterPolice, which would put the question about the length a
    // second time.
    Exporter(fichier);
}

// One entry is enough: Changer and then MontrerPolice ask for the same font in turn. The cache is
// mutable so that this can stay const.
const TableEmpaquetee& FenetrePolice::TableDe(const Police& police) const {
    // An edit packs its font once, for the check and for the display; near
    // the limit the packer searches long.
    if (!tableCalculee_ || tableCalculee_->first != police)
        tableCalculee_.emplace(police, Empaqueter(police));
    // The reference points into the cache, and a call with a different font replaces what it
    // refers to.
    return tableCalculee_->second;
}

// `police` must not refer to brouillon_ itself, since the draft is destroyed below before `police`
// is last used. For example, an edit that leaves -2 rows becomes the draft and the document is not
// touched; a later one that leaves 0 drops the draft and goes to the document as a single step.
void FenetrePolice::Changer(const Police& police, const QString& nom, TypeFusion fusion) {
    if (TableDe(police).LignesRestantes() < 0) {
        // Too long for the board: the document keeps the last font that fits.
        const bool nouveau = !brouillon_;
        // Set before the history is refreshed, because MettreAJourHistorique looks at the draft.
        // Further edits of an existing draft change neither action, hence the test on `nouveau`.
        brouillon_ = police;
        if (nouveau) MettreAJourHistorique();
    } else {
        OublierBrouillon();
        // An edit can lead back to the document's own font. That adds no step to the history, but
        // the draft is gone and the display still needs the redraw below.
        if (police != document_.PoliceCarte()) {
            // The document announces the change: SuivreDocument redraws.
            document_.FixerPolice(police, nom, fusion);
            return;
        }
    }
    // Reached when the draft was kept or the font equals the document's: in both cases no signal
    // will bring the redraw.
    MontrerPolice();
    labelEtat_->clear();
}

QString FenetrePolice::TexteTable() const { return labelTable_->text(); }

// `modifie` is passed in, not worked out here, so that CreerControles can measure captions of
// glyphs that are not modified.
QString FenetrePolice::LegendeGlyphe(int index, bool modifie) const {
    return (modifie ? tr("Caractère « %1 » (%2) — modifié") : tr("Caractère « %1 » (%2)"))
        .arg(NomCaractere(CaractereGlyphe(index)),
             QString::fromLatin1(EtiquetteGlyphe(index).data(),
                                 static_cast<qsizetype>(EtiquetteGlyphe(index).size())));
}

// Refreshes everything that depends on the font or on the chosen glyph. The setters it calls on
// the chart and the grid emit no signal, so it cannot set off another edit. It leaves labelEtat_
// alone, so a message stays when another glyph is chosen.
void FenetrePolice::MontrerPolice() {
    const Police& police = PoliceEditee();
    const int index = GlypheChoisi();
    carte_->FixerPolice(police, PoliceIntegree());
    grille_->FixerGlyphe(police.glyphes[static_cast<std::size_t>(index)]);
    const bool modifie = police.glyphes[static_cast<std::size_t>(index)] !=
                         PoliceIntegree().glyphes[static_cast<std::size_t>(index)];
    labelGlyphe_->setText(LegendeGlyphe(index, modifie));

    // Usually answered from the cache after an edit, since Changer has just packed this font.
    const TableEmpaquetee& table = TableDe(police);
    const int lignes = static_cast<int>(table.rangees.size());
    const int restantes = table.LignesRestantes();
    // Kept for TableTropLongue, which therefore answers for the font last shown.
    tropLongue_ = restantes < 0;
    if (tropLongue_) {
        labelTable_->setText(
            tr("Table des caractères : %1 lignes, %2 de trop : elle dépasserait l'adresse "
               "$0FF.\nLa configuration garde la dernière police qui tient ; simplifiez un "
               "caractère ou rapprochez-le d'un autre.")
                .arg(lignes)
                .arg(-restantes));
        labelTable_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    } else {
        // The French word agrees with the number: one text for each form.
        labelTable_->setText(
            (restantes > 1 ? tr("Table des caractères : %1 lignes, %2 libres avant l'adresse $0FF.")
                           : tr("Table des caractères : %1 lignes, %2 libre avant l'adresse $0FF."))
                .arg(lignes)
                .arg(restantes));
        // Removes the red left by a table that was too long.
        labelTable_->setStyleSheet(QString());
    }
}

}  // namespace kalvix
