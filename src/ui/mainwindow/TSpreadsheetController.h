#pragma once

#include "ui/mainwindow/SheetOpener.h"

#include <memory>

class TRestrictionsPage;
class TRestrictionsTable;
class TSpreadsheetExport;

// The export of the restrictions table to a spreadsheet: the table's visible fields into a
// workbook, which the sheet opener then shows.
class TSpreadsheetController {
public:
    // opener is the window's and outlives the controller; pixelsPerInch is the screen's.
    TSpreadsheetController(TRestrictionsTable& table, TRestrictionsPage& page,
                           const TSheetOpener& opener, int pixelsPerInch);
    ~TSpreadsheetController();

    // Hides the send marks from the export and shows the hourglass while it runs; a refused cell
    // editor's text stops it before anything is written.
    void Export();

private:
    TRestrictionsTable& mt;
    TRestrictionsPage& FPage;
    const TSheetOpener& FSheetOpener;
    std::unique_ptr<TSpreadsheetExport> ee;
};
