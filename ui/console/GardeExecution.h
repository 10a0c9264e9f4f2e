#pragma once
// While asm.bat runs, the windows paint and the console takes input, but no
// other window does: their clicks, keys and drops are dropped, and a close
// of the main window (close box, Alt+F4, Alt+Q) is refused, with a word to
// the user saying how to stop the script. A click refused on another window
// brings the console forward, so that the user sees where to answer.
//
//   {
//       GardeExecution garde(fenetrePrincipale, console, [] { /* say it */ });
//       ... run the script, processing every event ...
//   }
//
// The window system hands each event to the native window (QWindow) first,
// which passes it on to the widget under the mouse or with the focus: both
// steps are looked at, and both let the console's own events through.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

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

    // Whether `objet` (a widget, or a native window) is the console or one
    // of its own windows (its menus, its tooltips).
    bool DeLaConsole(const QObject* objet) const;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    bool WidgetDeLaConsole(const QWidget* widget) const;
    void MontrerConsole();

    QPointer<QWidget> principale_;
    QPointer<QWidget> console_;
    std::function<void()> surFermetureRefusee_;
};

}  // namespace kalvix
