#include "ui/principale/CommandesFichier.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <exception>
#include <system_error>
#include <utility>

#include "config/CopieSecours.h"
#include "config/FichierConfiguration.h"
#include "preview/FiltreMessage.h"
#include "ui/commun/PreferencesProgramme.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/DialoguesFichier.h"
#include "ui/principale/SurveillanceFichier.h"

namespace kalvix {

namespace {

QString NomAffiche(const std::filesystem::path& fichier) {
    return QFile::decodeName(QByteArray::fromStdString(fichier.string()));
}

std::filesystem::path Absolu(const std::filesystem::path& fichier) {
    std::error_code erreur;
    std::filesystem::path absolu = std::filesystem::absolute(fichier, erreur);
    return erreur ? fichier : absolu.lexically_normal();
}

// The configuration in `octets` (the bytes of `fichier`), as an open reads
// it; nothing when it cannot be read.
std::optional<ParametresOsd> LireSansSignaler(const std::string& octets,
                                              const std::filesystem::path& fichier) {
    ParametresOsd parametres;
    try {
        ChargerConfiguration(octets, fichier, parametres, 0, 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return AvecMessagesFiltres(parametres);
}

// How long to wait before looking again at a change seen while a box was open.
constexpr int kRepriseMs = 300;

}  // namespace

CommandesFichier::CommandesFichier(DocumentConfiguration& document,
                                   PreferencesProgramme& preferences, DialoguesFichier& dialogues,
                                   std::filesystem::path copieSecours,
                                   std::shared_ptr<EcrivainFichier> ecrivain, QObject* parent)
    : QObject(parent),
      document_(document),
      preferences_(preferences),
      dialogues_(dialogues),
      copieSecours_(std::move(copieSecours)),
      ecrivain_(std::move(ecrivain)),
      surveillance_(new SurveillanceFichier(this)),
      reprise_(new QTimer(this)) {
    reprise_->setSingleShot(true);
    reprise_->setInterval(kRepriseMs);
    connect(reprise_, &QTimer::timeout, this, &CommandesFichier::VerifierFichierCourant);
    connect(surveillance_, &SurveillanceFichier::change, this,
            &CommandesFichier::VerifierFichierCourant);
    connect(&document_, &DocumentConfiguration::etatFichierChange, this,
            [this] { surveillance_->Surveiller(document_.Fichier()); });
    surveillance_->Surveiller(document_.Fichier());
}

std::optional<std::string> CommandesFichier::Connu() {
    const std::filesystem::path& fichier = document_.Fichier();
    if (fichier.empty()) return std::nullopt;
    if (fichier == fichierConnu_) return connu_;
    // A file given to the document without its bytes (a recovery copy's,
    // whose reference is the file's content as it was then): the file as it
    // is now, when it still holds that content.
    FichierSurDisque disque = LireSurDisque(fichier);
    if (disque.etat != FichierSurDisque::Etat::Lu) return std::nullopt;
    const std::optional<ParametresOsd> lus = LireSansSignaler(disque.octets, fichier);
    if (!lus || *lus != document_.Reference()) return std::nullopt;
    Connaitre(std::move(disque.octets));
    return connu_;
}

void CommandesFichier::Connaitre(std::string octets) {
    fichierConnu_ = document_.Fichier();
    connu_ = std::move(octets);
    signale_.reset();
}

bool CommandesFichier::ChangementsAPerdre() const {
    // The first-run values are the program's own: nothing to lose there.
    if (document_.Fichier().empty()) return !document_.Contient(ParametresOsd{});
    return document_.Modifiee();
}

QString CommandesFichier::NomCourant() const {
    return document_.Fichier().empty() ? QString() : NomAffiche(document_.Fichier().filename());
}

bool CommandesFichier::Ouvrir() {
    // Asked before the dialog: the answer does not wait on a file chosen.
    const bool demande = document_.Modifiee() && ChangementsAPerdre();
    if (demande && !SuivreChoix(dialogues_.ModificationsAvantOuverture(NomCourant(), {})))
        return false;
    const std::filesystem::path fichier = dialogues_.FichierAOuvrir();
    if (fichier.empty()) return false;
    return DemanderPuisOuvrir(fichier, !demande);
}

bool CommandesFichier::OuvrirFichier(const std::filesystem::path& fichier) {
    return DemanderPuisOuvrir(fichier, true);
}

void CommandesFichier::OuvrirDepose(const std::filesystem::path& fichier) {
    QTimer::singleShot(0, this, [this, fichier] { OuvrirFichier(fichier); });
}

bool CommandesFichier::DemanderPuisOuvrir(const std::filesystem::path& fichier, bool demander) {
    ParametresOsd lus;
    std::string octets;
    if (!LireFichier(fichier, lus, &octets)) return false;
    if (demander && ChangementsAPerdre() && !document_.Contient(lus)) {
        const ChoixModifications choix =
            dialogues_.ModificationsAvantOuverture(NomCourant(), NomAffiche(fichier.filename()));
        if (!SuivreChoix(choix)) return false;
        // The changes may just have been saved into that very file.
        if (choix == ChoixModifications::Enregistrer && !LireFichier(fichier, lus, &octets))
            return false;
    }
    const std::filesystem::path absolu = Absolu(fichier);
    document_.Remplacer(lus, absolu);
    Connaitre(std::move(octets));
    preferences_.AjouterRecente(absolu);
    return true;
}

bool CommandesFichier::LireFichier(const std::filesystem::path& fichier, ParametresOsd& parametres,
                                   std::string* octets) {
    // What the file does not hold takes its first-run value; a configuration
    // holds no place on the screen, which plays no part. Its texts come in as
    // typing them would give.
    try {
        std::string lus = LireOctetsConfiguration(fichier);
        ParametresOsd resultat;
        ChargerConfiguration(lus, fichier, resultat, 0, 0);
        parametres = AvecMessagesFiltres(resultat);
        if (octets != nullptr) *octets = std::move(lus);
    } catch (const std::exception& erreur) {
        dialogues_.Erreur(tr("Configuration non ouverte ; rien n'a changé.\n\n%1")
                              .arg(DepuisWindows1252(erreur.what())));
        return false;
    }
    return true;
}

bool CommandesFichier::Enregistrer() {
    if (document_.Fichier().empty()) return EnregistrerSous();
    return EnregistrerDans(document_.Fichier());
}

bool CommandesFichier::EnregistrerSous() {
    const std::filesystem::path fichier = dialogues_.NomPourEnregistrer();
    if (fichier.empty()) return false;
    return EnregistrerDans(fichier);
}

bool CommandesFichier::EnregistrerDans(const std::filesystem::path& fichier) {
    const std::filesystem::path absolu = Absolu(fichier);
    // The lines of the file as this window knows it go with the
    // configuration, into this file or under another name.
    const std::optional<std::string> connu = Connu();
    std::string existant = connu.value_or(std::string());
    if (!document_.Fichier().empty() && absolu == document_.Fichier()) {
        const FichierSurDisque disque = LireSurDisque(absolu);
        if (disque.DiffereDe(connu)) {
            switch (dialogues_.FichierModifieSurDisque(NomCourant())) {
                case ChoixConflit::Ecraser:
                    break;
                case ChoixConflit::EnregistrerSous:
                    return EnregistrerSous();
                case ChoixConflit::Annuler:
                    return false;
            }
            // What the window had read is not known: the file's own lines.
            if (!connu && disque.etat == FichierSurDisque::Etat::Lu) existant = disque.octets;
        }
    }
    std::string ecrits;
    try {
        ecrits = EnregistrerConfiguration(*ecrivain_, fichier, document_.Parametres(), existant);
    } catch (const std::exception& erreur) {
        dialogues_.Erreur(
            tr("Configuration non enregistrée.\n\n%1").arg(DepuisWindows1252(erreur.what())));
        return false;
    }
    document_.Enregistree(absolu);
    Connaitre(std::move(ecrits));
    preferences_.AjouterRecente(absolu);
    return true;
}

bool CommandesFichier::SuivreChoix(ChoixModifications choix) {
    switch (choix) {
        case ChoixModifications::Abandonner:
            return true;
        case ChoixModifications::Annuler:
            return false;
        case ChoixModifications::Enregistrer:
            break;
    }
    return Enregistrer();
}

bool CommandesFichier::ConfirmerFermeture() {
    if (fermetureParSignal_) {
        fermetureParSignal_ = false;
    } else {
        if (!document_.Fichier().empty() && document_.Modifiee() &&
            !SuivreChoix(dialogues_.ModificationsAvantDeQuitter(NomCourant())))
            return false;
        // Whatever a close by signal kept earlier in this run is settled now.
        if (!copieSecours_.empty()) SupprimerCopieSecours(copieSecours_);
    }
    preferences_.FixerFichierCourant(document_.Fichier());
    return true;
}

void CommandesFichier::FermetureParSignal() {
    fermetureParSignal_ = true;
    if (copieSecours_.empty()) return;
    if (document_.Fichier().empty() || !document_.Modifiee()) {
        SupprimerCopieSecours(copieSecours_);
        return;
    }
    try {
        EcrireCopieSecours(*ecrivain_, copieSecours_,
                           {document_.Parametres(), document_.Fichier(), document_.Reference()});
    } catch (const std::exception& erreur) {
        // No one to show a box to: the terminal or the session's log may tell.
        std::fprintf(stderr, "kalvix: %s\n",
                     DepuisWindows1252(erreur.what()).toLocal8Bit().constData());
    }
}

void CommandesFichier::Demarrer(const std::filesystem::path& fichier) {
    if (ProposerCopieSecours()) {
        if (!fichier.empty()) OuvrirFichier(fichier);
        return;
    }
    // The file worked on at the last close is the current one again, with
    // the store's configuration as it was then: the title and its mark as
    // before. A file gone since leaves the configuration without a file.
    // Changes declined: the file as it is.
    const std::filesystem::path courant = preferences_.FichierCourant();
    ParametresOsd contenu;
    std::string octets;
    if (!courant.empty() && LireFichier(courant, contenu, &octets)) {
        document_.Remplacer(copieDeclinee_ ? contenu : document_.Parametres(), courant, contenu);
        Connaitre(std::move(octets));
        preferences_.AjouterRecente(courant);
    }
    // A file given to the program: its changes are asked about as at any open.
    if (!fichier.empty()) DemanderPuisOuvrir(fichier, !document_.Fichier().empty());
}

bool CommandesFichier::ProposerCopieSecours() {
    if (copieSecours_.empty()) return false;
    LectureCopieSecours lecture = LireCopieSecours(copieSecours_);
    switch (lecture.etat) {
        case LectureCopieSecours::Etat::Absente:
            return false;
        case LectureCopieSecours::Etat::Refusee:
            dialogues_.Erreur(tr("Les modifications non enregistrées à la dernière fermeture ne "
                                 "peuvent pas être reprises.\n\n%1")
                                  .arg(DepuisWindows1252(lecture.erreur)));
            SupprimerCopieSecours(copieSecours_);
            return false;
        case LectureCopieSecours::Etat::Lue:
            break;
    }
    const CopieSecours& copie = lecture.copie;
    const bool reprendre = dialogues_.ReprendreModifications(NomAffiche(copie.fichier.filename()));
    SupprimerCopieSecours(copieSecours_);
    copieDeclinee_ = !reprendre;
    if (!reprendre) return false;
    document_.Remplacer(AvecMessagesFiltres(copie.parametres), copie.fichier, copie.reference);
    return true;
}

void CommandesFichier::VerifierFichierCourant() {
    const std::filesystem::path fichier = document_.Fichier();
    if (fichier.empty() || occupe_) return;
    // Not a box over another: once that one is answered.
    if (QApplication::activeModalWidget() != nullptr) {
        reprise_->start();
        return;
    }
    FichierSurDisque disque = LireSurDisque(fichier);
    // Gone or unreadable: nothing to read again; a save tells the rest.
    if (disque.etat != FichierSurDisque::Etat::Lu) return;
    if (!disque.DiffereDe(Connu()) || disque.octets == signale_) return;
    if (!document_.Modifiee()) {
        // The very configuration edited here, in other words: nothing to ask.
        const std::optional<ParametresOsd> lus = LireSansSignaler(disque.octets, fichier);
        if (lus && document_.Contient(*lus)) {
            Connaitre(std::move(disque.octets));
            return;
        }
    }
    signale_ = disque.octets;
    emit changeAilleurs();
    // Edits here: nothing is read over them; the next save asks.
    if (document_.Modifiee()) return;
    occupe_ = true;
    const bool recharger = dialogues_.RechargerFichier(NomCourant());
    occupe_ = false;
    if (!recharger || document_.Fichier() != fichier || document_.Modifiee()) return;
    ParametresOsd lus;
    std::string octets;
    if (!LireFichier(fichier, lus, &octets)) return;
    document_.Remplacer(lus, fichier);
    Connaitre(std::move(octets));
}

std::filesystem::path ConfigurationDeposee(const QMimeData* donnees) {
    if (donnees == nullptr || !donnees->hasUrls() || donnees->urls().size() != 1) return {};
    const QUrl adresse = donnees->urls().constFirst();
    if (!adresse.isLocalFile()) return {};
    const QString nom = adresse.toLocalFile();
    if (!nom.endsWith(QStringLiteral(".kalvix"), Qt::CaseInsensitive)) return {};
    return std::filesystem::path(QFile::encodeName(nom).toStdString());
}

}  // namespace kalvix
