#pragma once

#include "exchange/herd/HerdLimits.h"
#include "exchange/herd/HerdRow.h"
#include "model/AnimalInputs.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QUndoStack;

// A row and the place where it stands, for the edits that take rows out and put them back.
struct THerdPlacedRow {
    int Position = 0;
    THerdRow Row;
};

// The herd window's table: one row per animal or scenario, in the order shown. Its columns are
// the name, the inputs of an animal as AnimalInputs lists them, and the cells of the limits
// table from the estimated intake on. A typed name or value goes onto the undo stack as a
// command; each change of a row recalculates that row alone, and data() only shows what the
// last calculation kept.
class THerdTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // On any cell: whether its row is the reference of the comparison (a bool).
    static constexpr int ReferenceRole = Qt::UserRole;
    // Whether the cell failed to read (a bool).
    static constexpr int FailedRole = Qt::UserRole + 1;

    static constexpr int NameColumn = 0;
    static constexpr int InputColumn(std::size_t input) { return 1 + static_cast<int>(input); }
    // The column of a cell of the limits table, from HerdFirstResult on, in the order of a table
    // with every set of columns.
    static constexpr int ResultColumn(std::size_t cell) {
        std::size_t place = HerdFirstResult;
        while (HerdFullOrder.Cells[place] != cell)
            ++place;
        return InputColumn(AnimalInputCount) + static_cast<int>(place - HerdFirstResult);
    }
    static constexpr int ColumnCount =
        1 + static_cast<int>(AnimalInputCount + HerdCellCount - HerdFirstResult);
    // The input that the column holds, or the cell of the limits table; nothing for another.
    static std::optional<TInput> ColumnInput(int column);
    static std::optional<std::size_t> ColumnResult(int column);
    // The item of a choice that the value selects, as the window's group selects it (-1 for
    // none), and the item's text in the table: a state named as the report names it, another
    // choice by the items of its group.
    static int ChoiceIndex(TInput input, double value);
    static QString ChoiceText(TInput input, int index);

    // titles are those of the limits table, named after the restrictions; the edits go onto
    // undo, which outlives the model.
    THerdTableModel(const std::array<std::string, HerdCellCount>& titles, QUndoStack& undo,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A typed name, or a value that the input's widget accepts; an edit on the undo stack when it
    // changes the row.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Orders the rows by the column, keeping the order of equal ones; empty cells come last. A
    // sort is no edit: there is nothing to undo.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Holds rows, as calculated, in place of every row, with the titles of the columns that hold
    // no input; the edits on the undo stack are forgotten.
    void Reset(std::vector<THerdRow> rows, std::vector<std::string> otherTitles);
    const std::vector<THerdRow>& Rows() const { return FRows; }
    const std::vector<std::string>& OtherTitles() const { return FOtherTitles; }
    QUndoStack& UndoStack() const { return FUndo; }

    // What the edits do. A row added takes a new id first.
    std::uint32_t NewId() { return FNextId++; }
    // Where the row with that id stands; -1 when it is not in the table.
    int Position(std::uint32_t id) const;
    // Puts the rows at their positions, in the order given (from the first position), and
    // calculates them.
    void InsertRows(std::vector<THerdPlacedRow> rows);
    // Takes the rows with those ids out; gives them with the positions they had, first first.
    std::vector<THerdPlacedRow> TakeRows(const std::vector<std::uint32_t>& ids);
    // Puts row in the place of the row with its id; it comes calculated.
    void ReplaceRow(THerdRow row);
    // Calculates rows that are new or changed, before they go into the table.
    static void Calculate(std::span<THerdRow> rows);

    // The reference row of the comparison; none when nothing is compared.
    std::optional<std::uint32_t> Reference() const { return FReference; }
    void SetReference(std::optional<std::uint32_t> id);
    // Whether the result cells of the other rows show their difference to the reference in
    // place of their value.
    void SetShowDifferences(bool show);

private:
    QVariant InputData(const THerdRow& row, TInput input, int role) const;
    QVariant ResultData(const THerdRow& row, std::size_t cell, int role) const;
    // The signed difference of the row's cell to the reference's, with the cell's decimals;
    // empty when there is no reference or either cell holds no number.
    QString Difference(const THerdRow& row, std::size_t cell) const;
    const THerdRow* ReferenceRow() const;
    // The rows from first to last changed in every column.
    void RowsChanged(int first, int last);

    QUndoStack& FUndo;
    std::array<QString, HerdCellCount> FTitles;
    std::vector<THerdRow> FRows;
    std::vector<std::string> FOtherTitles;
    std::uint32_t FNextId = 0;
    // Where each row stands, by its id; made again when asked after rows moved.
    mutable std::vector<int> FPositions;
    mutable bool FPositionsValid = false;
    std::optional<std::uint32_t> FReference;
    bool FShowDifferences = false;
};
