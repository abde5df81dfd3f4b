/*
 * Turns a list of command entries into actions that belong to owner and are added to window. Each
 * new action is written back through the entry's pointer, so the window can reach it later.
 */
#include "ui/widgets/ActionTable.h"

#include "ui/widgets/ActionHint.h"
#include "ui/widgets/ErrorReport.h"

#include <QAction>
#include <QWidget>

void CreateActions(QWidget* window, QObject* owner, std::initializer_list<TActionEntry> entries) {
    for (const TActionEntry& entry : entries) {
        auto* action = new QAction(entry.Icon, entry.Caption, owner);
        action->setObjectName(QLatin1String(entry.Name));
        action->setIconText(QString(entry.Caption).remove(u'&'));
        SetActionHint(action, entry.Hint);
        action->setShortcuts(entry.Shortcuts);
        // The function is copied into the slot because the entry list is gone after this call. The
        // window as context ends the connection when the window is destroyed.
        if (entry.Execute)
            QObject::connect(action, &QAction::triggered, window,
                             [execute = entry.Execute] { Reported(execute); });
        window->addAction(action);
        *entry.Action = action;
    }
}
