/*
 * Installs a filter that eats a widget's tooltip events, so no tooltip appears over it.
 */
#include "ui/widgets/SuppressToolTip.h"

#include <QEvent>
#include <QWidget>

namespace {

class TToolTipFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only ToolTip events are consumed; every other event goes on to the base filter.
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

} // namespace

void SuppressToolTip(QWidget* widget) {
    widget->installEventFilter(new TToolTipFilter(widget));
}
