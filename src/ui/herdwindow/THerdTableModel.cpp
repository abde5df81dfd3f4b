/*
 * Serves the herd rows to Qt views as a table: a name column, one column per animal input, then
 * the result columns. Each row keeps a stable Id, and Position maps an Id to its index through a
 * cache that is rebuilt on demand after every reordering. data sends input columns to InputData
 * and result columns to ResultData, and marks the reference row in bold and values changed by
 * rules in italics. setData recalculates a copy of the row and pushes a TEditCellCommand, whose
 * redo puts the copy back through ReplaceRow. InsertRows and TakeRows announce each run of
 * adjacent rows, or reset the whole model when there are more than MostRuns runs.
 */
#include "ui/herdwindow/THerdTableModel.h"

#include "exchange/ModelFile.h"
#include "exchange/herd/HerdPipeline.h"
#include "exchange/sheets/Csv.h"
#include "model/InputRules.h"
#include "model/NumericRules.h"
#include "model/ReportText.h"
#include "platform/number_text.h"
#include "platform/regional.h"
#include "ui/document/InputLabels.h"
#include "ui/herdwindow/TEditCellCommand.h"

#include <QCollator>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// Rows added or taken out in more separate runs than this are shown anew as a whole: telling a
// view of each run costs it a pass over every row.
constexpr std::size_t MostRuns = 64;

const QColor Red(255, 0, 0);
const QColor FailedBackground(255, 205, 205);

// The separator is read from the regional settings at every call.
char Separator() {
    return Regional().DecimalSeparator;
}

// The text of the input's widget once the value is written into it.
QString WidgetText(TInput input, double value) {
    // A choice shows its item text, and a number is written as the input's limits format it.
    const TAnimalInput& key = AnimalInputs[input];
    if (IsChoice(key))
        return THerdTableModel::ChoiceText(input, THerdTableModel::ChoiceIndex(input, value));
    return QString::fromUtf8(WriteNumericValue(value, key.Limits, Separator()));
}

// The state whose formulas calculate the row, as the window's state selector takes it.
int RowState(const THerdRow& row) {
    // The state is the item index of the inTipo value.
    return THerdTableModel::ChoiceIndex(inTipo, row.Values[inTipo]);
}

bool Used(const THerdRow& row, TInput input) {
    return HasState(AnimalInputs[input].UsedBy, RowState(row));
}

// A value that the window's rules change for the calculation is shown as read, in italics.
bool ShownAsRead(const THerdRow& row, TInput input) {
    // Italics need all three conditions: the rules changed the value, the row's state uses the
    // input, and the input did not fail.
    return row.Results.ChangedByRules[input] && Used(row, input) && !InputFails(row, input);
}

QString Signed(std::string text, bool positive) {
    // Only a positive difference gets a "+"; a negative one keeps the minus of its formatting, and
    // zero gets no sign.
    return QString::fromUtf8(positive ? "+" + text : text);
}

// What a row holds in a column to order it by: a number, a text (its index among the column's
// sort keys) or nothing.
struct TSortKey {
    // The group order puts numbers first, then texts, then empty cells; sort compares groups
    // before direction, so empty cells stay last in both orders.
    enum TGroup { ByNumber, ByText, Nothing } Group = Nothing;
    double Number = 0;
    std::size_t Text = 0;
};

} // namespace

std::optional<TInput> THerdTableModel::ColumnInput(int column) {
    // The input columns run contiguously from InputColumn(0), one for each input.
    if (column < InputColumn(0) || column >= InputColumn(AnimalInputCount))
        return std::nullopt;
    return TInput(column - InputColumn(0));
}

std::optional<std::size_t> THerdTableModel::ColumnResult(int column) {
    // A result column is mapped through HerdFullOrder.Cells: the column two to the right of
    // ResultColumn(HerdFirstResult) gives Cells[HerdFirstResult + 2].
    if (column < ResultColumn(HerdFirstResult) || column >= ColumnCount)
        return std::nullopt;
    return HerdFullOrder
        .Cells[HerdFirstResult + static_cast<std::size_t>(column - ResultColumn(HerdFirstResult))];
}

