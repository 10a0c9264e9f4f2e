/*
 * Shows the output of a script in a terminal-like window, together with the program's own remarks.
 * A run goes from Commencer, which empties the display, through AjouterOctets for each piece of
 * output, to Terminer, or to ScriptAbsent when there is no script. Output and remarks both enter
 * queue_, a bounded tail, and Dessiner copies into the text view what came after dessine_, the
 * position last drawn. A timer groups these drawings while output flows. enCours_ and
 * arretDemande_ decide whether a stop can still be asked for.
 */
#include "ui/console/ConsoleAssemblage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "config/DossierTravail.h"
#include "langue/Langue.h"
#include "processus/ScriptWindows.h"
#include "ui/aide/Aide.h"
#include "ui/commun/DossierTravailQt.h"
#include "ui/commun/PlaceACote.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/Ressources.h"
#include "ui/commun/Windows1252.h"

namespace kalvix {

namespace {

// Between two drawings while output comes, at least this long, and at least
// four times what the last drawing cost: the windows keep most of the time.
constexpr int kPeriodeDessinMs = 50;

// A folder or file named as the desktop names it (its bytes in the locale's encoding).
QString Nomme(const std::filesystem::path& chemin) {
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    std::filesystem::path nom = (erreur ? chemin : absolu).lexically_normal();
    // A trailing slash leaves an empty file name, so /home/u/Kalvix/ becomes /home/u/Kalvix. The
    // root has no relative part and stays as it is.
    if (!nom.has_filename() && nom.has_relative_path()) nom = nom.parent_path();
    return QString::fromLocal8Bit(nom.native());
}

}  // namespace

// Without shared preferences, the window keeps the choice in a field of its own.
bool ConsoleAssemblage::FermerApresSucces() const {
    return preferences_ ? preferences_->FermerConsoleApresSucces() : fermerApresSucces_;
}

std::filesystem::path ConsoleAssemblage::ExempleInstalle() {
    return DossierDonneesInstallees() / "asm.bat";
}

QString ConsoleAssemblage::TexteScriptWindows(const std::filesystem::path& exemple) {
    // Lines of the console's 80 columns; the path on a line of its own.
    return tr("Les lignes « not found » ci-dessus viennent d'un fichier de commandes Windows :\n"
              "asm.bat est exécuté ici par /bin/sh, l'interpréteur de commandes de Linux.\n"
              "Écrivez-le pour /bin/sh, comme l'exemple installé avec Kalvix (pour gpasm) :\n"
              "%1\n"
              "L'aide (F1) le décrit à la section « Créer et assembler le fichier Kalvix.ASM ».")
        .arg(Nomme(exemple));
}

QString ConsoleAssemblage::TexteScriptAbsent(const std::filesystem::path& dossier) {
    return tr("Pas de fichier asm.bat dans le dossier %1 : rien n'a été assemblé.")
        .arg(Nomme(dossier));
}

// Qt::Window makes this a separate window although it has a parent, which still owns it.
// `preferences` may be null; when given, it must outlive the window, which reads it again at each
// showing.
ConsoleAssemblage::ConsoleAssemblage(QWidget* parent, PreferencesProgramme* preferences)
    : QWidget(parent, Qt::Window), preferences_(preferences) {
    setObjectName(QStringLiteral("ConsoleAssemblage"));
    setWindowTitle(Titre());
    setWindowIcon(IconeKalvix());
    // F1 opens the help at the section on asm.bat, which the window's texts name.
    FixerSectionAide(this, "assemblage");

    QFont police(QStringLiteral("Liberation Mono"));
    police.setStyleHint(QFont::Monospace);
    police.setFixedPitch(true);
    police.setPixelSize(14);

    Omis = new QLabel(this);
    Omis->setObjectName(QStringLiteral("Omis"));
    Omis->setFont(police);
    Omis->setContentsMargins(4, 2, 4, 2);
    Omis->hide();

    Sortie = new QPlainTextEdit(this);
    Sortie->setObjectName(QStringLiteral("Sortie"));
    Sortie->setReadOnly(true);
    Sortie->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each drawing edits the document, and an undo history would keep growing with the output.
    Sortie->setUndoRedoEnabled(false);
    Sortie->setFont(police);
    // Light grey on black, as the command interpreter's window.
    QPalette couleurs = Sortie->palette();
    couleurs.setColor(QPalette::Base, Qt::black);
    couleurs.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    Sortie->setPalette(couleurs);

    BoutonArreter = new QPushButton(tr("&Arrêter"), this);
    BoutonArreter->setObjectName(QStringLiteral("BoutonArreter"));
    BoutonArreter->setToolTip(tr("Arrête asm.bat et tout ce qu'il a lancé"));
    BoutonArreter->setEnabled(false);
    connect(BoutonArreter, &QPushButton::clicked, this, [this] { DemanderArret(); });

    CaseFermerApresSucces = new QCheckBox(tr("Fermer après un &succès"), this);
    CaseFermerApresSucces->setObjectName(QStringLiteral("CaseFermerApresSucces"));
    // Set before the connection below, so that the initial state is not written back as a choice.
    CaseFermerApresSucces->setChecked(FermerApresSucces());
    CaseFermerApresSucces->setToolTip(tr("Ferme cette fenêtre quand asm.bat a produit Kalvix.HEX"));
    connect(CaseFermerApresSucces, &QCheckBox::toggled, this, [this](bool fermer) {
        if (preferences_)
            preferences_->FixerFermerConsoleApresSucces(fermer);
        else
            fermerApresSucces_ = fermer;
    });

    BoutonCopier = new QPushButton(tr("&Copier"), this);
    BoutonCopier->setObjectName(QStringLiteral("BoutonCopier"));
    BoutonCopier->setToolTip(tr("Copie tout le texte dans le presse-papier"));
    connect(BoutonCopier, &QPushButton::clicked, this, [this] { Copier(); });

    BoutonFermer = new QPushButton(tr("&Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { close(); });

    BoutonExemple = new QPushButton(tr("Copier l'&exemple ici"), this);
    BoutonExemple->setObjectName(QStringLiteral("BoutonExemple"));
    BoutonExemple->setToolTip(
        tr("Copie dans le dossier de travail l'asm.bat d'exemple installé avec Kalvix"));
    BoutonExemple->hide();
    connect(BoutonExemple, &QPushButton::clicked, this, [this] { CopierExemple(); });

    for (QPushButton* bouton : {BoutonArreter, BoutonCopier, BoutonFermer, BoutonExemple})
        bouton->setAutoDefault(false);

    auto* boutons = new QHBoxLayout;
    boutons->setContentsMargins(6, 4, 6, 6);
    boutons->addWidget(CaseFermerApresSucces);
    boutons->addStretch();
    boutons->addWidget(BoutonExemple);
    boutons->addWidget(BoutonCopier);
    boutons->addWidget(BoutonArreter);
    boutons->addWidget(BoutonFermer);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(Omis);
    disposition->addWidget(Sortie);
    disposition->addLayout(boutons);

    // 80 columns by 25 lines.
    const QFontMetrics mesure(police);
    // The font is of fixed pitch, so the advance of one M serves for all 80 columns; the frame,
    // the scroll bar and the row of buttons come on top of the text area.
    resize(mesure.horizontalAdvance(QLatin1Char('M')) * 80 + 2 * Sortie->frameWidth() +
               Sortie->verticalScrollBar()->sizeHint().width() + 8,
           mesure.lineSpacing() * 25 + 2 * Sortie->frameWidth() + 8 +
               BoutonArreter->sizeHint().height() + 10);

    // Fires once per start: AjouterOctets starts it again when more output comes, so an idle
    // console draws nothing.
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, [this] { Dessiner(); });
}

QString ConsoleAssemblage::Titre() { return tr(" Assemblage de Kalvix.ASM : asm.bat"); }

// Resets everything for a new run. The pending drawing is cancelled first, and dessine_ is taken
// after the tail is emptied, so that the next drawing starts from there. The new decoder carries
// nothing over from the last run. A window already visible keeps its place; a hidden one is placed
// beside the parent and may be narrowed to two thirds of its width, 660 to 440 for instance.
void ConsoleAssemblage::Commencer() {
    minuterie_.stop();
    queue_.Vider();
    dessine_ = queue_.Position();
    decodeur_ = DecodeurSortie();
    Sortie->clear();
    Omis->hide();
    enCours_ = true;
    arretDemande_ = false;
    BoutonArreter->setEnabled(true);
    BoutonExemple->hide();
    // Beside the main window, not over it nor in a corner of the screen.
    if (!isVisible() && parentWidget() != nullptr)
        PlacerACoteDe(*this, *parentWidget(), width() * 2 / 3);
    show();
    raise();
}

// Ends the run at once: with enCours_ false, closing the window no longer asks for a stop. The
// button is offered only when the example exists as a regular file, and both paths are then kept
// for CopierExemple.
void ConsoleAssemblage::ScriptAbsent(const std::filesystem::path& dossier,
                                     const std::filesystem::path& exemple) {
    enCours_ = false;
    BoutonArreter->setEnabled(false);
    QString texte = TexteScriptAbsent(dossier);
    std::error_code erreur;
    if (std::filesystem::is_regular_file(exemple, erreur)) {
        dossierSansScript_ = dossier;
        exemple_ = exemple;
        texte += QStringLiteral("\n") +
                 tr("Kalvix installe un asm.bat d'exemple, qui assemble avec gpasm :\n%1\n"
                    "« Copier l'exemple ici » le copie dans ce dossier ; générez ensuite de "
                    "nouveau.")
                     .arg(Nomme(exemple));
        BoutonExemple->show();
    } else {
        texte += QStringLiteral("\n") +
                 tr("Écrivez-y un asm.bat pour /bin/sh : l'aide (F1) le décrit à la section "
                    "« Créer et assembler le fichier Kalvix.ASM ».");
    }
    AjouterLigne(texte);
    if (isVisible()) raise();
}

void ConsoleAssemblage::CopierExemple() {
    if (exemple_.empty()) return;
    try {
        // Takes the folder that holds the example, not the file itself. If it throws, the reason
        // is shown and the button stays for another try.
        PreparerDossierTravail(dossierSansScript_, exemple_.parent_path());
    } catch (const std::exception& echec) {
        AjouterLigne(DepuisWindows1252(echec.what()));
        return;
    }
    BoutonExemple->hide();
    AjouterLigne(tr("asm.bat copié dans le dossier %1 : générez de nouveau pour assembler.")
                     .arg(Nomme(dossierSansScript_)));
}

// Stores output without drawing it at once. While the timer runs, further bytes only join the
// tail; restarting it for each piece would let a steady flow put the drawing off without end.
void ConsoleAssemblage::AjouterOctets(std::string_view octets) {
    if (octets.empty()) return;
    queue_.Ajouter(octets);
    if (minuterie_.isActive()) return;
    // A last drawing of 5 ms gives the floor of 50 ms, one of 30 ms gives 120, and one of 300 ms
    // gives 1200, cut to 1000 below.
    const qint64 attente = std::max<qint64>(kPeriodeDessinMs, 4 * coutDessinMs_);
    minuterie_.start(int(std::min<qint64>(attente, 1000)));
}

QString ConsoleAssemblage::Note() const {
    // Numbers grouped as the language writes them.
    const QLocale langue(LangueProgramme() == Langue::Anglais ? QLocale::English : QLocale::French);
    return tr("[%1 lignes plus anciennes (%2 octets) ne sont plus affichées]")
        .arg(langue.toString(qulonglong(queue_.LignesOubliees())))
        .arg(langue.toString(qulonglong(queue_.OctetsOublies())));
}

// Text for the document: one block per line of the tail, so that the
// blocks can follow the tail's lines one for one.
QString ConsoleAssemblage::PourDocument(std::string_view octets) {
    QString texte = decodeur_.Decoder(octets);
    // Qt starts a new block at U+2029. The window would then hold more blocks than the tail has
    // lines, and Dessiner would take the wrong text off the top.
    texte.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    return texte;
}

void ConsoleAssemblage::Dessiner() {
    // Called directly as well as by the timer; a drawing still waiting is dropped, since this one
    // covers all that has come.
    minuterie_.stop();
    depuisDessin_.start();
    std::string suite;
    std::uint64_t lignesParties = 0;
    QScrollBar* barre = Sortie->verticalScrollBar();
    // When this is true, the view can be edited in place: `suite` holds the new bytes and
    // lignesParties the number of lines to take off the top.
    if (queue_.Depuis(dessine_, suite, lignesParties)) {
        if (suite.empty() && lignesParties == 0) return;
        QTextCursor curseur(Sortie->document());
        if (lignesParties > 0) {
            // The lines that went at the top go from the window too.
            curseur.movePosition(QTextCursor::Start);
            // With lignesParties at 3, the selection runs from the start of the first line to the
            // start of the fourth, so the line breaks go with their lines.
            curseur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                                 int(lignesParties));
            curseur.removeSelectedText();
        }
        curseur.movePosition(QTextCursor::End);
        curseur.insertText(PourDocument(suite));
    } else {
        // More came than the tail keeps: the whole tail again.
        decodeur_ = DecodeurSortie();
        // The tail is decoded again from its first byte, hence the new decoder: the state of the
        // old one belongs to bytes read earlier.
        Sortie->setPlainText(PourDocument(queue_.Corps()));
    }
    if (queue_.LignesOubliees() > 0) {
        Omis->setText(Note());
        Omis->show();
    }
    dessine_ = queue_.Position();
    // The view follows the output: each drawing returns to the newest line, even after the reader
    // has scrolled up.
    barre->setValue(barre->maximum());
    coutDessinMs_ = depuisDessin_.elapsed();
}

// Puts a remark on a line of its own: when the output stopped in mid-line, a line break goes
// first. It is drawn at once, along with any output still waiting.
void ConsoleAssemblage::AjouterLigne(const QString& ligne) {
    // The program's lines go through the same tail as the script's output.
    std::string octets = queue_.LigneEnCours() ? "\n" : "";
    octets += ligne.toStdString();
    octets += '\n';
    queue_.Ajouter(octets);
    Dessiner();
}

// Gives the verdict of a run. `statut` counts only for a script that started and was not stopped.
void ConsoleAssemblage::Terminer(bool hexProduit, bool demarre, int statut, bool arrete) {
    Dessiner();
    // Cleared before the close() below, so that closeEvent does not ask a finished script to stop.
    enCours_ = false;
    BoutonArreter->setEnabled(false);
    // Judged before the closing text joins the tail, because that text may itself quote « not
    // found ».
    const bool scriptWindows = SortieDeScriptWindows(queue_.Corps());
    if (hexProduit && !arrete) {
        if (FermerApresSucces()) {
            close();
            return;
        }
        // Kept open: the warnings of a successful run can be read.
        QString fin =
            QStringLiteral("\n") + tr("asm.bat a produit un nouveau fichier 'Kalvix.HEX'.");
        if (scriptWindows) fin += QStringLiteral("\n") + TexteScriptWindows(ExempleInstalle());
        AjouterLigne(fin);
        // The window may have been closed during the run; the text is then added without bringing
        // it back.
        if (isVisible()) raise();
        return;
    }
    QString fin;
    // A stop is tested first, since the status then only reflects how the script was ended. A
    // status of 2 is shown as code 2, and 0 can appear too, when the script ended normally but
    // made no new file.
    if (arrete) {
        fin = tr("asm.bat a été arrêté avant sa fin.");
    } else if (!demarre) {
        fin = tr("Impossible de lancer /bin/sh asm.bat.");
    } else if (statut < 0) {
        fin = tr("asm.bat a été interrompu.");
    } else {
        fin = tr("asm.bat s'est terminé avec le code %1.").arg(statut);
    }
    fin += QStringLiteral("\n") + tr("Aucun nouveau fichier 'Kalvix.HEX' n'a été produit.");
    if (scriptWindows) fin += QStringLiteral("\n") + TexteScriptWindows(ExempleInstalle());
    AjouterLigne(QStringLiteral("\n") + fin);
    if (isVisible()) raise();
}

// Acts once per run: pressing the button and then closing the window adds a single line. enCours_
// stays true meanwhile, until Terminer settles the outcome.
void ConsoleAssemblage::DemanderArret() {
    if (!enCours_ || arretDemande_) return;
    arretDemande_ = true;
    BoutonArreter->setEnabled(false);
    AjouterLigne(tr("Arrêt de asm.bat demandé..."));
}

void ConsoleAssemblage::closeEvent(QCloseEvent* evenement) {
    // Closing the window of a script under way stops the script.
    DemanderArret();
    evenement->accept();
}

void ConsoleAssemblage::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_F1) {
        OuvrirAide(this);
        return;
    }
    // Escape goes through close(), so during a run it asks for a stop as well.
    if (evenement->key() == Qt::Key_Escape && evenement->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

void ConsoleAssemblage::showEvent(QShowEvent* evenement) {
    // The preference may have changed while the window was hidden, so the box is set again at each
    // showing.
    CaseFermerApresSucces->setChecked(FermerApresSucces());
    QWidget::showEvent(evenement);
}

void ConsoleAssemblage::Copier() { QGuiApplication::clipboard()->setText(Texte()); }

QString ConsoleAssemblage::Texte() const {
    const QString corps = Sortie->toPlainText();
    // isHidden tells the label's own state; isVisible would also be false whenever the whole
    // window is closed, and the note would be lost from the text.
    return Omis->isHidden() ? corps : Omis->text() + QLatin1Char('\n') + corps;
}

}  // namespace kalvix
