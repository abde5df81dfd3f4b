#pragma once

class QString;
class QWidget;

// Asks, over parent and under title, whether to read a herd table with decimalSeparator, in which
// its numbers seem written; Sí is the default answer.
bool AsksToReadWith(QWidget* parent, const QString& title, char decimalSeparator);
