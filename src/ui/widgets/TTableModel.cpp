/*
 * Holds an in-memory table of fields and rows as a Qt item model, with one current row and a state
 * of Inactive, Browse, Edit or Insert. Edit keeps a copy of the current row in FOriginal,
 * BeginNewRow inserts an empty row, and SetText writes into the current row and sets FModified.
 * EndEdit keeps a modified row and discards an unmodified one, and the moving methods end any
 * pending edit before they move. The current row's state appears as a mark in the vertical header,
 * refreshed through IndicatorChanged, and most calls throw EDatabaseError while the table is
 * inactive.
 */
#include "ui/widgets/TTableModel.h"

#include "platform/database_error.h"

#include <algorithm>
#include <utility>

namespace {

// Cell returns this default value by reference for row -1, so a read with no current row needs no
// special case.
const TFieldValue NullValue;

// Numbers right, texts left, flags centred; indexed by the kind: Integer, Text, Currency, Boolean.
const Qt::AlignmentFlag Alignments[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight,
                                        Qt::AlignHCenter};

} // namespace

TTableField& TTableModel::AddField(std::string fieldName, TFieldKind kind, int size) {
    beginInsertColumns({}, FieldCount(), FieldCount());
    // FReadOnly gets one entry per field so that flags can index it by column. Index is evaluated
    // before the push, so it equals the new field's column.
    FReadOnly.push_back(false);
    FFields.push_back(
        {.FieldName = std::move(fieldName), .Kind = kind, .Size = size, .Index = FieldCount()});
    endInsertColumns();
    return FFields.back();
}

void TTableModel::CheckActive() const {
    if (!Active())
        throw EDatabaseError("Dataset is not active");
}

void TTableModel::Open() {
    if (!Active())
        SetState(TTableState::Browse);
}

void TTableModel::Close() {
    if (!Active())
        return;
    beginResetModel();
    FRows.clear();
    FCurrent = -1;
    FState = TTableState::Inactive;
    endResetModel();
    emit stateChanged();
}

