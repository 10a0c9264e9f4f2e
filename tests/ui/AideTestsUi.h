#pragma once
// Helpers for the main window's tests: answering modal boxes, a settings
// store in a temporary folder, and where the pictures of the tests go.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "config/Bip.h"
#include "support/DossierTemporaire.h"

// Readable QStrings in the messages of failed checks.
inline void PrintTo(const QString& texte, std::ostream* sortie) {
    *sortie << '"' << texte.toStdString() << '"';
}

namespace kalvix::test {

// While it lives, answers every modal QMessageBox that shows up with the
// button given (OK by default) and keeps what each box said. Each box is
// answered once, also one built at the address of the box before it.
class RepondeurBoites {
  public:
    struct Boite {
        QString legende;
        QString texte;
        QMessageBox::Icon icone;
        QMessageBox::StandardButtons boutons;
    };

    explicit RepondeurBoites(QMessageBox::StandardButton reponse = QMessageBox::Ok)
        : reponse_(reponse) {
        QObject::connect(&sonde_, &QTimer::timeout, [this] { Sonder(); });
        sonde_.start(10);
    }

    void FixerReponse(QMessageBox::StandardButton reponse) { reponse_ = reponse; }
    std::vector<Boite> boites;

  private:
    void Sonder() {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr || !boite->isVisible() || boite->property(kRepondue).toBool()) {
            return;
        }
        boite->setProperty(kRepondue, true);
        boites.push_back(
            {boite->windowTitle(), boite->text(), boite->icon(), boite->standardButtons()});
        if (QAbstractButton* bouton = boite->button(reponse_)) {
            bouton->click();
        } else {
            boite->reject();  // no such button: the test will see it in `boites`
        }
    }

    static constexpr const char* kRepondue = "kalvixTestRepondue";
    QMessageBox::StandardButton reponse_;
    QTimer sonde_;
};

// Runs `action` on the next modal window (for instance a dialog's exec())
// once it is shown. Gives up after `delaiMs`, hiding that window, so that a
// broken close path fails the test instead of hanging it; the delay outlasts
// the tests' own waits (10 s) on a loaded machine.
class ActionSurModale {
  public:
    explicit ActionSurModale(std::function<void(QWidget*)> action, int delaiMs = 20000)
        : action_(std::move(action)) {
        chrono_.start();
        QObject::connect(&sonde_, &QTimer::timeout, [this, delaiMs] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!faite_ && modale != nullptr && modale->isVisible()) {
                faite_ = true;
                action_(modale);
            } else if (faite_ && modale != nullptr && chrono_.elapsed() > delaiMs) {
                abandon_ = true;
                modale->hide();
            }
        });
        sonde_.start(10);
    }

    bool Faite() const { return faite_ && !abandon_; }

  private:
    std::function<void(QWidget*)> action_;
    QTimer sonde_;
    QElapsedTimer chrono_;
    bool faite_ = false;
    bool abandon_ = false;
};

// Counts the beeps instead of sounding them.
class BipCompte : public Bip {
  public:
    explicit BipCompte(int& compteur) : compteur_(compteur) {}
    void Sonner() override { ++compteur_; }

  private:
    int& compteur_;
};

// Points the user's settings store ($XDG_CONFIG_HOME) at a fresh temporary
// folder while it lives; the settings of the program land in
// <Racine()>/Tevrane/Kalvix.
class MagasinTemporaire {
  public:
    MagasinTemporaire()
        : avait_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          ancien_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dossier_.Chemin().string()));
    }
    ~MagasinTemporaire() {
        if (avait_) {
            qputenv("XDG_CONFIG_HOME", ancien_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }
    MagasinTemporaire(const MagasinTemporaire&) = delete;
    MagasinTemporaire& operator=(const MagasinTemporaire&) = delete;

    const std::filesystem::path& Racine() const { return dossier_.Chemin(); }
    std::filesystem::path DossierCle() const { return Racine() / "Tevrane" / "Kalvix"; }

  private:
    DossierTemporaire dossier_;
    bool avait_;
    QByteArray ancien_;
};

// Makes `dossier` the working folder while it lives.
class DossierCourant {
  public:
    explicit DossierCourant(const std::filesystem::path& dossier)
        : ancien_(std::filesystem::current_path()) {
        std::filesystem::current_path(dossier);
    }
    ~DossierCourant() { std::filesystem::current_path(ancien_); }
    DossierCourant(const DossierCourant&) = delete;
    DossierCourant& operator=(const DossierCourant&) = delete;

  private:
    std::filesystem::path ancien_;
};

// A control of a window, found by its object name.
template <typename T>
T* Controle(QWidget& fenetre, const char* nom) {
    return fenetre.findChild<T*>(QString::fromLatin1(nom));
}

// Picks an item of the preview list as the user does: the list's
// `activated` notification fires, even for the item already selected.
inline void ChoisirAffichage(QWidget& fenetre, int element) {
    auto* liste = Controle<QComboBox>(fenetre, "ComboBoxAff");
    liste->setCurrentIndex(element);
    emit liste->activated(element);
}

// Types `texte` into `boite` one key at a time, as a keyboard would (also for
// characters outside ASCII, which QTest::keyClicks does not take).
inline void Taper(QWidget* boite, const QString& texte) {
    for (QChar c : texte) {
        const auto touche = Qt::Key(c.toUpper().unicode());
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(boite, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
        QApplication::sendEvent(boite, &relache);
    }
}

// <build folder>/captures, created when missing: the tests' pictures go there.
inline QString DossierCaptures() {
    const QString dossier = QStringLiteral(KALVIX_DOSSIER_CAPTURES);
    QDir().mkpath(dossier);
    return dossier;
}

}  // namespace kalvix::test
