#pragma once

#include "ui/widgets/SheetOpener.h"

#include <QString>

#include <string>

class QWidget;

// Asks for a herd table to open, starting in openDir, with Qt's own dialog as for the model files,
// so that it behaves alike everywhere; empty when none was chosen.
QString AskForHerdTable(QWidget* parent, const QString& openDir);

// The workbooks of herds that a window hands to the desktop: each named after its table ("Lote"
// for a herd without one), in one folder of its own under the temporary directory, made at the
// first, where a later workbook of the same name replaces the earlier.
class THerdWorkbooks {
public:
    // opener outlives the workbooks.
    explicit THerdWorkbooks(const TSheetOpener& opener) : FSheetOpener(opener) {}

    // The path of the workbook of the herd read from tableFile, empty for a herd without a file.
    std::string PathFor(const QString& tableFile);
    // Gives the saved workbook to the desktop; raises std::runtime_error when nothing can show it.
    void Show(const std::string& book) const;

private:
    const TSheetOpener& FSheetOpener;
    std::string FFolder;
};
