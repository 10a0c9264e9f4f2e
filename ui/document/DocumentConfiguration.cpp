/*
 * Keeps the edited record and turns each change into an undo step. A setter alters a copy of
 * parametres_ and hands it to Modifier, which drops a change without effect and pushes the rest as
 * a ModificationConfiguration; the push runs the step's redo, and so Appliquer, where the record
 * is replaced and the signals go out. Undoing goes through Appliquer as well. generation_ is part
 * of the keys made by CleFusion, so raising it ends a run of merged edits.
 */
#include "ui/document/DocumentConfiguration.h"

#include <utility>

namespace kalvix {

namespace {

// Whether `apres` is `avant` with one blank typed into it: the end of a word.
bool BlancAjoute(const std::string& avant, const std::string& apres) {
    if (apres.size() != avant.size() + 1) return false;
    // p stops at the first difference, or at the end of avant. From "ab" to "a b" it stops at 1,
    // where the blank is, and the "b" after it must equal the rest of avant.
    std::size_t p = 0;
    while (p < avant.size() && avant[p] == apres[p]) ++p;
    return apres[p] == ' ' && apres.compare(p + 1, std::string::npos, avant, p) == 0;
}

}  // namespace

DocumentConfiguration::DocumentConfiguration(QObject* parent)
    : QObject(parent), parametres_(SansOrigine(ParametresOsd{})), reference_(parametres_) {
    historique_.setObjectName(QStringLiteral("HistoriqueConfiguration"));
}

void DocumentConfiguration::FixerValeur(Champs champ, int32_t valeur) {
    ParametresOsd nouveaux = parametres_;
    QString nom;
    switch (champ) {
        case kChampPosVert:
            nouveaux.posVert = valeur;
            nom = tr("position verticale");
            break;
        case kChampPosHor:
            nouveaux.posHor = valeur;
            nom = tr("position horizontale");
            break;
        case kChampHauteur:
            nouveaux.hauteur = valeur;
            nom = tr("hauteur des lettres");
            break;
        case kChampVitesseDef:
            nouveaux.vitesseDef = valeur;
            nom = tr("vitesse de défilement");
            break;
        case kChampChoixMessage:
            nouveaux.choixMessage = valeur;
            nom = tr("choix du message affiché");
            // Each choice is a step of its own.
            Modifier(std::move(nouveaux), nom);
            return;
        default:
            return;
    }
    Modifier(std::move(nouveaux), nom, {TypeFusion::Curseur, CleFusion(champ)});
}

void DocumentConfiguration::FixerPositions(int32_t posVert, int32_t posHor) {
    ParametresOsd nouveaux = parametres_;
    nouveaux.posVert = posVert;
    nouveaux.posHor = posHor;
    Modifier(std::move(nouveaux), tr("déplacer le texte"),
             {TypeFusion::Glisser, CleFusion(kChampsPositions)});
}

void DocumentConfiguration::FixerMessage(std::size_t indice, std::string texte) {
    if (indice > kNombreMessagesCourts || TexteMessage(parametres_, indice) == texte) return;
    // Asked before texte is moved away below. The seal itself waits until after the push, so that
    // the blank still joins its word: "un " is one step, the next letter starts another.
    const bool finMot = BlancAjoute(TexteMessage(parametres_, indice), texte);
    ParametresOsd nouveaux = parametres_;
    TexteMessage(nouveaux, indice) = std::move(texte);
    const QString nom = indice == 0 ? tr("message défilant") : tr("message %1").arg(int(indice));
    Modifier(std::move(nouveaux), nom, {TypeFusion::Message, CleFusion(ChampMessage(indice))});
    if (finMot) Sceller();
}

void DocumentConfiguration::FixerPolice(const Police& police, const QString& nom,
                                        TypeFusion fusion) {
    ParametresOsd nouveaux = parametres_;
    nouveaux.police = police;
    Modifier(std::move(nouveaux), nom, {fusion, CleFusion(kChampPolice)});
}

void DocumentConfiguration::AppliquerDefauts() {
    ParametresOsd nouveaux = parametres_;
    nouveaux.posVert = kPosVertDefaut;
    nouveaux.posHor = kPosHorDefaut;
    nouveaux.hauteur = kHauteurDefaut;
    nouveaux.vitesseDef = kVitesseDefDefaut;
    Modifier(std::move(nouveaux), tr("paramètres par défaut"));
}

void DocumentConfiguration::Modifier(ParametresOsd nouveaux, const QString& nom, Fusion fusion) {
    // The origin goes first, so that a record differing by its origin alone is no step.
    nouveaux = SansOrigine(std::move(nouveaux));
    if (nouveaux == parametres_) return;
    // The push applies the step (redo), then merges it with the one before.
    historique_.push(
        new ModificationConfiguration(*this, parametres_, std::move(nouveaux), nom, fusion));
}

// A higher generation gives the same field another key: with sub-key 5, going from generation 1 to
// 2 turns 1048581 into 2097157. Sub-keys must stay below 1 << 20 to keep the two parts apart.
void DocumentConfiguration::Sceller() { ++generation_; }

void DocumentConfiguration::Annuler() {
    // Sealed first, so that an edit after the undo is not merged into the step left on top.
    Sceller();
    historique_.undo();
}

void DocumentConfiguration::Retablir() {
    Sceller();
    historique_.redo();
}

void DocumentConfiguration::Remplacer(const ParametresOsd& parametres,
                                      const std::filesystem::path& fichier,
                                      const ParametresOsd& reference) {
    Sceller();
    historique_.clear();
    // The file and the reference are set before Appliquer, so that views answering its signals
    // already read the new ones.
    fichier_ = fichier;
    reference_ = SansOrigine(reference);
    Appliquer(SansOrigine(parametres), kConfigurationRemplacee);
    historique_.setClean();
    emit etatFichierChange();
}

void DocumentConfiguration::Enregistree(const std::filesystem::path& fichier) {
    fichier_ = fichier;
    reference_ = parametres_;
    historique_.setClean();
    // The next edit becomes a step apart, so that undoing it comes back to the saved state.
    Sceller();
    emit etatFichierChange();
}

bool DocumentConfiguration::Contient(const ParametresOsd& parametres) const {
    return SansOrigine(parametres) == parametres_;
}

void DocumentConfiguration::Appliquer(const ParametresOsd& parametres, Champs autres) {
    // Both comparisons need the old record, so they come before the assignment; the signals come
    // after it, so that views read the new one.
    const Champs champs = ChampsDifferents(parametres_, parametres) | autres;
    const bool etaitModifiee = Modifiee();
    parametres_ = parametres;
    if (champs != 0) emit modifie(champs);
    if (Modifiee() != etaitModifiee) emit etatFichierChange();
}

}  // namespace kalvix
