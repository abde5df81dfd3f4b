#pragma once

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// A label that shows a value the window calculated, highlighted as the estimate is.
QLabel* CreateValueLabel(const char* name, QWidget* parent);

// Shows value with two decimals in the numbers' bold font, or, without one, the words that say
// why in the page's font, which leaves them room in the row.
void ShowValue(QLabel& label, std::optional<double> value, const QString& none);
