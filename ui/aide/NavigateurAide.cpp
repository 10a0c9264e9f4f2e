#include "ui/aide/NavigateurAide.h"

#include <QFile>
#include <QImage>
#include <QUrl>
#include <system_error>

#include "config/LectureBornee.h"

namespace kalvix {

namespace {

// The browser's name for the help folder.
const QString kRacine = QStringLiteral("/kalvix-aide/");

// The file in `dossier` that `adresse` names, if it names one inside it.
std::filesystem::path FichierDans(const std::filesystem::path& dossier, const QUrl& adresse) {
    if (!adresse.scheme().isEmpty() && adresse.scheme() != QStringLiteral("file")) return {};
    const QString chemin = adresse.path();
    if (!chemin.startsWith(kRacine)) return {};
    const std::filesystem::path relatif =
        std::filesystem::path(QFile::encodeName(chemin.mid(kRacine.size())).toStdString())
            .lexically_normal();
    if (relatif.empty() || relatif.is_absolute() || *relatif.begin() == "..") return {};
    // Links inside the folder may point out of it: judge where they lead.
    std::error_code erreur;
    const auto base = std::filesystem::canonical(dossier, erreur);
    if (erreur) return {};
    const auto fichier = std::filesystem::weakly_canonical(base / relatif, erreur);
    if (erreur) return {};
    const auto dedans = fichier.lexically_relative(base);
    if (dedans.empty() || *dedans.begin() == "..") return {};
    return fichier;
}

}  // namespace

NavigateurAide::NavigateurAide(QWidget* parent) : QTextBrowser(parent) {}

void NavigateurAide::AfficherFichier(const std::filesystem::path& fichier) {
    dossier_ = fichier.has_parent_path() ? fichier.parent_path() : std::filesystem::path(".");
    QUrl adresse;
    adresse.setScheme(QStringLiteral("file"));
    adresse.setPath(kRacine + QFile::decodeName(QByteArray::fromStdString(fichier.filename())));
    if (source() == adresse) {
        reload();  // already on show: read it again, it may have changed
    } else {
        setSource(adresse, QTextDocument::HtmlResource);
    }
}

QVariant NavigateurAide::loadResource(int type, const QUrl& nom) {
    const QUrl adresse = nom.isRelative() ? source().resolved(nom) : nom;
    const std::filesystem::path fichier = FichierDans(dossier_, adresse);
    LectureBornee lecture;
    if (!fichier.empty()) lecture = LireFichierBorne(fichier, kTailleMaxRessource);
    const QByteArray octets =
        lecture.Lu() ? QByteArray::fromStdString(lecture.octets) : QByteArray();
    if (type != QTextDocument::ImageResource) {
        // A refusal is an empty resource, not "nothing": given nothing, the
        // document would go and read the file itself.
        return QVariant::fromValue(octets);
    }
    // Pictures are decoded here: a picture the document cannot decode it
    // would load again by its name, from wherever the process stands.
    QImage image;
    if (!octets.isEmpty()) image.loadFromData(octets);
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return image;
}

}  // namespace kalvix
