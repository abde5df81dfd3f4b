/*
 * Undoes and redoes a cell edit by swapping whole rows through ReplaceRow, which finds the row by
 * its Id. QUndoStack::push calls redo, so pushing the command puts the after row in place.
 */
#include "ui/herdwindow/TEditCellCommand.h"

#include "ui/herdwindow/THerdTableModel.h"

TEditCellCommand::TEditCellCommand(THerdTableModel& model, THerdRow before, THerdRow after,
                                   const QString& text)
    : QUndoCommand(text), FModel(model), FBefore(std::move(before)), FAfter(std::move(after)) {}

void TEditCellCommand::redo() {
    FModel.ReplaceRow(FAfter);
}

void TEditCellCommand::undo() {
    FModel.ReplaceRow(FBefore);
}
