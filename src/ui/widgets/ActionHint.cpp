/*
 * Splits a hint at its first bar: "Save|Writes the model" gives the tooltip Save and the status
 * text Writes the model.
 */
#include "ui/widgets/ActionHint.h"

#include <QAction>
#include <QString>

void SetActionHint(QAction* action, const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}
