/*
 * Keeps each settings key as a folder with one values file, and serves reads and writes from a
 * copy in memory. OuvrirCle turns the key path into a folder, loads the file and fills cle_, which
 * the value methods share: reads look there, writes change it and set modifiee. FermerCle(true)
 * hands a modified key to Valider, which sets a damaged file aside, then has ecrivain_ replace the
 * file. One key is open at a time. Faults inside a values file are collected as text, while
 * failures to reach or save it are thrown as ErreurMagasin.
 */
#include "config/MagasinFichiers.h"

#include <errno.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "config/CheminLisible.h"
#include "config/TexteLisible.h"
#include "langue/Catalogue.h"

namespace kalvix {

namespace {

constexpr std::string_view kCleRacine = "Software";

// Folds ASCII letters only, whatever the locale, so "SOFTWARE" equals "Software" while other bytes
// must match exactly.
bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto minuscule = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (minuscule(a[i]) != minuscule(b[i])) return false;
    }
    return true;
}

// The prefix test reserves the values file and the names derived from it, such as
// "valeurs.txt.endommage": a subkey folder so named would collide with its parent key's own files.
// It also refuses longer names such as "valeurs.txt2". Refusing ".", ".." and '/' stops a name
// from leading outside its parent folder.
bool NomDeCleValide(std::string_view nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string_view::npos &&
           nom.find('\0') == std::string_view::npos && !nom.starts_with(kNomFichierValeurs);
}

// "Value 'name': fault".
std::string DefautValeur(std::string_view nom, const std::string& defaut) {
    return Texte(Message::ValeurNommee, {TexteLisible(nom), defaut});
}

// "Key 'path': fault".
std::string DefautCle(std::string_view chemin, const std::string& defaut) {
    return Texte(Message::CleDefaut, {TexteLisible(chemin), defaut});
}

// "File 'name': fault".
std::string DefautFichier(const std::filesystem::path& fichier, const std::string& defaut) {
    return Texte(Message::FichierDefaut, {CheminLisible(fichier), defaut});
}

// "Key 'path': cannot save to 'file' (why)".
std::string EnregistrementImpossible(std::string_view chemin, const std::filesystem::path& fichier,
                                     std::string_view pourquoi) {
    return DefautCle(
        chemin, Texte(Message::EnregistrementImpossibleDans, {CheminLisible(fichier), pourquoi}));
}

bool EstEntier(const ValeurStockee& valeur) {
    return std::holds_alternative<int32_t>(valeur.donnee);
}

std::string LireOctets(const std::filesystem::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    std::string octets;
    // A failed opening sets the fail bit without the end-of-file bit, so it throws below; an empty
    // file gives an empty string.
    if (flux) octets.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
    if (!flux && !flux.eof())
        throw ErreurMagasin(DefautFichier(fichier, Texte(Message::LectureImpossible)));
    return octets;
}

// Failures that no retry in this run mends: no right, a read-only file
// system, a file where a folder should be, a name the system refuses. A full
// disk or a quota may be freed meanwhile, and is not among them.
bool EmplacementInutilisable(const std::error_code& erreur) {
    // The numbers below have their errno meaning in these two categories; in another one the same
    // number could stand for something else.
    if (erreur.category() != std::generic_category() && erreur.category() != std::system_category())
        return false;
    switch (erreur.value()) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOTDIR:
        case EEXIST:
        case ENAMETOOLONG:
        case ELOOP:
            return true;
        default:
            return false;
    }
}

