/*
 * Swaps a leading hyphen for the minus sign U+2212, and gives the tooltip text for negative
 * requirement parts.
 */
#include "ui/mainwindow/SignedText.h"

QString SignedText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (shown.startsWith(u'-'))
        shown[0] = QChar(0x2212);
    return shown;
}

QString NegativePartTip() {
    return QStringLiteral("Parte negativa: un crédito que se resta del total");
}
