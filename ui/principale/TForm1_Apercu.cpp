// The live preview of the main window: the one redraw, the scroll ticks, the
// message boxes' change handler, and the controls following the document;
// the board behind it: the faithful preview (the board's own picture over
// the test card) and the warnings for every message (a mark and a tooltip on
// the preview, a line in the status bar).

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "preview/ApercuFidele.h"
#include "preview/FiltreMessage.h"
#include "ui/commun/Windows1252.h"
#include "ui/document/DocumentConfiguration.h"
#include "ui/principale/CarteApercu.h"
#include "ui/principale/EditMessageQt.h"
#include "ui/principale/MenusPrincipaux.h"
#include "ui/principale/NoteCaracteres.h"
#include "ui/principale/PanneauCentral.h"
#include "ui/principale/SurfaceApercu.h"
#include "ui/principale/TForm1.h"

namespace kalvix {
namespace {

char SeparateurDecimal() {
    const std::string separateur = VersWindows1252(QLocale().decimalPoint());
    return separateur.size() == 1 ? separateur[0] : '.';
}

}  // namespace

void TForm1::ParametreChange(QObject* sender) {
    const Redessin redessin =
        PreparerRedessin(Parametres(), defilement_, sender == ComboBoxAff, SeparateurDecimal());

    switch (redessin.minuterie.action) {
        case ActionMinuterie::Activer:
            if (!Timer1->isActive()) Timer1->start();
            break;
        case ActionMinuterie::Desactiver:
            Timer1->stop();
            break;
        case ActionMinuterie::Laisser:
            break;
    }
    // Only a new value restarts the period.
    if (redessin.minuterie.fixerIntervalle && Timer1->interval() != redessin.minuterie.intervalle) {
        Timer1->setInterval(redessin.minuterie.intervalle);
    }

    const Apercu& apercu = redessin.apercu;
    LPV->setText(DepuisWindows1252(apercu.texteLPV));
    LPH->setText(DepuisWindows1252(apercu.texteLPH));
    LHL->setText(DepuisWindows1252(apercu.texteLHL));
    LVD->setText(DepuisWindows1252(apercu.texteLVD));
    DessinerApercu(apercu);
}

void TForm1::DessinerApercu(const Apercu& apercu) {
    if (!DessinerApercuFidele()) {
        QFont police = policeApercu_;
        // Points to pixels at the screen's resolution, to the nearest pixel.
        police.setPixelSize(std::max(1, qRound(apercu.taillePolice * logicalDpiY() / 72.0)));
        ImageMire->DessinerTexte(mirefond_, police, DepuisWindows1252(apercu.texte),
                                 {apercu.x, apercu.y}, kLargeurFenetre);
    }
    ++nombreDessins_;
}

const QImage& TForm1::ImageApercu() const { return ImageMire->Image(); }

void TForm1::Timer1Timer() {
    AvancerDefilement(defilement_);
    ParametreChange(this);
}

void TForm1::EditMessageChange(EditMessageQt* sender) {
    const QScopedValueRollback<bool> saisie(saisieMessage_, true);
    std::array<ZoneEdition*, 7> boites{};
    for (std::size_t i = 0; i < boites.size(); ++i) boites[i] = boitesMessages_[i];
    const QString note = NoteCaracteresEffaces(sender->text());
    const auto indice =
        std::size_t(std::find(boitesMessages_.begin(), boitesMessages_.end(), sender) -
                    boitesMessages_.begin());
    // The filter rewrites the box in place (its change comes back here) and
    // redraws when the message is on show: the document has the filtered
    // text by then.
    const auto garder = [this, sender, indice] { document_.FixerMessage(indice, sender->Texte()); };
    ::kalvix::EditMessageChange(sender, boites, ComboBoxAff->currentIndex(), [&] {
        garder();
        ParametreChange(this);
    });
    // A message not on show changes the firmware all the same.
    garder();
    if (!note.isEmpty()) PanneauMilieu->MontrerNote(note);
}

void TForm1::SuivreDocument(Champs champs) {
    MontrerParametres(document_.Parametres(), champs);
    // Typed: the message boxes' own handler redraws.
    if (saisieMessage_ && !(champs & ~kChampsMessages)) return;
    // The list changed (or a whole configuration came): as if it was picked.
    if (champs & (kChampChoixMessage | kConfigurationRemplacee)) {
        ParametreChange(ComboBoxAff);
        return;
    }
    // A message not on show, or the font (the faithful picture follows the
    // board's own), leaves the desktop font's preview as it is.
    const int choix = document_.Parametres().choixMessage;
    const Champs affiche = choix < 7 ? ChampMessage(std::size_t(choix)) : 0;
    if (champs & ~(kChampsMessages | kChampPolice) || champs & affiche) ParametreChange(this);
}

void TForm1::PreparerCarteApercu() {
    carteApercu_ = new CarteApercu(document_, this);
    connect(carteApercu_, &CarteApercu::problemesChanges, this, [this] { MontrerProblemes(); });
    connect(carteApercu_, &CarteApercu::trameChangee, this, [this] { ParametreChange(this); });
    connect(actions_->apercuFidele, &QAction::toggled, this,
            [this](bool oui) { FixerApercuFidele(oui); });
}

void TForm1::FixerApercuFidele(bool oui) {
    actions_->apercuFidele->setChecked(oui);
    carteApercu_->FixerFidele(oui);
}

bool TForm1::ApercuFidele() const { return carteApercu_ && carteApercu_->Fidele(); }

void TForm1::MontrerProblemes() {
    ImageMire->FixerAvertissements(carteApercu_->Problemes());
    PanneauMilieu->FixerAvertissement(carteApercu_->LigneProblemes());
}

bool TForm1::DessinerApercuFidele() {
    if (!ApercuFidele() || !carteApercu_->Trame()) return false;
    const QImage& fond = mirefond_;
    ImageMire->DessinerMasque(fond,
                              MettreAEchelle(*carteApercu_->Trame(), fond.width(), fond.height()));
    return true;
}

}  // namespace kalvix
