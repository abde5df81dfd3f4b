#pragma once

#include <QSize>
#include <Qt>

class QAction;
class QToolBar;
class QWidget;

// The icons of the window's toolbars, as the image list holds them.
inline constexpr QSize ToolBarIconSize(32, 32);

// A toolbar that stays where the window puts it, with the image list's icons.
QToolBar* CreateToolBar(QWidget* parent, const char* name, Qt::ToolButtonStyle style);

// Adds the action's button to the bar, of a fixed size.
void AddButton(QToolBar* bar, QAction* action, QSize size);
