#pragma once

#include "ui/herdwindow/THerdTableModel.h"

#include <QUndoCommand>

#include <cstdint>
#include <vector>

// Rows added to the herd (an animal of the main window, copies of rows), each at its place. The
// rows live in the table while the command is done and in the command while it is undone.
class TInsertRowsCommand : public QUndoCommand {
public:
    // rows are calculated and have ids of the model, which outlives the command; their positions
    // are those they take once all are in, from the first.
    TInsertRowsCommand(THerdTableModel& model, std::vector<THerdPlacedRow> rows,
                       const QString& text);

    void redo() override;
    void undo() override;

private:
    THerdTableModel& FModel;
    std::vector<std::uint32_t> FIds;
    std::vector<THerdPlacedRow> FRows;
};