int THerdTableModel::ChoiceIndex(TInput input, double value) {
    return ChoiceIndexOf(value, static_cast<int>(AnimalInputs[input].Items.size()));
}

QString THerdTableModel::ChoiceText(TInput input, int index) {
    // A value that matches no item gives a negative index and therefore empty text.
    if (index < 0)
        return {};
    // The state input shows state names rather than its Items.
    if (input == inTipo)
        return QString::fromUtf8(StateName(static_cast<std::uint8_t>(index)));
    return QString::fromUtf8(AnimalInputs[input].Items[static_cast<std::size_t>(index)]);
}

THerdTableModel::THerdTableModel(const std::array<std::string, HerdCellCount>& titles,
                                 QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), FUndo(undo) {
    // FTitles is indexed by herd cell, and index 0 is the name's title.
    for (std::size_t i = 0; i < HerdCellCount; ++i)
        FTitles[i] = QString::fromUtf8(titles[i]);
}

int THerdTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int THerdTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant THerdTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const THerdRow& row = FRows[static_cast<std::size_t>(index.row())];
    // An empty FReference matches no row.
    const bool reference = FReference == row.Id;
    if (role == ReferenceRole)
        return reference;
    if (role == Qt::FontRole) {
        const auto input = ColumnInput(index.column());
        const bool italic = input && ShownAsRead(row, *input);
        // With neither bold nor italic, no font is returned and the view's default is used.
        if (!reference && !italic)
            return {};
        QFont font;
        font.setBold(reference);
        font.setItalic(italic);
        return font;
    }
    // Input columns are checked first, then result columns; only the name column is left.
    if (const auto input = ColumnInput(index.column()))
        return InputData(row, *input, role);
    if (const auto cell = ColumnResult(index.column()))
        return ResultData(row, *cell, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromUtf8(row.Name);
    case Qt::ToolTipRole:
        // The name's failure text is stored under key 0.
        if (const auto failure = row.Texts.Find(THerdRowTexts::TKind::NameFailure, 0))
            return QString::fromUtf8(*failure);
        return {};
    case Qt::BackgroundRole:
        if (row.Texts.Find(THerdRowTexts::TKind::NameFailure, 0))
            return FailedBackground;
        return {};
    case FailedRole:
        return row.Texts.Find(THerdRowTexts::TKind::NameFailure, 0).has_value();
    default:
        return {};
    }
}

QVariant THerdTableModel::InputData(const THerdRow& row, TInput input, int role) const {
    const TAnimalInput& key = AnimalInputs[input];
    const bool failed = InputFails(row, input);
    const bool used = Used(row, input);
    const bool changed = ShownAsRead(row, input);
    switch (role) {
    case Qt::DisplayRole:
        // A failed input shows its file text even where the state does not use it.
        if (failed)
            return QString::fromUtf8(InputCellText(row, input, Separator()));
        if (!used)
            return {};
        if (changed) {
            // As the file holds it; an empty cell holds the load default.
            const std::string text = InputCellText(row, input, Separator());
            const std::string_view shown = Trimmed(text);
            return shown.empty()
                       ? QString::fromUtf8(ModelValueText(key, row.Values[input], Separator()))
                       : QString::fromUtf8(shown);
        }
        // Otherwise the cell shows what the window's widget would show for the value.
        return WidgetText(input, row.Values[input]);
    case Qt::EditRole:
        // The delegate edits the raw stored value.
        return row.Values[input];
    case Qt::ToolTipRole:
        if (failed)
            return QString::fromUtf8(*row.Texts.Find(THerdRowTexts::TKind::InputFailure,
                                                     static_cast<std::uint32_t>(input)));
        if (changed)
            return QStringLiteral("Valor usado en el cálculo: %1")
                .arg(WidgetText(input, AcceptedInputValue(key, row.Values[input])));
        return {};
    case Qt::ForegroundRole:
        // The offered intake turns red, as in the main window, when the row is outside the band.
        if (input == inConsumo && used && row.Results.OutsideBand)
            return Red;
        return {};
    case Qt::BackgroundRole:
        if (failed)
            return FailedBackground;
        if (!used)
            return QGuiApplication::palette().color(QPalette::Window);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (IsChoice(key) ? Qt::AlignLeft : Qt::AlignRight));
    case FailedRole:
        return failed;
    default:
        return {};
    }
}

