/*
 * Asks in a yes/no box whether to read a file with the given decimal separator. The buttons are
 * labelled in Spanish, and Yes is preselected.
 */
#include "ui/widgets/SeparatorQuestion.h"

#include <QMessageBox>
#include <QPushButton>

bool AsksToReadWith(QWidget* parent, const QString& title, char decimalSeparator) {
    QMessageBox box(QMessageBox::Question, title,
                    QStringLiteral("Los números de este archivo usan %1. ¿Leerlo así?")
                        .arg(decimalSeparator == ',' ? QStringLiteral("la coma decimal")
                                                     : QStringLiteral("el punto decimal")),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Only the labels change; the buttons keep their Yes and No roles and results.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    // Any answer but Yes gives false.
    return box.exec() == QMessageBox::Yes;
}
