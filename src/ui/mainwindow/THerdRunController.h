#pragma once

#include "ui/herdwindow/THerdWorkbooks.h"
#include "ui/widgets/SheetOpener.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QMainWindow;
class TVeskDairy;

// "Calcular lote...": a herd table chosen in a dialog calculated into a workbook of its own,
// which the sheet opener then shows. The model, the inputs, the report and the restrictions of
// the window stay as they are.
class THerdRunController {
public:
    // window is the parent of the dialogs and shows notes in its status bar; opener is the
    // window's and outlives the controller.
    THerdRunController(QMainWindow* window, const TSheetOpener& opener);

    // Asks for a herd table, starting in openDir, and calculates it with the restrictions' names
    // of named.
    void Execute(const QString& openDir, const TVeskDairy& named);

private:
    // How a calculation of a table ended: empty when it was cancelled.
    struct TOutcome {
        std::size_t Animals = 0;
        std::size_t Failed = 0;
        // The decimal separator in which the failing numbers seem written.
        std::optional<char> OtherDecimalSeparator;
    };

    void CalculateHerd(const QString& fileName, const TVeskDairy& named);
    // Calculates the table into book, its numbers read with decimalSeparator, and commits it.
    std::optional<TOutcome> Calculate(const QString& fileName, const std::string& book,
                                      const TVeskDairy& named, char decimalSeparator);

    QMainWindow* FWindow;
    THerdWorkbooks FWorkbooks;
};