QVariant THerdTableModel::ResultData(const THerdRow& row, std::size_t cell, int role) const {
    std::string aviso;
    const THerdCell value = HerdCell(row, cell, aviso);
    switch (role) {
    case Qt::DisplayRole: {
        // A difference replaces the shown value only when there is one, so the reference row and
        // cells of unlike kinds keep their own values.
        if (FShowDifferences)
            if (QString difference = Difference(row, cell); !difference.isEmpty())
                return difference;
        switch (value.Kind) {
        case THerdCell::TKind::Text:
            return QString::fromUtf8(value.Text);
        case THerdCell::TKind::Number:
            return QString::fromUtf8(FormatFixed(value.Number, value.Decimals, Separator()));
        case THerdCell::TKind::Limit:
            // Limits are held as counts of ten-thousandths.
            return QString::fromUtf8(FormatTenThousandths(value.Count, Separator()));
        case THerdCell::TKind::Empty:
            break;
        }
        return {};
    }
    case Qt::ToolTipRole:
        // The tooltip gives the difference even when the cells show plain values.
        if (QString difference = Difference(row, cell); !difference.isEmpty())
            return QStringLiteral("Diferencia con «%1»: %2")
                .arg(QString::fromUtf8(ReferenceRow()->Name), difference);
        if (value.Kind == THerdCell::TKind::Text)
            return QString::fromUtf8(value.Text);
        return {};
    case Qt::ForegroundRole:
        // Red as the main window colours the offered intake; the NASEM note alone is no alarm.
        if (cell == HerdAvisoColumn && row.Results.OutsideBand)
            return Red;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (HerdColumnFormat(cell).Kind == THerdCell::TKind::Text
                                        ? Qt::AlignLeft
                                        : Qt::AlignRight));
    default:
        return {};
    }
}

// Numbers are compared as shown, in units of their last decimal (intakes in hundredths,
// concentrations in ten-thousandths), limits exactly, in ten-thousandths.
QString THerdTableModel::Difference(const THerdRow& row, std::size_t cell) const {
    const THerdRow* reference = ReferenceRow();
    // Without a reference row, or on the reference row itself, there is no difference.
    if (!reference || reference->Id == row.Id)
        return {};
    std::string aviso;
    std::string baseAviso;
    const THerdCell value = HerdCell(row, cell, aviso);
    const THerdCell base = HerdCell(*reference, cell, baseAviso);
    // Cells of different kinds, or text cells, are not compared.
    if (value.Kind != base.Kind)
        return {};
    if (value.Kind == THerdCell::TKind::Number) {
        // Both values are rounded to their shown units before subtracting. For example, with 2
        // decimals, 12.347 and 12.30 give 1235 − 1230 = 5 units, shown as "+0.05" with the
        // regional separator.
        const long double unit = std::pow(10.0L, value.Decimals);
        const long long units =
            std::llround(value.Number * unit) - std::llround(base.Number * unit);
        return Signed(FormatFixed(units / unit, value.Decimals, Separator()), units > 0);
    }
    if (value.Kind == THerdCell::TKind::Limit)
        return Signed(FormatTenThousandths(value.Count - base.Count, Separator()),
                      value.Count > base.Count);
    return {};
}

const THerdRow* THerdTableModel::ReferenceRow() const {
    // An Id whose row is no longer present gives no row.
    if (!FReference)
        return nullptr;
    const int position = Position(*FReference);
    return position < 0 ? nullptr : &FRows[static_cast<std::size_t>(position)];
}

