/*
 * Undoable insertion of placed rows into THerdTableModel. The ids are kept from construction, so
 * undo can take the rows back out by id and redo can put them in again.
 */
#include "ui/herdwindow/TInsertRowsCommand.h"

TInsertRowsCommand::TInsertRowsCommand(THerdTableModel& model, std::vector<THerdPlacedRow> rows,
                                       const QString& text)
    : QUndoCommand(text), FModel(model), FRows(std::move(rows)) {
    for (const THerdPlacedRow& placed : FRows)
        FIds.push_back(placed.Row.Id);
}

void TInsertRowsCommand::redo() {
    FModel.InsertRows(std::move(FRows));
    FRows.clear();
}

void TInsertRowsCommand::undo() {
    FRows = FModel.TakeRows(FIds);
}