// Keeps a damaged values file under the name "<file>.endommage" before the
// save replaces it. A second name for the same file costs nothing whatever its
// size; where the file system has no such names, a small file is copied and a
// large one (which held no readable value anyway) is moved aside.
void MettreDeCoteEndommage(const std::filesystem::path& fichier, std::string_view chemin) {
    std::error_code erreur;
    // No file means nothing to keep. symlink_status looks at the name itself, so a link whose
    // target is gone still counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(fichier, erreur))) return;
    std::filesystem::path copie = fichier;
    copie += kSuffixeCopieEndommagee;
    std::filesystem::path lien = copie;
    lien += ".lien";
    // The link is made under a temporary name because create_hard_link fails on an existing name,
    // whereas rename replaces an older copy in one step. A ".lien" left by an interrupted save
    // would block the new link, hence this removal.
    std::filesystem::remove(lien, erreur);
    std::filesystem::create_hard_link(fichier, lien, erreur);
    if (!erreur) {
        std::filesystem::rename(lien, copie, erreur);
        if (erreur)
            std::filesystem::remove(lien, erreur);
        else
            return;
    }
    // A size that cannot be read is treated like one above the limit: the file is renamed. One of
    // exactly 1048576 bytes is still copied.
    const auto taille = std::filesystem::file_size(fichier, erreur);
    if (!erreur && taille <= kTailleMaxFichierValeurs) {
        std::filesystem::copy_file(fichier, copie,
                                   std::filesystem::copy_options::overwrite_existing, erreur);
    } else {
        std::filesystem::rename(fichier, copie, erreur);
    }
    // Throwing here stops Valider before the writer runs, so a damaged file that could not be kept
    // is not replaced.
    if (erreur) {
        throw ErreurMagasin(DefautCle(chemin, Texte(Message::MiseDeCoteImpossible,
                                                    {CheminLisible(fichier), CheminLisible(copie),
                                                     MessageSysteme(erreur)})),
                            EmplacementInutilisable(erreur));
    }
}

}  // namespace

std::filesystem::path RacineMagasinUtilisateur() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr) {
        std::filesystem::path dossier(xdg);
        // An empty variable makes an empty path, which is not absolute, so it falls through to
        // HOME just as a relative one does.
        if (dossier.is_absolute()) return dossier;
    }
    if (const char* maison = std::getenv("HOME"); maison != nullptr) {
        std::filesystem::path dossier(maison);
        if (dossier.is_absolute()) return dossier / ".config";
    }
    return {};
}

MagasinFichiers::MagasinFichiers(std::filesystem::path racine,
                                 std::shared_ptr<EcrivainFichier> ecrivain)
    : racine_(std::move(racine)),
      ecrivain_(ecrivain ? std::move(ecrivain) : std::make_shared<EcrivainFichierStandard>()) {}

// Walks the path name by name, cutting at each backslash. With root /r, \Software\A\B loses its
// leading backslash, matches "Software" without adding a folder, then appends A and B to give
// /r/A/B. A doubled or trailing backslash after "Software" yields an empty name, which
// NomDeCleValide refuses.
std::optional<std::filesystem::path> MagasinFichiers::DossierCle(std::string_view chemin) const {
    if (racine_.empty()) return std::nullopt;
    if (chemin.starts_with('\\')) chemin.remove_prefix(1);
    std::filesystem::path dossier = racine_;
    bool premier = true;
    std::size_t noms = 0;
    for (;;) {
        const std::size_t fin = chemin.find('\\');
        const std::string_view nom = chemin.substr(0, fin);
        if (premier) {
            if (!EgalSansCasse(nom, kCleRacine)) return std::nullopt;
            premier = false;
        } else {
            if (!NomDeCleValide(nom)) return std::nullopt;
            dossier /= std::string(nom);
            ++noms;
        }
        if (fin == std::string_view::npos) break;
        chemin.remove_prefix(fin + 1);
    }
    // "Software" alone would be the root folder itself; without this test SupprimerCle on it would
    // erase everything under the root.
    if (noms == 0) return std::nullopt;
    return dossier;
}

