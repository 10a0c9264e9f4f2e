#include "ui/principale/CommandesFichier.h"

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
      ecrivain_(std::move(ecrivain)) {}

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
    if (!LireFichier(fichier, lus)) return false;
    if (demander && ChangementsAPerdre() && !document_.Contient(lus)) {
        const ChoixModifications choix =
            dialogues_.ModificationsAvantOuverture(NomCourant(), NomAffiche(fichier.filename()));
        if (!SuivreChoix(choix)) return false;
        // The changes may just have been saved into that very file.
        if (choix == ChoixModifications::Enregistrer && !LireFichier(fichier, lus)) return false;
    }
    const std::filesystem::path absolu = Absolu(fichier);
    document_.Remplacer(lus, absolu);
    preferences_.AjouterRecente(absolu);
    return true;
}

bool CommandesFichier::LireFichier(const std::filesystem::path& fichier,
                                   ParametresOsd& parametres) {
    // What the file does not hold takes its first-run value; a configuration
    // holds no place on the screen, which plays no part. Its texts come in as
    // typing them would give.
    try {
        parametres = AvecMessagesFiltres(LireConfiguration(fichier, ParametresOsd{}, 0, 0));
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
    try {
        EnregistrerConfiguration(*ecrivain_, fichier, document_.Parametres());
    } catch (const std::exception& erreur) {
        dialogues_.Erreur(
            tr("Configuration non enregistrée.\n\n%1").arg(DepuisWindows1252(erreur.what())));
        return false;
    }
    const std::filesystem::path absolu = Absolu(fichier);
    document_.Enregistree(absolu);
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
    if (!courant.empty() && LireFichier(courant, contenu)) {
        document_.Remplacer(copieDeclinee_ ? contenu : document_.Parametres(), courant, contenu);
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

std::filesystem::path ConfigurationDeposee(const QMimeData* donnees) {
    if (donnees == nullptr || !donnees->hasUrls() || donnees->urls().size() != 1) return {};
    const QUrl adresse = donnees->urls().constFirst();
    if (!adresse.isLocalFile()) return {};
    const QString nom = adresse.toLocalFile();
    if (!nom.endsWith(QStringLiteral(".kalvix"), Qt::CaseInsensitive)) return {};
    return std::filesystem::path(QFile::encodeName(nom).toStdString());
}

}  // namespace kalvix
