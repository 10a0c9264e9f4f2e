#pragma once
// The console window of asm.bat: what the script and the assembler write,
// shown while it runs, read-only, in a monospace font. Stands for the
// command interpreter's own window when the program has no terminal (started
// from the desktop menu).

#include <QWidget>

class QPlainTextEdit;

namespace kalvix {

class ConsoleAssemblage : public QWidget {
    Q_OBJECT
  public:
    explicit ConsoleAssemblage(QWidget* parent = nullptr);

    static QString Titre();

    // Empties the window and shows it for a new run.
    void Commencer();
    // Adds text at the end, as the script writes it.
    void Ajouter(const QString& texte);
    // The run is over: with a new Kalvix.HEX the window closes; otherwise it
    // stays open with the whole output and a last line saying why.
    void Terminer(bool hexProduit, bool demarre, int statut);

    QString Texte() const;

  private:
    QPlainTextEdit* Sortie = nullptr;
};

}  // namespace kalvix
