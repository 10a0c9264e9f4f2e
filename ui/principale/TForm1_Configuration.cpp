// Configuration files (*.kalvix) in the main window: the commands of its menu
// with their shortcuts and the recent files, opening a file dropped onto the
// window, applying an opened file as the start-up applies the stored
// settings, and the current file: its name in the title, changes not yet
// saved in it offered to be saved before another file replaces them.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <exception>

#include "config/FichierConfiguration.h"
#include "ui/commun/DossierTravailQt.h"
#include "ui/commun/MagasinUtilisateur.h"
#include "ui/commun/Windows1252.h"
#include "ui/principale/EditMessageQt.h"
#include "ui/principale/QuestionModifications.h"
#include "ui/principale/TForm1.h"

namespace kalvix {

namespace {

QString FiltreConfigurations() {
    return QCoreApplication::translate("kalvix::TForm1", "Configurations Kalvix (*.kalvix)");
}

std::filesystem::path CheminFichier(const QString& nom) {
    return std::filesystem::path(QFile::encodeName(nom).toStdString());
}

QString NomAffiche(const std::filesystem::path& fichier) {
    return QFile::decodeName(QByteArray::fromStdString(fichier.string()));
}

std::filesystem::path Absolu(const std::filesystem::path& fichier) {
    std::error_code erreur;
    std::filesystem::path absolu = std::filesystem::absolute(fichier, erreur);
    return erreur ? fichier : absolu.lexically_normal();
}

}  // namespace

void TForm1::CreerActionsConfiguration() {
    // Kept by the window, so that their shortcuts work without the menu.
    actionOuvrirConfiguration_ = new QAction(tr("Ouvrir une configuration..."), this);
    actionOuvrirConfiguration_->setObjectName(QStringLiteral("ActionOuvrirConfiguration"));
    actionOuvrirConfiguration_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(actionOuvrirConfiguration_, &QAction::triggered, this,
            [this] { Proteger(&TForm1::CommandeOuvrirConfiguration); });

    actionEnregistrerCourante_ = new QAction(tr("Enregistrer la configuration"), this);
    actionEnregistrerCourante_->setObjectName(QStringLiteral("ActionEnregistrerCourante"));
    actionEnregistrerCourante_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(actionEnregistrerCourante_, &QAction::triggered, this,
            [this] { Proteger(&TForm1::CommandeEnregistrerConfigurationCourante); });

    actionEnregistrerConfiguration_ = new QAction(tr("Enregistrer la configuration sous..."), this);
    actionEnregistrerConfiguration_->setObjectName(
        QStringLiteral("ActionEnregistrerConfiguration"));
    actionEnregistrerConfiguration_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(actionEnregistrerConfiguration_, &QAction::triggered, this,
            [this] { Proteger(&TForm1::CommandeEnregistrerConfiguration); });

    for (QAction* action : {actionOuvrirConfiguration_, actionEnregistrerCourante_,
                            actionEnregistrerConfiguration_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    setAcceptDrops(true);
    connect(this, &TForm1::parametresModifies, this, &TForm1::MettreAJourTitre);
}

void TForm1::MettreAJourTitre() {
    QString titre = titre_;
    if (!courante_.Fichier().empty()) {
        titre += QStringLiteral(" \u2014 ") + NomAffiche(courante_.Fichier().filename());
        if (ConfigurationModifiee()) titre += QStringLiteral(" *");
    }
    if (titre != windowTitle()) setWindowTitle(titre);
}

void TForm1::RemplirMenuRecentes(QMenu* menu) {
    QMenu* recentes = menu->addMenu(tr("Configurations récentes"));
    recentes->setObjectName(QStringLiteral("MenuRecentes"));
    int numero = 0;
    for (const std::filesystem::path& fichier : courante_.Recentes()) {
        ++numero;
        QAction* action = recentes->addAction(
            QStringLiteral("&%1  %2").arg(numero).arg(
                NomAffiche(fichier).replace(QLatin1Char('&'), QStringLiteral("&&"))),
            this, [this, fichier] { DemanderPuisOuvrir(fichier); });
        // A file gone since (moved, deleted, on a drive not there) is greyed.
        std::error_code erreur;
        action->setEnabled(std::filesystem::is_regular_file(fichier, erreur));
    }
    recentes->setEnabled(numero > 0);
}

void TForm1::CommandeOuvrirConfiguration() {
    const DossierPourDialogue dossier(dossierConfigurations_);
    QFileDialog dialogue(this, tr("Ouvrir une configuration"), dossier.Nom(),
                         FiltreConfigurations());
    dialogue.setObjectName(QStringLiteral("DialogueConfiguration"));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
    const std::filesystem::path fichier = dossier.Fichier(dialogue.selectedFiles().constFirst());
    dossierConfigurations_ = fichier.parent_path();
    DemanderPuisOuvrir(fichier);
}

void TForm1::CommandeEnregistrerConfiguration() { DemanderNomEtEnregistrer(); }

void TForm1::CommandeEnregistrerConfigurationCourante() {
    if (courante_.Fichier().empty()) {
        DemanderNomEtEnregistrer();
        return;
    }
    EnregistrerConfiguration(courante_.Fichier());
}

bool TForm1::DemanderNomEtEnregistrer() {
    const DossierPourDialogue dossier(dossierConfigurations_);
    QFileDialog dialogue(this, tr("Enregistrer la configuration sous"), dossier.Nom(),
                         FiltreConfigurations());
    dialogue.setObjectName(QStringLiteral("DialogueConfiguration"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDefaultSuffix(QStringLiteral("kalvix"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    const std::filesystem::path fichier = dossier.Fichier(dialogue.selectedFiles().constFirst());
    dossierConfigurations_ = fichier.parent_path();
    return EnregistrerConfiguration(fichier);
}

bool TForm1::ConfirmerAbandon(const std::filesystem::path& aOuvrir) {
    if (!ConfigurationModifiee()) return true;
    const QString courant =
        courante_.Fichier().empty() ? QString() : NomAffiche(courante_.Fichier().filename());
    switch (DemanderModifications(this, courant, NomAffiche(aOuvrir.filename()))) {
        case ChoixModifications::Abandonner:
            return true;
        case ChoixModifications::Annuler:
            return false;
        case ChoixModifications::Enregistrer:
            break;
    }
    if (courante_.Fichier().empty()) return DemanderNomEtEnregistrer();
    return EnregistrerConfiguration(courante_.Fichier());
}

bool TForm1::DemanderPuisOuvrir(const std::filesystem::path& fichier) {
    if (!ConfirmerAbandon(fichier)) return false;
    return OuvrirConfiguration(fichier);
}

bool TForm1::OuvrirConfiguration(const std::filesystem::path& fichier) {
    // What the file does not hold takes its first-run value; a configuration
    // does not move the window.
    ParametresOsd parametres;
    parametres.xOrigine = pos().x();
    parametres.yOrigine = pos().y();
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    try {
        parametres = LireConfiguration(fichier, parametres, ecran.width(), ecran.height());
    } catch (const std::exception& erreur) {
        AfficherErreur(tr("Configuration non ouverte ; rien n'a changé.\n\n%1")
                           .arg(DepuisWindows1252(erreur.what())));
        return false;
    }
    // As at start-up: each text through its box's change path (filtered like
    // typing), the preview drawn as if the list was picked.
    AppliquerParametres(parametres);
    ParametreChange(ComboBoxAff);
    courante_.Ouverte(Absolu(fichier), Parametres());
    document_.Remplacer(Parametres(), Absolu(fichier));  // temporary glue: a fresh history
    MettreAJourTitre();
    return true;
}

bool TForm1::EnregistrerConfiguration(const std::filesystem::path& fichier) {
    try {
        ::kalvix::EnregistrerConfiguration(*EcrivainUtilisateur(), fichier, Parametres());
    } catch (const std::exception& erreur) {
        AfficherErreur(
            tr("Configuration non enregistrée.\n\n%1").arg(DepuisWindows1252(erreur.what())));
        return false;
    }
    courante_.Ouverte(Absolu(fichier), Parametres());
    MettreAJourTitre();
    return true;
}

std::filesystem::path TForm1::ConfigurationDeposee(const QMimeData* donnees,
                                                   QPoint position) const {
    // The message boxes refuse drops, whatever is dragged.
    for (QWidget* sous = childAt(position); sous != nullptr && sous != this;
         sous = sous->parentWidget()) {
        if (qobject_cast<EditMessageQt*>(sous) != nullptr) return {};
    }
    if (donnees == nullptr || !donnees->hasUrls() || donnees->urls().size() != 1) return {};
    const QUrl adresse = donnees->urls().constFirst();
    if (!adresse.isLocalFile()) return {};
    const QString nom = adresse.toLocalFile();
    if (!nom.endsWith(QStringLiteral(".kalvix"), Qt::CaseInsensitive)) return {};
    return CheminFichier(nom);
}

void TForm1::dragEnterEvent(QDragEnterEvent* evenement) {
    if (ConfigurationDeposee(evenement->mimeData(), evenement->position().toPoint()).empty()) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* evenement) {
    if (ConfigurationDeposee(evenement->mimeData(), evenement->position().toPoint()).empty()) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* evenement) {
    const std::filesystem::path fichier =
        ConfigurationDeposee(evenement->mimeData(), evenement->position().toPoint());
    if (fichier.empty()) {
        evenement->ignore();
        return;
    }
    evenement->acceptProposedAction();
    // Once the drop is over: the drag's source is not kept waiting while an
    // error box is open.
    QTimer::singleShot(0, this, [this, fichier] { DemanderPuisOuvrir(fichier); });
}

}  // namespace kalvix
