#pragma once

#include "exchange/herd/HerdRow.h"

#include <QUndoCommand>

class THerdTableModel;

// A typed name or value: the row as it was before and as it is after, both calculated.
class TEditCellCommand : public QUndoCommand {
public:
    // model outlives the command.
    TEditCellCommand(THerdTableModel& model, THerdRow before, THerdRow after, const QString& text);

    void redo() override;
    void undo() override;

private:
    THerdTableModel& FModel;
    THerdRow FBefore;
    THerdRow FAfter;
};
