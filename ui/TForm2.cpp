/*
 * Constructs a plain dialog whose behaviour all comes from QDialog.
 */
#include "ui/TForm2.h"

namespace kalvix {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {}

}  // namespace kalvix