void TTableModel::AppendRecord(std::vector<TFieldValue> values) {
    EndEdit();
    // Missing values are padded with defaults and extra ones are dropped, then each value is
    // fitted to its field.
    values.resize(FFields.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = FFields[i].Fitted(std::move(values[i]));
    beginInsertRows({}, rowCount(), rowCount());
    // Ids only ever grow and are never reused here, so a bookmark cannot come to match a different
    // row.
    FRows.push_back({++FLastRowId, std::move(values)});
    endInsertRows();
    if (FCurrent < 0)
        SetCurrent(0);
}

void TTableModel::BeginNewRow(bool atEnd) {
    EndEdit();
    // The new row goes at the end or before the current row; with no current row (-1) it goes at
    // 0.
    const int position = atEnd ? rowCount() : std::max(FCurrent, 0);
    // CancelRow returns to this row. For example, with the current row at 3, a new row inserted at
    // 3 pushes the old row to 4; cancelling removes row 3, and the old row is back at 3.
    FRowBeforeInsert = FCurrent;
    beginInsertRows({}, position, position);
    FRows.insert(FRows.begin() + position,
                 {++FLastRowId, std::vector<TFieldValue>(FFields.size())});
    // The old current row is shifted before SetCurrent, so SetCurrent clears the header mark on
    // the row that moved, not on the new one.
    if (FCurrent >= position)
        ++FCurrent;
    endInsertRows();
    // A new row that is left untouched is therefore dropped by EndEdit.
    FModified = false;
    SetCurrent(position);
    SetState(TTableState::Insert);
}

void TTableModel::Edit() {
    CheckActive();
    // Nothing happens in Edit or Insert, so FOriginal is never overwritten while a row is being
    // changed.
    if (FState != TTableState::Browse || FCurrent < 0)
        return;
    FOriginal = FRows[FCurrent];
    FModified = false;
    SetState(TTableState::Edit);
}

void TTableModel::EndRow() {
    FModified = false;
    FOriginal = {};
    SetState(TTableState::Browse);
}

void TTableModel::CancelRow() {
    if (FState == TTableState::Edit) {
        if (FModified) {
            FRows[FCurrent] = std::move(FOriginal);
            emit dataChanged(index(FCurrent, 0), index(FCurrent, FieldCount() - 1));
        }
        EndRow();
        return;
    }
    // Only Insert reaches this point. FCurrent is cleared before the removal, so the header
    // refresh in EndRow does not name the removed index.
    const int row = std::exchange(FCurrent, -1);
    beginRemoveRows({}, row, row);
    FRows.erase(FRows.begin() + row);
    endRemoveRows();
    EndRow();
    SetCurrent(FRowBeforeInsert);
}

void TTableModel::EndEdit() {
    CheckActive();
    if (FState == TTableState::Browse)
        return;
    // A modified row is kept. An unmodified one is dropped: a new row left empty disappears, and
    // an unchanged edit just returns to Browse.
    if (FModified)
        EndRow();
    else
        CancelRow();
}

void TTableModel::Post() {
    CheckActive();
    if (FState != TTableState::Browse)
        EndRow();
}

void TTableModel::Cancel() {
    CheckActive();
    if (FState != TTableState::Browse)
        CancelRow();
}

void TTableModel::Delete() {
    CheckActive();
    // Only a row that is still being inserted can be deleted, and deleting it amounts to
    // cancelling it.
    if (FState != TTableState::Insert)
        throw EDatabaseError("Cannot delete records from this table");
    CancelRow();
}

// Moves to row, counted before an edit in progress ends: when that edit is an unmodified new
// row above row, the row moves up one place as the new row disappears.
void TTableModel::Go(int row) {
    // For example, with an untouched new row at 2, Go(5) aims at 4, which is where the row at 5
    // ends up once the new row is removed.
    if (FState == TTableState::Insert && !FModified && row > FCurrent)
        --row;
    EndEdit();
    // The clamp makes a move past the end land on the last row; on an empty table it gives -1.
    SetCurrent(std::min(row, rowCount() - 1));
}

void TTableModel::First() {
    EndEdit();
    SetCurrent(FRows.empty() ? -1 : 0);
}

void TTableModel::Next() {
    // last is measured before Go, because discarding a new row changes rowCount. FEof is set after
    // Go, because SetCurrent clears it.
    const bool last = FCurrent + 1 >= rowCount();
    Go(FCurrent + 1);
    FEof = last;
}

void TTableModel::MoveTo(int row) {
    CheckActive();
    if (row < 0 || row >= rowCount())
        throw EDatabaseError("Record not found");
    if (row != FCurrent)
        Go(row);
}

bool TTableModel::GotoBookmark(TBookmark bookmark) {
    EndEdit();
    // Rows are found by their Id, so a bookmark still finds its row after rows before it are
    // inserted or removed.
    const auto found = std::ranges::find(FRows, bookmark, &TRow::Id);
    if (found == FRows.end())
        return false;
    SetCurrent(static_cast<int>(found - FRows.begin()));
    return true;
}

const TFieldValue& TTableModel::Cell(int row, const TTableField& field) const {
    CheckActive();
    return row < 0 ? NullValue : FRows.at(row).Values.at(field.Index);
}

void TTableModel::SetText(const QModelIndex& index, std::string_view text) {
    CheckActive();
    const int column = index.column();
    // The text is converted before any move, so if the conversion throws, the table has neither
    // moved nor started editing.
    TFieldValue value = Field(column).FromText(text);
    MoveTo(index.row());
    // In Browse, Edit keeps a copy of the row; in Insert it does nothing, and the new row takes
    // the value.
    Edit();
    FRows[FCurrent].Values[column] = std::move(value);
    FModified = true;
    emit dataChanged(this->index(FCurrent, column), this->index(FCurrent, column));
}

// Every move clears the end-of-table mark.
void TTableModel::SetCurrent(int row) {
    FEof = false;
    // The old row is refreshed after FCurrent has changed, so its header repaints without the
    // mark.
    IndicatorChanged(std::exchange(FCurrent, row));
    IndicatorChanged(row);
}

void TTableModel::SetState(TTableState state) {
    FState = state;
    IndicatorChanged(FCurrent);
    emit stateChanged();
}

void TTableModel::IndicatorChanged(int row) {
    // Row -1 and indexes beyond the table, such as that of a row just removed, are skipped.
    if (row >= 0 && row < rowCount())
        emit headerDataChanged(Qt::Vertical, row, row);
}

int TTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FieldCount();
}

QVariant TTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TTableField& field = Field(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(field.DisplayText(Cell(index.row(), field)));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Alignments[int(field.Kind)] | Qt::AlignVCenter);
    return {};
}

bool TTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    try {
        // Passing through SetText, setData reports false to the view for a refused text or an
        // inactive table, instead of letting the exception pass through Qt.
        SetText(index, value.toString().toStdString());
    } catch (const EDatabaseError&) {
        return false;
    }
    return true;
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < FieldCount()
                   ? QVariant(QString::fromStdString(Field(section).DisplayLabel))
                   : QVariant();
    // Indexed by the state: Inactive, Browse, Edit, Insert.
    static const char* const marks[] = {"", "▶", "I", "*"};
    // Only the current row's header shows a mark.
    return QString::fromUtf8(section == FCurrent ? marks[int(FState)] : "");
}

Qt::ItemFlags TTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Columns marked read-only lack ItemIsEditable, so views open no editor on them.
    return FReadOnly.at(index.column()) ? flags : flags | Qt::ItemIsEditable;
}