bool MagasinFichiers::OuvrirCle(std::string_view chemin, bool creer) {
    // The previous key is closed unsaved, even when the opening below then fails. A caller with
    // changes to keep must call FermerCle(true) first.
    FermerCle(false);
    const auto dossier = DossierCle(chemin);
    if (!dossier) {
        // A path the store cannot hold returns false even with creer; it is the empty root that
        // throws.
        if (creer && racine_.empty())
            throw ErreurMagasin(DefautCle(chemin, Texte(Message::AucunDossierParametres)), true);
        return false;
    }
    std::error_code erreur;
    if (creer) {
        // The user has to mend the folder by hand: say which one and why.
        std::filesystem::create_directories(*dossier, erreur);
        // The last test of erreur reads what is_directory has just stored: if that call itself
        // failed, its own error is kept rather than replaced by not_a_directory.
        if (!erreur && !std::filesystem::is_directory(*dossier, erreur) && !erreur)
            erreur = std::make_error_code(std::errc::not_a_directory);
        if (erreur)
            throw ErreurMagasin(
                DefautCle(chemin, Texte(Message::CreationDossierImpossible,
                                        {CheminLisible(*dossier), MessageSysteme(erreur)})),
                EmplacementInutilisable(erreur));
    }
    if (!std::filesystem::is_directory(*dossier, erreur)) return false;

    // Filled as a local object, so an exception from the checks or the reading leaves cle_ empty.
    CleOuverte cle;
    cle.chemin = std::string(chemin);
    cle.fichier = *dossier / kNomFichierValeurs;
    const auto statut = std::filesystem::status(cle.fichier, erreur);
    // Tested before erreur, because a missing file can also set an error code. A folder without a
    // values file is a valid key with no values, like one just created.
    if (statut.type() == std::filesystem::file_type::not_found) {
        cle_ = std::move(cle);
        return true;
    }
    if (erreur)
        throw ErreurMagasin(
            DefautFichier(cle.fichier, Texte(Message::AccesImpossible, {MessageSysteme(erreur)})));
    if (!std::filesystem::is_regular_file(statut))
        throw ErreurMagasin(DefautFichier(cle.fichier, Texte(Message::PasUnFichierOrdinaire)));

    const auto taille = std::filesystem::file_size(cle.fichier, erreur);
    // An oversized file is not read at all: the key opens with no values and one anomaly. If the
    // size cannot be had, reading is tried anyway.
    if (!erreur && taille > kTailleMaxFichierValeurs) {
        cle.anomalies.push_back(DefautFichier(
            cle.fichier, Texte(Message::TropGrandPourValeurs, {std::to_string(taille)})));
    } else {
        ContenuFichierValeurs contenu = LireFichierValeurs(LireOctets(cle.fichier));
        cle.valeurs = std::move(contenu.valeurs);
        for (const AnomalieFichier& anomalie : contenu.anomalies) {
            cle.anomalies.push_back(
                anomalie.ligne == 0 ? DefautFichier(cle.fichier, anomalie.message)
                                    : Texte(Message::FichierLigneDefaut,
                                            {CheminLisible(cle.fichier),
                                             std::to_string(anomalie.ligne), anomalie.message}));
        }
    }
    // One anomaly is enough to have the next commit keep the old file, since rewriting it from
    // valeurs loses whatever could not be read.
    cle.fichierEndommage = !cle.anomalies.empty();
    cle_ = std::move(cle);
    return true;
}

void MagasinFichiers::FermerCle(bool valider) {
    if (!cle_) return;
    // The key leaves cle_ before Valider runs, so a save that throws still leaves the store
    // closed, and the changes go with the local object.
    CleOuverte cle = std::move(*cle_);
    cle_.reset();
    if (valider && cle.modifiee) Valider(cle);
}

void MagasinFichiers::Valider(const CleOuverte& cle) {
    std::error_code erreur;
    // The folder may have vanished since the key was opened, so it is made again.
    std::filesystem::create_directories(cle.fichier.parent_path(), erreur);
    if (cle.fichierEndommage) MettreDeCoteEndommage(cle.fichier, cle.chemin);
    const std::string octets = EcrireFichierValeurs(
        cle.valeurs, "Cle " + TexteLisible(cle.chemin) + ", ecrite par Kalvix");
    try {
        ecrivain_->RemplacerFichier(cle.fichier, octets);
    } catch (const ErreurMagasin&) {
        throw;
    } catch (const ErreurEcritureFichier& e) {
        throw ErreurMagasin(EnregistrementImpossible(cle.chemin, cle.fichier, e.what()),
                            EmplacementInutilisable(e.code()));
    } catch (const std::exception& e) {
        throw ErreurMagasin(EnregistrementImpossible(cle.chemin, cle.fichier, e.what()));
    }
}

std::string MagasinFichiers::OuCorriger(const std::string& defaut) const {
    if (!cle_) return defaut;
    return Texte(Message::DefautAvecFichier, {defaut, CheminLisible(cle_->fichier)});
}

// Returns the first value whose name matches exactly, case included. The pointer goes into
// cle_->valeurs, so adding or deleting a value, or closing the key, can make it dangle.
const ValeurStockee* MagasinFichiers::Trouver(std::string_view nom) const {
    if (!cle_) return nullptr;
    for (const ValeurStockee& valeur : cle_->valeurs)
        if (valeur.nom == nom) return &valeur;
    return nullptr;
}

bool MagasinFichiers::ValeurExiste(std::string_view nom) const { return Trouver(nom) != nullptr; }

std::optional<GenreValeur> MagasinFichiers::Genre(std::string_view nom) const {
    const ValeurStockee* valeur = Trouver(nom);
    if (valeur == nullptr) return std::nullopt;
    return EstEntier(*valeur) ? GenreValeur::Entier : GenreValeur::Chaine;
}

