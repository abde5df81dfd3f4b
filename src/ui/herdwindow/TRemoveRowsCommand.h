#pragma once

#include "ui/herdwindow/THerdTableModel.h"

#include <QUndoCommand>

#include <cstdint>
#include <vector>

// Rows taken out of the herd. They live in the command while it is done, and go back to their
// places when it is undone.
class TRemoveRowsCommand : public QUndoCommand {
public:
    // ids are those of rows of model, which outlives the command.
    TRemoveRowsCommand(THerdTableModel& model, std::vector<std::uint32_t> ids, const QString& text);

    void redo() override;
    void undo() override;

private:
    THerdTableModel& FModel;
    std::vector<std::uint32_t> FIds;
    std::vector<THerdPlacedRow> FRows;
};