QVariant THerdTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return {};
        const bool reference = FReference == FRows[static_cast<std::size_t>(section)].Id;
        // Rows are numbered from 1, and the reference row shows "Ref." instead.
        if (role == Qt::DisplayRole)
            return reference ? QStringLiteral("Ref.") : QString::number(section + 1);
        if (role == Qt::ToolTipRole && reference)
            return QStringLiteral("Fila de referencia de la comparación");
        return {};
    }
    if (section < 0 || section >= ColumnCount)
        return {};
    if (const auto input = ColumnInput(section)) {
        const TInputLabel& label = InputLabels[*input];
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(label.ShortCaption);
        if (role == Qt::ToolTipRole) {
            // The tooltip drops the access mark and a trailing colon and adds the unit: "&Peso de
            // la vaca:" with "Kgs." becomes "Peso de la vaca (Kgs.)".
            QString caption = QString::fromUtf8(label.Caption).remove(u'&');
            if (caption.endsWith(u':'))
                caption.chop(1);
            return label.Unit.empty()
                       ? caption
                       : QStringLiteral("%1 (%2)").arg(caption, QString::fromUtf8(label.Unit));
        }
        return {};
    }
    // Any column in range that is neither an input nor the name is a result column, so
    // ColumnResult has a value here.
    const QString title = section == NameColumn ? FTitles[0] : FTitles[*ColumnResult(section)];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return title;
    return {};
}

Qt::ItemFlags THerdTableModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The name can always be edited, results never, and an input only where the state uses it or
    // it failed.
    if (index.column() == NameColumn)
        return flags | Qt::ItemIsEditable;
    const auto input = ColumnInput(index.column());
    if (!input)
        return flags;
    const THerdRow& row = FRows[static_cast<std::size_t>(index.row())];
    return Used(row, *input) || InputFails(row, *input) ? flags | Qt::ItemIsEditable : flags;
}

bool THerdTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Uneditable cells are refused here too, not only in the view.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const THerdRow& before = FRows[static_cast<std::size_t>(index.row())];
    THerdRow after = before;
    QString text;
    if (const auto input = ColumnInput(index.column())) {
        // The typed value goes through AcceptedInputValue, as the window would take it.
        const auto accepted =
            static_cast<double>(AcceptedInputValue(AnimalInputs[*input], value.toDouble()));
        // An unchanged value makes no command, unless the cell had failed, in which case it still
        // goes through.
        if (accepted == before.Values[*input] && !InputFails(before, *input))
            return false;
        SetRowInput(after, *input, accepted);
        text = QStringLiteral("Editar %1").arg(QString::fromUtf8(InputLabels[*input].ShortCaption));
    } else {
        std::string name = value.toString().toStdString();
        if (name == before.Name && !before.Texts.Find(THerdRowTexts::TKind::NameFailure, 0))
            return false;
        SetRowName(after, std::move(name));
        text = QStringLiteral("Editar %1").arg(FTitles[0]);
    }
    // The copy is calculated before the push, so both rows held by the command are calculated
    // ones.
    Calculate({&after, 1});
    // before is a reference into FRows; the command's by-value parameter copies it here, before
    // redo replaces that row.
    FUndo.push(new TEditCellCommand(*this, before, std::move(after), text));
    return true;
}

void THerdTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount || FRows.size() < 2)
        return;
    // Spanish, as the names are, whatever the program's locale; the "C" locale would order by
    // character codes alone.
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    // Numeric mode puts "Vaca 2" before "Vaca 10", and case is ignored.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> texts;
    std::vector<TSortKey> keys(FRows.size());
    // Text sort keys are stored in texts, and each row's key holds only their index.
    const auto text = [&](std::string_view value) {
        texts.push_back(collator.sortKey(QString::fromUtf8(value)));
        return TSortKey{TSortKey::ByText, 0, texts.size() - 1};
    };
    const auto input = ColumnInput(column);
    const auto cell = ColumnResult(column);
    std::string aviso;
    for (std::size_t i = 0; i < FRows.size(); ++i) {
        const THerdRow& row = FRows[i];
        if (input) {
            // Unused inputs that did not fail stay in the Nothing group.
            if (Used(row, *input) || InputFails(row, *input))
                keys[i] = {TSortKey::ByNumber, row.Values[*input]};
        } else if (cell) {
            const THerdCell value = HerdCell(row, *cell, aviso);
            if (value.Kind == THerdCell::TKind::Text)
                keys[i] = text(value.Text);
            else if (value.Kind == THerdCell::TKind::Number)
                keys[i] = {TSortKey::ByNumber, value.Number};
            else if (value.Kind == THerdCell::TKind::Limit)
                keys[i] = {TSortKey::ByNumber, static_cast<double>(value.Count)};
        } else if (!row.Name.empty()) {
            keys[i] = text(row.Name);
        }
    }
    const bool descending = order == Qt::DescendingOrder;
    std::vector<std::size_t> sorted(FRows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // The stable sort keeps the previous order among equal keys. Descending reverses only the
    // order inside each group.
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
        const TSortKey& x = keys[a];
        const TSortKey& y = keys[b];
        if (x.Group != y.Group)
            return x.Group < y.Group;
        if (x.Group == TSortKey::ByNumber)
            return descending ? y.Number < x.Number : x.Number < y.Number;
        if (x.Group == TSortKey::ByText)
            return descending ? texts[y.Text].compare(texts[x.Text]) < 0
                              : texts[x.Text].compare(texts[y.Text]) < 0;
        return false;
    });

    // Views must be told before the rows move, so that they can record their persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPlace(FRows.size());
    std::vector<THerdRow> rows;
    rows.reserve(FRows.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // newPlace maps each old row index to its new one.
        newPlace[sorted[i]] = static_cast<int>(i);
        rows.push_back(std::move(FRows[sorted[i]]));
    }
    FRows = std::move(rows);
    // Every Id's position changed, so the cache has to be rebuilt.
    FPositionsValid = false;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(newPlace[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void THerdTableModel::Reset(std::vector<THerdRow> rows, std::vector<std::string> otherTitles) {
    beginResetModel();
    FRows = std::move(rows);
    FOtherTitles = std::move(otherTitles);
    // Ids are renumbered from 0, so FNextId becomes the number of rows.
    FNextId = 0;
    for (THerdRow& row : FRows)
        row.Id = FNextId++;
    FPositionsValid = false;
    // The reference Id would point into the old rows, so it is dropped.
    FReference.reset();
    endResetModel();
    // The undo stack is cleared, because its commands hold rows of the old table.
    FUndo.clear();
}

int THerdTableModel::Position(std::uint32_t id) const {
    if (!FPositionsValid) {
        // The cache has one slot per Id ever given, with −1 for Ids not present.
        FPositions.assign(FNextId, -1);
        for (std::size_t i = 0; i < FRows.size(); ++i)
            FPositions[FRows[i].Id] = static_cast<int>(i);
        FPositionsValid = true;
    }
    return id < FPositions.size() ? FPositions[id] : -1;
}

void THerdTableModel::Calculate(std::span<THerdRow> rows) {
    CalculateHerdRows(rows);
}

// Each run of rows that stand together is one insertion, unless there are too many of them.
void THerdTableModel::InsertRows(std::vector<THerdPlacedRow> rows) {
    if (rows.empty())
        return;
    FPositionsValid = false;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    // Rows with consecutive positions form one run: positions 3, 4 and 7 give the runs [0, 2) and
    // [2, 3).
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (runs.empty() || rows[i].Position != rows[i - 1].Position + 1)
            runs.emplace_back(i, i + 1);
        else
            runs.back().second = i + 1;
    if (runs.size() > MostRuns) {
        beginResetModel();
        std::vector<THerdRow> merged;
        merged.reserve(FRows.size() + rows.size());
        auto old = FRows.begin();
        for (THerdPlacedRow& placed : rows) {
            // Old rows are copied until the merged list reaches the placed row's position, so each
            // Position is a final index: old rows A, B, C with X placed at 1 give A, X, B, C.
            while (old != FRows.end() && static_cast<int>(merged.size()) < placed.Position)
                merged.push_back(std::move(*old++));
            merged.push_back(std::move(placed.Row));
        }
        std::move(old, FRows.end(), std::back_inserter(merged));
        FRows = std::move(merged);
        endResetModel();
        return;
    }
    // Runs are inserted in order, and each Position already counts the runs before it. A Position
    // beyond the end is clamped to it.
    for (const auto& [first, last] : runs) {
        const int position = std::min(rows[first].Position, rowCount());
        beginInsertRows({}, position, position + static_cast<int>(last - first) - 1);
        std::vector<THerdRow> run;
        run.reserve(last - first);
        for (std::size_t i = first; i < last; ++i)
            run.push_back(std::move(rows[i].Row));
        FRows.insert(FRows.begin() + position, std::make_move_iterator(run.begin()),
                     std::make_move_iterator(run.end()));
        endInsertRows();
    }
}

std::vector<THerdPlacedRow> THerdTableModel::TakeRows(const std::vector<std::uint32_t>& ids) {
    std::vector<int> positions;
    for (const std::uint32_t id : ids)
        if (const int position = Position(id); position >= 0)
            positions.push_back(position);
    // Sorting and removing duplicates drops repeated Ids; Ids not found were already skipped.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::vector<THerdPlacedRow> taken;
    if (positions.empty())
        return taken;
    taken.reserve(positions.size());
    // The rows are moved out first, and each keeps its index from before the removal, which is the
    // Position that InsertRows puts it back at.
    for (const int position : positions)
        taken.push_back({position, std::move(FRows[static_cast<std::size_t>(position)])});
    FPositionsValid = false;
    std::vector<std::pair<int, int>> runs;
    for (const int position : positions)
        if (runs.empty() || position != runs.back().second + 1)
            runs.emplace_back(position, position);
        else
            runs.back().second = position;
    if (runs.size() > MostRuns) {
        beginResetModel();
        std::vector<THerdRow> kept;
        kept.reserve(FRows.size() - positions.size());
        auto next = positions.begin();
        for (std::size_t i = 0; i < FRows.size(); ++i)
            if (next != positions.end() && *next == static_cast<int>(i))
                ++next;
            else
                kept.push_back(std::move(FRows[i]));
        FRows = std::move(kept);
        endResetModel();
        return taken;
    }
    // Runs are removed from last to first, so the start of each earlier run does not shift.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        FRows.erase(FRows.begin() + run->first, FRows.begin() + run->second + 1);
        endRemoveRows();
    }
    return taken;
}

void THerdTableModel::ReplaceRow(THerdRow row) {
    const int position = Position(row.Id);
    // A row whose Id is no longer present is ignored.
    if (position < 0)
        return;
    const bool reference = FReference == row.Id;
    FRows[static_cast<std::size_t>(position)] = std::move(row);
    // Every row's difference is measured against the reference row, so changing that row redraws
    // all of them.
    if (reference)
        RowsChanged(0, rowCount() - 1);
    else
        RowsChanged(position, position);
}

void THerdTableModel::SetReference(std::optional<std::uint32_t> id) {
    FReference = id;
    if (FRows.empty())
        return;
    RowsChanged(0, rowCount() - 1);
    // The "Ref." mark in the vertical header moves as well.
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void THerdTableModel::SetShowDifferences(bool show) {
    FShowDifferences = show;
    if (!FRows.empty())
        RowsChanged(0, rowCount() - 1);
}

void THerdTableModel::RowsChanged(int first, int last) {
    // Every column of the rows is changed, since results and differences can change along with one
    // cell.
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}
