#pragma once
// The signals that ask the program to stop: SIGINT (Ctrl+C), SIGTERM (the
// session ends, `kill`) and SIGHUP (its terminal went away). Their handlers
// only record the signal and wake whoever waits on a pipe; the program acts
// on them in its own time: a script under way is stopped first (its whole
// process group), then the window saves its settings as a close does and the
// program ends.
//
//   InstallerSignauxArret();
//   ... poll(DescripteurReveilSignaux()) or ask SignalArretEnAttente() ...
//   if (PrendreSignalArret() == SignalArret::Fin) { /* save, clean, exit */ }

namespace kalvix {

enum class SignalArret {
    Aucun,
    Interruption,  // SIGINT
    Fin,           // SIGTERM or SIGHUP
};

// Installs the handlers once; later calls do nothing.
void InstallerSignauxArret();

// Readable once a stop signal has come; read it empty with
// PrendreSignalArret(). -1 before InstallerSignauxArret().
int DescripteurReveilSignaux();

// The strongest stop signal received and not yet taken (Fin before
// Interruption), without taking it.
SignalArret SignalArretEnAttente();

// Takes the strongest pending stop signal: Fin takes every pending one,
// Interruption only the interruptions. Empties the wake-up pipe.
SignalArret PrendreSignalArret();

// The number of the last stop signal received (SIGTERM, SIGHUP or SIGINT), 0 if none.
int DernierSignalArret();

}  // namespace kalvix
