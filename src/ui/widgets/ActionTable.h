#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QObject;
class QWidget;

// One command of a window as the window's table of commands lists it: where the window keeps the
// action, its object name, caption (access letter marked with "&"), hint ("short|long", see
// SetActionHint), icon, shortcuts and what it runs, which reports its own failure; a command that
// a page runs, or that is checked, runs nothing here.
struct TActionEntry {
    QAction** Action;
    const char* Name;
    QString Caption;
    QString Hint;
    QIcon Icon;
    QList<QKeySequence> Shortcuts;
    std::function<void()> Execute;
};

// Makes the actions of entries, owned by owner and added to window, where their shortcuts work;
// a toolbar button shows the caption without its access letter.
void CreateActions(QWidget* window, QObject* owner, std::initializer_list<TActionEntry> entries);