// Changes the copy in memory; the file keeps the value until the key is committed.
bool MagasinFichiers::SupprimerValeur(std::string_view nom) {
    if (!cle_) return false;
    auto& valeurs = cle_->valeurs;
    for (auto it = valeurs.begin(); it != valeurs.end(); ++it) {
        if (it->nom != nom) continue;
        valeurs.erase(it);
        cle_->modifiee = true;
        return true;
    }
    return false;
}

// Checks in turn that a key is open, that the value exists and that its kind is the one asked for,
// so the std::get in LireEntier and LireChaine cannot fail. `entier` is true when an integer is
// expected.
const ValeurStockee& MagasinFichiers::ValeurALire(std::string_view nom, bool entier) const {
    if (!cle_) throw ErreurMagasin(DefautValeur(nom, Texte(Message::AucuneCleOuverte)));
    const ValeurStockee* valeur = Trouver(nom);
    if (valeur == nullptr)
        throw ErreurMagasin(
            DefautValeur(nom, Texte(Message::AbsenteDeLaCle, {TexteLisible(cle_->chemin)})));
    if (EstEntier(*valeur) != entier)
        throw ErreurMagasin(
            OuCorriger(DefautValeur(nom, Texte(entier ? Message::EntierAttenduChaineTrouvee
                                                      : Message::ChaineAttendueEntierTrouve))));
    return *valeur;
}

int32_t MagasinFichiers::LireEntier(std::string_view nom) const {
    return std::get<int32_t>(ValeurALire(nom, true).donnee);
}

std::string MagasinFichiers::LireChaine(std::string_view nom) const {
    return std::get<std::string>(ValeurALire(nom, false).donnee);
}

// Replaces a value in place or appends a new one, but refuses to change its kind: a caller that
// wants a string where an integer stands must call SupprimerValeur first. A refused write leaves
// the key unmodified.
void MagasinFichiers::Ecrire(std::string_view nom, std::variant<int32_t, std::string> donnee) {
    if (!cle_) throw ErreurMagasin(DefautValeur(nom, Texte(Message::AucuneCleOuverte)));
    const bool entier = std::holds_alternative<int32_t>(donnee);
    for (ValeurStockee& valeur : cle_->valeurs) {
        if (valeur.nom != nom) continue;
        if (EstEntier(valeur) != entier)
            throw ErreurMagasin(
                OuCorriger(DefautValeur(nom, Texte(entier ? Message::ChaineEnPlaceEntierAEcrire
                                                          : Message::EntierEnPlaceChaineAEcrire))));
        valeur.donnee = std::move(donnee);
        cle_->modifiee = true;
        return;
    }
    cle_->valeurs.push_back({std::string(nom), std::move(donnee)});
    cle_->modifiee = true;
}

void MagasinFichiers::EcrireEntier(std::string_view nom, int32_t valeur) { Ecrire(nom, valeur); }

void MagasinFichiers::EcrireChaine(std::string_view nom, std::string_view valeur) {
    Ecrire(nom, std::string(valeur));
}

std::vector<std::string> MagasinFichiers::Anomalies() const {
    return cle_ ? cle_->anomalies : std::vector<std::string>{};
}

void MagasinFichiers::SignalerEndommagee() {
    // Does not set modifiee, so closing a key that was just flagged writes nothing; the flag takes
    // effect with the next real change.
    if (cle_) cle_->fichierEndommage = true;
}

bool MagasinFichiers::SupprimerCle(std::string_view chemin) {
    const auto dossier = DossierCle(chemin);
    if (!dossier) return false;
    if (cle_) {
        // Closes the open key when it is the deleted one or lies below it, as a later commit would
        // create the folder again. Deleting A while A\B is open gives "B", and while A is open
        // ".", so both close; deleting A\B while A is open gives "..", and A stays open.
        const auto relatif = cle_->fichier.parent_path().lexically_relative(*dossier);
        if (!relatif.empty() && *relatif.begin() != "..") FermerCle(false);
    }
    std::error_code erreur;
    if (!std::filesystem::exists(std::filesystem::symlink_status(*dossier, erreur))) return false;
    // On error remove_all returns the largest unsigned value, which is above 0, so erreur has to
    // be tested too.
    const auto retires = std::filesystem::remove_all(*dossier, erreur);
    return !erreur && retires > 0;
}

}  // namespace kalvix
