/*
 * Undoable removal of rows by id: redo moves them from the model into the command, and undo moves
 * them back and empties the command.
 */
#include "ui/herdwindow/TRemoveRowsCommand.h"

TRemoveRowsCommand::TRemoveRowsCommand(THerdTableModel& model, std::vector<std::uint32_t> ids,
                                       const QString& text)
    : QUndoCommand(text), FModel(model), FIds(std::move(ids)) {}

void TRemoveRowsCommand::redo() {
    FRows = FModel.TakeRows(FIds);
}

void TRemoveRowsCommand::undo() {
    FModel.InsertRows(std::move(FRows));
    FRows.clear();
}
