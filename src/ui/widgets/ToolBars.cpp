/*
 * Makes window toolbars that can't be moved or floated, with the shared icon size, and adds action
 * buttons to them at a fixed size.
 */
#include "ui/widgets/ToolBars.h"

#include <QAction>
#include <QToolBar>

QToolBar* CreateToolBar(QWidget* parent, const char* name, Qt::ToolButtonStyle style) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(ToolBarIconSize);
    bar->setToolButtonStyle(style);
    return bar;
}

void AddButton(QToolBar* bar, QAction* action, QSize size) {
    bar->addAction(action);
    bar->widgetForAction(action)->setFixedSize(size);
}
