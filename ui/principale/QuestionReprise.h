#pragma once
// The question asked at start-up when the last run was closed by a stop
// signal (a logout) with changes not saved in their file: take them back
// (the default) or let them go.

#include <QString>

class QWidget;

namespace kalvix {

// `fichier`: the name of the file the changes belong to. True: take them
// back; Escape takes them back too, so that nothing goes unless the user
// says so. Modal, owned by `proprietaire`.
bool DemanderReprise(QWidget* proprietaire, const QString& fichier);

}  // namespace kalvix
