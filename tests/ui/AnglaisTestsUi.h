#pragma once
// Helpers for the tests of the windows in English: the program speaking
// English for the life of an object, the entries of the English .ts, and
// the texts a window cannot show whole.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QXmlStreamReader>
#include <vector>

#include "langue/Langue.h"
#include "ui/commun/TraductionsQt.h"
#include "ui/principale/PanneauCentral.h"

namespace kalvix::test {

// The program's words (the core's and the windows') in English while it
// lives, French again afterwards. Windows made in between speak English.
class ProgrammeEnAnglais {
  public:
    ProgrammeEnAnglais() {
        ChoisirLangueProgramme(Langue::Anglais);
        charge_ = ChargerTraductions(Langue::Anglais);
    }
    ~ProgrammeEnAnglais() {
        ChoisirLangueProgramme(Langue::Francais);
        ChargerTraductions(Langue::Francais);
    }
    ProgrammeEnAnglais(const ProgrammeEnAnglais&) = delete;
    ProgrammeEnAnglais& operator=(const ProgrammeEnAnglais&) = delete;

    // The windows' English was found in the program's resources.
    bool TraductionsChargees() const { return charge_; }

  private:
    bool charge_ = false;
};

// One entry of a .ts file: its French source and what stands for it.
struct EntreeTraduction {
    QString contexte;
    QString source;
    QString traduction;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// The entries of the .ts `fichier`; `erreur` says why it could not be read.
inline std::vector<EntreeTraduction> LireTraductions(const QString& fichier, QString& erreur) {
    std::vector<EntreeTraduction> entrees;
    QFile ts(fichier);
    if (!ts.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("cannot read ") + fichier;
        return entrees;
    }
    QXmlStreamReader xml(&ts);
    EntreeTraduction entree;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            entree.contexte = xml.readElementText();
        } else if (xml.name() == u"source") {
            entree.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entree.type = xml.attributes().value(QStringLiteral("type")).toString();
            entree.traduction = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entrees.push_back(entree);
        }
    }
    if (xml.hasError()) erreur = QStringLiteral("unreadable XML: ") + xml.errorString();
    return entrees;
}

// The width `texte` takes in `widget`'s type, accelerator marks left out.
inline int LargeurTexte(const QWidget& widget, QString texte) {
    texte.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return widget.fontMetrics().horizontalAdvance(texte);
}

// Every text of `fenetre` that its control cannot show whole, one a line:
// labels on one line, buttons, group titles, list items. Controls hidden in
// the window and wrapped labels are left out.
inline QStringList TextesCoupes(QWidget& fenetre) {
    QStringList coupes;
    const auto signaler = [&](const QWidget& w, const QString& texte, int place) {
        if (texte.isEmpty() || !w.isVisibleTo(&fenetre)) return;
        if (LargeurTexte(w, texte) > place)
            coupes << QStringLiteral("%1 \"%2\": %3 > %4")
                          .arg(w.objectName(), texte)
                          .arg(LargeurTexte(w, texte))
                          .arg(place);
    };
    for (QLabel* etiquette : fenetre.findChildren<QLabel*>()) {
        // The status bar's middle panel sets a long text smaller, then cuts it.
        if (auto* panneau = qobject_cast<PanneauCentral*>(etiquette)) {
            if (!panneau->toolTip().isEmpty()) coupes << panneau->TexteAffiche();
            continue;
        }
        if (etiquette->wordWrap() || Qt::mightBeRichText(etiquette->text())) continue;
        for (const QString& ligne : etiquette->text().split(u'\n'))
            signaler(*etiquette, ligne, etiquette->contentsRect().width());
    }
    for (QAbstractButton* bouton : fenetre.findChildren<QAbstractButton*>()) {
        // A box to tick has its mark beside the text; a push button, margins.
        const bool case_ = qobject_cast<QCheckBox*>(bouton) || qobject_cast<QRadioButton*>(bouton);
        const int marge =
            case_ ? bouton->sizeHint().width() - LargeurTexte(*bouton, bouton->text()) : 8;
        signaler(*bouton, bouton->text(), bouton->width() - marge);
    }
    for (QGroupBox* groupe : fenetre.findChildren<QGroupBox*>())
        signaler(*groupe, groupe->title(), groupe->width() - 16);
    for (QComboBox* liste : fenetre.findChildren<QComboBox*>())
        for (int i = 0; i < liste->count(); ++i)
            signaler(*liste, liste->itemText(i), liste->width() - 24);
    return coupes;
}

}  // namespace kalvix::test
