/*
 * Shows the output of one run at a time in a read-only text window. A run goes through Commencer,
 * which empties the text, then Ajouter for each piece of output, then Terminer, which closes the
 * window or adds the reason why it stays open. The text itself is the only state kept between
 * these calls, and Terminer reads it back to place its last lines.
 */
#include "ui/ConsoleAssemblage.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "ui/Ressources.h"

namespace kalvix {

ConsoleAssemblage::ConsoleAssemblage(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ConsoleAssemblage"));
    setWindowTitle(Titre());
    setWindowIcon(IconeKalvix());

    Sortie = new QPlainTextEdit(this);
    Sortie->setObjectName(QStringLiteral("Sortie"));
    Sortie->setReadOnly(true);
    Sortie->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without this the document would keep an undo history of the inserted output.
    Sortie->setUndoRedoEnabled(false);
    QFont police(QStringLiteral("Liberation Mono"));
    police.setStyleHint(QFont::Monospace);
    police.setFixedPitch(true);
    police.setPixelSize(14);
    Sortie->setFont(police);
    // Light grey on black, as the command interpreter's window.
    QPalette couleurs = Sortie->palette();
    couleurs.setColor(QPalette::Base, Qt::black);
    couleurs.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    Sortie->setPalette(couleurs);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Sortie);

    // 80 columns by 25 lines.
    const QFontMetrics mesure(police);
    // Room for the frame and the scroll bar is added to the text: with an M 8 pixels wide, the 80
    // columns alone take 640.
    resize(mesure.horizontalAdvance(QLatin1Char('M')) * 80 + 2 * Sortie->frameWidth() +
               Sortie->verticalScrollBar()->sizeHint().width() + 8,
           mesure.lineSpacing() * 25 + 2 * Sortie->frameWidth() + 8);
}

QString ConsoleAssemblage::Titre() { return QStringLiteral(" Assemblage de Kalvix.ASM : asm.bat"); }

void ConsoleAssemblage::Commencer() {
    Sortie->clear();
    show();
    raise();
}

void ConsoleAssemblage::Ajouter(const QString& texte) {
    if (texte.isEmpty()) return;
    // A cursor of its own puts the text at the end wherever the user has clicked; read-only stops
    // the user's typing, not this insertion.
    QTextCursor fin(Sortie->document());
    fin.movePosition(QTextCursor::End);
    fin.insertText(texte);
    Sortie->verticalScrollBar()->setValue(Sortie->verticalScrollBar()->maximum());
}

void ConsoleAssemblage::Terminer(bool hexProduit, bool demarre, int statut) {
    if (hexProduit) {
        close();
        return;
    }
    QString fin;
    // The order matters: the status means something only if the script started, and a negative one
    // stands for an interruption, not an exit code.
    if (!demarre) {
        fin = QStringLiteral("Impossible de lancer /bin/sh asm.bat.");
    } else if (statut < 0) {
        fin = QStringLiteral("asm.bat a été interrompu.");
    } else {
        fin = QStringLiteral("asm.bat s'est terminé avec le code %1.").arg(statut);
    }
    fin += QStringLiteral("\nAucun nouveau fichier 'Kalvix.HEX' n'a été produit.");
    const QString texte = Sortie->toPlainText();
    // Leaves one blank line before the message whether or not the output ended its last line: both
    // "ok" and "ok\n" give "ok", an empty line, then the message.
    Ajouter(
        (texte.isEmpty() || texte.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n")) +
        QStringLiteral("\n") + fin + QStringLiteral("\n"));
    raise();
}

QString ConsoleAssemblage::Texte() const { return Sortie->toPlainText(); }

}  // namespace kalvix
