#pragma once
// While asm.bat runs, the windows paint and the console takes input, but no
// other window does: their clicks, keys and drops are dropped, and a close
// of the main window (close box, Alt+F4, Alt+Q) is refused, with a word to
// the user saying how to stop the script.
//
//   {
//       GardeExecution garde(fenetrePrincipale, console, [] { /* say it */ });
//       ... run the script, processing every event ...
//   }

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace kalvix {

class GardeExecution : public QObject {
  public:
    // `console` (may be null) keeps its input; `surFermetureRefusee` is
    // called at each refused close of `principale`.
    GardeExecution(QWidget* principale, QWidget* console,
                   std::function<void()> surFermetureRefusee);
    ~GardeExecution() override;
    GardeExecution(const GardeExecution&) = delete;
    GardeExecution& operator=(const GardeExecution&) = delete;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QPointer<QWidget> principale_;
    QPointer<QWidget> console_;
    std::function<void()> surFermetureRefusee_;
};

}  // namespace kalvix
