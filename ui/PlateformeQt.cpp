/*
 * Implements the core's message box, command interpreter and beep with Qt. The first two block
 * their caller, until the box is closed or the script has ended, so the core can go on in
 * sequence. Texts for the box arrive as Windows-1252 and are converted here.
 */
#include "ui/PlateformeQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

#include "ui/Windows1252.h"

namespace kalvix {
namespace {

QMessageBox::Icon IconeQt(IconeBoite icone) {
    switch (icone) {
        case IconeBoite::Information:
            return QMessageBox::Information;
        case IconeBoite::Avertissement:
            return QMessageBox::Warning;
        case IconeBoite::Question:
            return QMessageBox::Question;
        case IconeBoite::Erreur:
            return QMessageBox::Critical;
    }
    // Reached only by a value outside the four enumerators; the box then has no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

void BoiteMessageQt::Afficher(std::string_view texte, std::string_view legende, IconeBoite icone) {
    QMessageBox boite(IconeQt(icone), DepuisWindows1252(legende), DepuisWindows1252(texte),
                      QMessageBox::Ok, parent_);
    boite.exec();
}

void InterpreteurCommandesQt::ExecuterEtAttendre(const std::filesystem::path& dossier,
                                                 std::string_view nomScript) {
    QProcess processus;
    processus.setProgram(QStringLiteral("/bin/sh"));
    // Passed as a separate argument, so the shell takes the name whole, spaces included.
    processus.setArguments({QString::fromUtf8(nomScript.data(), qsizetype(nomScript.size()))});
    processus.setWorkingDirectory(QString::fromStdString(dossier.string()));
    // Output goes straight to the program's own channels, so there is nothing to read or drain
    // during the wait.
    processus.setProcessChannelMode(QProcess::ForwardedChannels);
    processus.setInputChannelMode(QProcess::ForwardedInputChannel);
    processus.start();
    // A shell that cannot be started ends the wait at once; its failure,
    // like the script's exit status, is not reported.
    if (processus.waitForStarted(-1)) processus.waitForFinished(-1);
}

void BipQt::Sonner() { QApplication::beep(); }

}  // namespace kalvix
