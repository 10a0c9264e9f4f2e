// Start-up baseline: an empty Qt window of the main window's size. Prints the
// time from the start of main to its first painting, then quits; compared
// with the program's own start-up by bench/mesurer_demarrage.sh. With the
// argument "texte" the window holds one label, which adds the loading of the
// fonts that any window with text pays.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FenetreVide : public QWidget {
  public:
    explicit FenetreVide(const QElapsedTimer& chrono) : chrono_(chrono) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        if (fait_) return;
        fait_ = true;
        std::printf("premier affichage: %.3f ms\n", double(chrono_.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        // The loop free for input: after whatever the painting queued.
        QTimer::singleShot(0, qApp, [this] {
            QTimer::singleShot(0, qApp, [this] {
                std::printf("premiere entree: %.3f ms\n", double(chrono_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }

  private:
    const QElapsedTimer& chrono_;
    bool fait_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer chrono;
    chrono.start();
    QApplication application(argc, argv);
    FenetreVide fenetre(chrono);
    fenetre.setFixedSize(623, 418);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("texte")) {
        new QLabel(QStringLiteral("Bonjour"), &fenetre);
    }
    fenetre.show();
    return QApplication::exec();
}
