#pragma once

class QAction;
class QString;

// Sets the action's tooltip and status-bar text from a hint "short|long"; without "|" the hint
// is both.
void SetActionHint(QAction* action, const QString& hint);
