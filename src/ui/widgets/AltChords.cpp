/*
 * Detects printable keys typed with Alt or Meta. A filter installed on a text widget swallows such
 * key presses with a beep, so the widget never types them.
 */
#include "ui/widgets/AltChords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class TAltChordFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && IsAltChord(*static_cast<QKeyEvent*>(event))) {
            QApplication::beep();
            // Returning true stops the event here, before the widget inserts the character.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool IsAltChord(const QKeyEvent& event) {
    const QString text = event.text();
    // An empty or non-printing text, as arrow and function keys give, is no chord even with Alt
    // held.
    return (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty() &&
           text.at(0).isPrint();
}

void RefuseAltChords(QWidget* edit) {
    // The filter is a child of edit, so it is deleted with it.
    edit->installEventFilter(new TAltChordFilter(edit));
}
