/*
 * Checks TTableModel, an in-memory table that moves through the Inactive, Browse, Edit and Insert
 * states, both through its own navigation and editing calls and through the Qt model interface a
 * view uses. The fixture adds six typed fields and then installs a message handler, so every
 * warning from the attached QAbstractItemModelTester is collected and fails the test in TearDown.
 * Helpers write text into the current row and render all rows as a short string such as "1,[2],3".
 * Parameterised suites cover each state transition, each refused text and each call on a closed
 * table. Plain tests cover bookmarks, cell texts, header indicators and the signals a view
 * receives.
 */
#include "ui/widgets/TTableModel.h"

#include "database_error_text.h"
#include "platform/regional.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Every model warning of the tester that watches the table fails the test that caused it.
QStringList ModelWarnings;

// Debug and info messages are dropped, so only warnings and worse, which the tester emits in
// Warning mode, reach TearDown.
void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ModelWarnings.push_back(message);
}

// These are the column indices in the order the fixture adds its fields, so a field added later
// lands in column 6.
constexpr int Codigo = 0, Nombre = 1, Unidad = 2, Min = 3, Max = 4, Enviar = 5;

// A table with the fields of the restrictions table, without any view, watched by Qt's model
// tester; rows carry codes 1, 2, 3, ...
class TableModelTest : public testing::Test {
public:
    // Fields must exist before Open. Nombre is read-only only as a column, and the lengths 30 and
    // 10 cut longer texts, as the AppendRecord and setData tests show.
    TableModelTest() {
        Table.AddField("Codigo", TFieldKind::Integer);
        Table.SetReadOnly(Table.AddField("Nombre", TFieldKind::Text, 30));
        Table.AddField("Unidad", TFieldKind::Text, 10);
        for (const char* name : {"Min", "Max"})
            Table.AddField(name, TFieldKind::Currency).DisplayFormat = "0.0000";
        TTableField& enviar = Table.AddField("Enviar", TFieldKind::Boolean);
        enviar.TrueText = "Sí";
        enviar.FalseText = "No";
        // The previous handler is kept so the destructor can put it back. ModelWarnings is one
        // global, so only one fixture may hold the handler at a time.
        FPreviousHandler = qInstallMessageHandler(CollectWarning);
    }
    ~TableModelTest() override {
        qInstallMessageHandler(FPreviousHandler);
        // Resets the regional setting that tests such as CellsShowTheirFieldsTexts switch to a
        // decimal comma; it outlives the table otherwise.
        SetRegional({'.', ","});
    }
    // Runs after every test body, so a model check that fails during the test fails that test.
    // Clearing keeps its warnings out of the next test.
    void TearDown() override {
        EXPECT_TRUE(ModelWarnings.isEmpty()) << ModelWarnings.join(u'\n').toStdString();
        ModelWarnings.clear();
    }

    // Codigo runs from 1 to count and every other value is the same. Appended records leave the
    // first row current and the state Browse.
    void OpenWithRows(int count) {
        Table.Open();
        for (int32_t code = 1; code <= count; ++code)
            Table.AppendRecord({code, std::string("Nombre"), std::string("%"), 0.5, 1.5, true});
    }
    // The text is parsed by the field's kind. On a browsed row this enters Edit; a refused text
    // raises an error, which RefusedTextTest catches with ErrorOf.
    void Set(int column, const char* text) {
        Table.SetText(Table.index(Table.CurrentRow(), column), text);
    }
    // Reads from the current row; on a closed table this fails as not active, which
    // ClosedTableTest relies on.
    const TFieldValue& Value(int column) const { return Table.Value(Table.Field(column)); }
    // Goes through data(), so DisplayFormat, TrueText and FalseText shape the result.
    QString Text(int row, int column) const { return Table.index(row, column).data().toString(); }
    // The vertical header shows the row indicator, not a row number.
    QString Indicator(int row) const { return Table.headerData(row, Qt::Vertical).toString(); }

    // The codes of all rows, a row without one as "-", the current row in brackets: "1,[2],3".
    std::string Rows() const {
        std::string rows;
        for (int row = 0; row < Table.rowCount(); ++row) {
            const std::string code =
                Text(row, Codigo).isEmpty() ? std::string("-") : Text(row, Codigo).toStdString();
            // Example: three rows with index 1 current give "1", then ",[2]", then ",3", making
            // "1,[2],3". A closed table gives "".
            rows += (row ? "," : "") + (row == Table.CurrentRow() ? "[" + code + "]" : code);
        }
        return rows;
    }

    // Declared before Tester, so it is built first and destroyed after the tester that points at
    // it.
    TTableModel Table;
    // Warning mode turns each failed model check into a qWarning, which CollectWarning records
    // instead of aborting.
    QAbstractItemModelTester Tester{&Table,
                                    QAbstractItemModelTester::FailureReportingMode::Warning};

private:
    QtMessageHandler FPreviousHandler = nullptr;
};

using TAction = std::function<void(TableModelTest&)>;

// Reach and Operation run in this order after the common setup. State and Rows are the expected
// end, with Rows in the format Rows() produces.
struct TTransitionCase {
    const char* Name;
    TAction Reach; // brings an open table of three rows, row 2 current, into the starting state
    TAction Operation;
    TTableState State;
    const char* Rows;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const TTransitionCase& c, std::ostream* os) {
    *os << c.Name;
}

class TransitionTest : public TableModelTest,
                       public testing::WithParamInterface<TTransitionCase> {};

// Every case starts from three stored rows in Browse with index 1, code 2, current.
TEST_P(TransitionTest, EndsInStateWithRows) {
    OpenWithRows(3);
    Table.MoveTo(1);
    GetParam().Reach(*this);
    GetParam().Operation(*this);
    EXPECT_EQ(Table.State(), GetParam().State);
    EXPECT_EQ(Rows(), GetParam().Rows);
}

// Reach actions are named by the state they leave behind; Closed discards the rows.
const TAction Closed = [](TableModelTest& t) { t.Table.Close(); };
const TAction Browsing = [](TableModelTest&) {};
const TAction Editing = [](TableModelTest& t) { t.Table.Edit(); };
// Only SetText is called here, so the row must enter Edit on its own and become modified.
const TAction EditedTo9 = [](TableModelTest& t) { t.Set(Codigo, "9"); };
const TAction Inserting = [](TableModelTest& t) { t.Table.Insert(); };
// The new row opens above the current row and is then marked modified by setting its code.
const TAction InsertedAs7 = [](TableModelTest& t) {
    t.Table.Insert();
    t.Set(Codigo, "7");
};

// Each operation is a single call of the model.
const TAction Open = [](TableModelTest& t) { t.Table.Open(); };
const TAction Close = [](TableModelTest& t) { t.Table.Close(); };
const TAction Append = [](TableModelTest& t) { t.Table.Append(); };
const TAction Insert = [](TableModelTest& t) { t.Table.Insert(); };
const TAction Edit = [](TableModelTest& t) { t.Table.Edit(); };
const TAction Post = [](TableModelTest& t) { t.Table.Post(); };
const TAction Cancel = [](TableModelTest& t) { t.Table.Cancel(); };
const TAction Delete = [](TableModelTest& t) { t.Table.Delete(); };

const TAction First = [](TableModelTest& t) { t.Table.First(); };
const TAction Next = [](TableModelTest& t) { t.Table.Next(); };
const TAction ToFirst = [](TableModelTest& t) { t.Table.MoveTo(0); };
const TAction ToThird = [](TableModelTest& t) { t.Table.MoveTo(2); };
// First already stores a pending edit, as EditedFirst shows. Returning to the starting row before
// GotoBookmark makes the jump start from that row.
const TAction ToFirstBookmark = [](TableModelTest& t) {
    const int current = t.Table.CurrentRow();
    t.Table.First();
    const TBookmark first = t.Table.Bookmark();
    t.Table.MoveTo(current);
    EXPECT_TRUE(t.Table.GotoBookmark(first));
};
// Same call as Append, named for its role as a starting state.
const TAction Appending = [](TableModelTest& t) { t.Table.Append(); };
const TAction AppendedAs7 = [](TableModelTest& t) {
    t.Table.Append();
    t.Set(Codigo, "7");
};

// Insert puts the new row before the current one ("1,[-],2,3"), while Append always adds it at the
// end. A pending edit is stored before a new row opens (EditAppendPostsFirst). Post keeps even an
// empty inserted row, while moving away drops it. Cancel and Delete of a new row return to the row
// that held its place. The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionTest,
    testing::Values(
        TTransitionCase{"ClosedOpen", Closed, Open, TTableState::Browse, ""},
        TTransitionCase{"ClosedClose", Closed, Close, TTableState::Inactive, ""},
        TTransitionCase{"BrowseOpenKeepsRows", Browsing, Open, TTableState::Browse, "1,[2],3"},
        TTransitionCase{"BrowseClose", Browsing, Close, TTableState::Inactive, ""},
        TTransitionCase{"BrowseEdit", Browsing, Edit, TTableState::Edit, "1,[2],3"},
        TTransitionCase{"BrowseAppend", Browsing, Append, TTableState::Insert, "1,2,3,[-]"},
        TTransitionCase{"BrowseInsert", Browsing, Insert, TTableState::Insert, "1,[-],2,3"},
        TTransitionCase{"BrowsePost", Browsing, Post, TTableState::Browse, "1,[2],3"},
        TTransitionCase{"BrowseCancel", Browsing, Cancel, TTableState::Browse, "1,[2],3"},
        TTransitionCase{"EditEdit", EditedTo9, Edit, TTableState::Edit, "1,[9],3"},
        TTransitionCase{"EditPost", EditedTo9, Post, TTableState::Browse, "1,[9],3"},
        TTransitionCase{"EditCancel", EditedTo9, Cancel, TTableState::Browse, "1,[2],3"},
        TTransitionCase{"EditCloseDiscards", EditedTo9, Close, TTableState::Inactive, ""},
        TTransitionCase{"EditAppendPostsFirst", EditedTo9, Append, TTableState::Insert,
                        "1,9,3,[-]"},
        TTransitionCase{"UnchangedEditAppend", Editing, Append, TTableState::Insert, "1,2,3,[-]"},
        TTransitionCase{"InsertEdit", InsertedAs7, Edit, TTableState::Insert, "1,[7],2,3"},
        TTransitionCase{"InsertPost", InsertedAs7, Post, TTableState::Browse, "1,[7],2,3"},
        TTransitionCase{"UnchangedInsertPostStoresEmptyRow", Inserting, Post, TTableState::Browse,
                        "1,[-],2,3"},
        TTransitionCase{"InsertCancel", InsertedAs7, Cancel, TTableState::Browse, "1,[2],3"},
        TTransitionCase{"InsertDeleteDiscards", InsertedAs7, Delete, TTableState::Browse,
                        "1,[2],3"},
        TTransitionCase{"InsertCloseDiscards", InsertedAs7, Close, TTableState::Inactive, ""},
        TTransitionCase{"InsertInsertPostsFirst", InsertedAs7, Insert, TTableState::Insert,
                        "1,[-],7,2,3"},
        TTransitionCase{"UnchangedInsertInsert", Inserting, Insert, TTableState::Insert,
                        "1,[-],2,3"},
        // Moving stores a modified row and cancels an unmodified one.
        TTransitionCase{"EditedFirst", EditedTo9, First, TTableState::Browse, "[1],9,3"},
        TTransitionCase{"EditedNext", EditedTo9, Next, TTableState::Browse, "1,9,[3]"},
        TTransitionCase{"EditedToFirst", EditedTo9, ToFirst, TTableState::Browse, "[1],9,3"},
        TTransitionCase{"UnchangedEditNext", Editing, Next, TTableState::Browse, "1,2,[3]"},
        TTransitionCase{"AppendedFirst", AppendedAs7, First, TTableState::Browse, "[1],2,3,7"},
        TTransitionCase{"AppendedToThird", AppendedAs7, ToThird, TTableState::Browse, "1,2,[3],7"},
        // The empty new row vanishes; the user lands on the row next to it.
        TTransitionCase{"EmptyAppendedToThird", Appending, ToThird, TTableState::Browse, "1,2,[3]"},
        TTransitionCase{"EmptyAppendedFirst", Appending, First, TTableState::Browse, "[1],2,3"},
        TTransitionCase{"EmptyAppendedNext", Appending, Next, TTableState::Browse, "1,2,[3]"},
        TTransitionCase{"EmptyInsertedNext", Inserting, Next, TTableState::Browse, "1,[2],3"},
        TTransitionCase{"EmptyInsertedToFirst", Inserting, ToFirst, TTableState::Browse, "[1],2,3"},
        TTransitionCase{"EmptyInsertedToRowBelow", Inserting, ToThird, TTableState::Browse,
                        "1,[2],3"},
        TTransitionCase{"InsertedToRowBelow", InsertedAs7, ToThird, TTableState::Browse,
                        "1,7,[2],3"},
        TTransitionCase{"EditedToBookmark", EditedTo9, ToFirstBookmark, TTableState::Browse,
                        "[1],9,3"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A MoveTo to the current row is not a move, so the pending edit survives in Edit; a move to
// another row would store it.
TEST_F(TableModelTest, StayingOnTheRowKeepsTheEdit) {
    OpenWithRows(3);
    Table.MoveTo(1);
    Set(Unidad, "kg");
    Table.MoveTo(1);
    EXPECT_EQ(Table.State(), TTableState::Edit);
    EXPECT_TRUE(Table.Modified());
}

// Cancel of an appended row returns to index 1, where Append started, not to the last row.
TEST_F(TableModelTest, CancelOfAppendReturnsToPreviousRow) {
    OpenWithRows(3);
    Table.MoveTo(1);
    Table.Append();
    Table.Cancel();
    EXPECT_EQ(Rows(), "1,[2],3");
}

// With no rows, Edit has nothing to edit and stays in Browse. Next then drops the unmodified new
// row, leaving no current row (-1) and Eof true.
TEST_F(TableModelTest, NewRowOnEmptyTable) {
    Table.Open();
    Table.Edit();
    EXPECT_EQ(Table.State(), TTableState::Browse);
    Table.Insert();
    EXPECT_EQ(Rows(), "[-]");
    Table.Next();
    EXPECT_EQ(Table.rowCount(), 0);
    EXPECT_EQ(Table.CurrentRow(), -1);
    EXPECT_TRUE(Table.Eof());
}

// Eof becomes true only when Next is called on the last row, and CurrentRow stays 2, so each row
// is read exactly once.
TEST_F(TableModelTest, WalkVisitsEveryRowInOrder) {
    OpenWithRows(3);
    std::string codes;
    for (Table.First(); !Table.Eof(); Table.Next())
        codes += std::to_string(std::get<int32_t>(Value(Codigo)));
    EXPECT_EQ(codes, "123");
    EXPECT_EQ(Table.CurrentRow(), 2);

    // Close discards the rows. After reopening, First sets Eof and Value yields the null
    // TFieldValue.
    Table.Close();
    Table.Open();
    Table.First();
    EXPECT_TRUE(Table.Eof());
    EXPECT_EQ(Value(Codigo), TFieldValue{});
}

// Values are given in column order, and missing trailing fields become null, as the one-value
// record shows. The 35-character name is cut to Nombre's 30.
TEST_F(TableModelTest, AppendRecordStoresCompleteRowWithNullsAndKeepsTheFirstCurrent) {
    QSignalSpy states(&Table, &TTableModel::stateChanged);
    Table.Open();
    Table.AppendRecord({int32_t{3}, std::string("Fibra detergente neutra (FDN) total"),
                        std::string("% de la MS y más"), 0.0025, TFieldValue{}, true});
    Table.AppendRecord({int32_t{4}});
    // Opened, and no edit state on the way.
    EXPECT_EQ(states.count(), 1);
    // The state stays Browse because AppendRecord stores rows without passing through Insert.
    EXPECT_EQ(Table.State(), TTableState::Browse);
    EXPECT_EQ(Table.Cell(0, Table.Field(Nombre)),
              TFieldValue(std::string("Fibra detergente neutra (FDN) ")));
    EXPECT_EQ(Table.Cell(0, Table.Field(Unidad)), TFieldValue(std::string("% de la MS")));
    EXPECT_EQ(Table.Cell(0, Table.Field(Max)), TFieldValue{});
    EXPECT_EQ(Table.Cell(1, Table.Field(Enviar)), TFieldValue{});
    // The first appended record becomes current and stays current through later appends.
    EXPECT_EQ(Rows(), "[3],4");
}

// With a decimal comma, Min's "0.0000" format shows 0.0025 as "0,0025", a null Max shows empty,
// and false shows FalseText. EditRole returns the same text, so an editor opens on what is
// displayed.
TEST_F(TableModelTest, CellsShowTheirFieldsTexts) {
    SetRegional({',', ""});
    OpenWithRows(1);
    Table.AppendRecord(
        {int32_t{104}, std::string("Calcio"), std::string("%"), 0.0025, TFieldValue{}, false});
    const char* const shown[] = {"104", "Calcio", "%", "0,0025", "", "No"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(Text(1, column), QString::fromUtf8(shown[column])) << column;
        EXPECT_EQ(Table.index(1, column).data(Qt::EditRole), Text(1, column)) << column;
    }
    EXPECT_EQ(Text(0, Enviar), QStringLiteral("Sí"));
    // Only the horizontal bits are compared, so vertical alignment is left free. Numbers align
    // right, texts left and booleans centred.
    const auto horizontal = [&](int column) {
        return Table.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(Codigo), Qt::AlignRight);
    EXPECT_EQ(horizontal(Unidad), Qt::AlignLeft);
    EXPECT_EQ(horizontal(Min), Qt::AlignRight);
    EXPECT_EQ(horizontal(Enviar), Qt::AlignHCenter);
}

// A field added before Open takes column 6 and is titled by its DisplayLabel; a field without one
// is titled by its name.
TEST_F(TableModelTest, TitlesAreTheDisplayLabelsAndReadOnlyColumnsTakeNoEditor) {
    Table.AddField("Extra", TFieldKind::Text, 1).DisplayLabel = "Más";
    EXPECT_EQ(Table.headerData(Min, Qt::Horizontal).toString(), QStringLiteral("Min"));
    EXPECT_EQ(Table.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Más"));
    OpenWithRows(1);
    // Read-only only removes ItemIsEditable, so a view opens no editor, yet setData still writes
    // the field.
    EXPECT_FALSE(Table.flags(Table.index(0, Nombre)) & Qt::ItemIsEditable);
    EXPECT_TRUE(Table.flags(Table.index(0, Unidad)) & Qt::ItemIsEditable);
    // The field itself stays writable.
    EXPECT_TRUE(Table.setData(Table.index(0, Nombre), QStringLiteral("Otro")));
    EXPECT_EQ(Text(0, Nombre), QStringLiteral("Otro"));
}

// setData first moves to its row, here from index 0 to 2, then edits it and cuts "g/kg MS y más"
// to Unidad's 10 characters. dataChanged fires once, for that cell.
TEST_F(TableModelTest, SetDataPutsTheRowIntoEditingAndRefusesABadText) {
    OpenWithRows(3);
    QSignalSpy changed(&Table, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(Table.setData(Table.index(2, Unidad), QStringLiteral("g/kg MS y más")));
    EXPECT_EQ(Rows(), "1,2,[3]");
    EXPECT_EQ(Table.State(), TTableState::Edit);
    EXPECT_EQ(Text(2, Unidad), QStringLiteral("g/kg MS y "));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex(), Table.index(2, Unidad));

    // A refused text, or any role other than EditRole such as DisplayRole, returns false. It emits
    // no dataChanged and leaves the value unchanged.
    EXPECT_FALSE(Table.setData(Table.index(2, Min), QStringLiteral("abc")));
    EXPECT_FALSE(Table.setData(Table.index(2, Enviar), QStringLiteral("x")));
    EXPECT_FALSE(Table.setData(Table.index(2, Min), 1.0, Qt::DisplayRole));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Value(Min), TFieldValue(0.5));
    EXPECT_EQ(Value(Enviar), TFieldValue(true));

    // Another row: the edited one is stored first.
    EXPECT_TRUE(Table.setData(Table.index(0, Min), QString()));
    // The empty text made Min null in row 0, and moving there stored row 2's edit.
    EXPECT_EQ(Rows(), "[1],2,3");
    EXPECT_EQ(Value(Min), TFieldValue{});
    EXPECT_EQ(Text(2, Unidad), QStringLiteral("g/kg MS y "));
}

// A column and a text that SetText must refuse, with the exact message expected.
struct TRefusalCase {
    int Column;
    const char* Text;
    const char* Message;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) {
    *os << c.Column << " '" << c.Text << "'";
}

class RefusedTextTest : public TableModelTest, public testing::WithParamInterface<TRefusalCase> {};

// The field keeps its value and a row that was browsed is not put into editing.
TEST_P(RefusedTextTest, ChangesNothing) {
    // Min and Enviar are checked as OpenWithRows stored them, so a refused Codigo must not touch
    // the other fields either.
    OpenWithRows(1);
    EXPECT_EQ(ErrorOf([&] { Set(GetParam().Column, GetParam().Text); }), GetParam().Message);
    EXPECT_EQ(Table.State(), TTableState::Browse);
    EXPECT_EQ(Text(0, Min), QStringLiteral("0.5000"));
    EXPECT_EQ(Text(0, Enviar), QStringLiteral("Sí"));
}

// A floating point field refuses letters, a boolean field refuses "x", and an integer field
// refuses a fraction. Each message names both the text and the field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTextTest,
    testing::Values(
        TRefusalCase{Min, "abc", "'abc' is not a valid floating point value for field 'Min'"},
        TRefusalCase{Enviar, "x", "'x' is not a valid boolean value for field 'Enviar'"},
        TRefusalCase{Codigo, "1.5", "'1.5' is not a valid integer value for field 'Codigo'"}));

// Delete refuses any row already stored, in Browse and in Edit alike, and leaves the rows and the
// state as they were. Only a new row is discarded, as InsertDeleteDiscards shows.
TEST_F(TableModelTest, AStoredRowIsNeverDeleted) {
    OpenWithRows(3);
    Table.MoveTo(1);
    EXPECT_EQ(ErrorOf([&] { Table.Delete(); }), "Cannot delete records from this table");
    EXPECT_EQ(Rows(), "1,[2],3");
    Set(Unidad, "kg");
    EXPECT_EQ(ErrorOf([&] { Table.Delete(); }), "Cannot delete records from this table");
    EXPECT_EQ(Table.State(), TTableState::Edit);
}

// Each pair holds a label for the test name and a call that must fail on a closed table.
class ClosedTableTest : public TableModelTest,
                        public testing::WithParamInterface<std::pair<const char*, TAction>> {};

// The rows added before Close must not come back, and the failing call must not reopen the table.
TEST_P(ClosedTableTest, FailsAsNotActive) {
    OpenWithRows(3);
    Table.Close();
    EXPECT_EQ(ErrorOf([&] { GetParam().second(*this); }), "Dataset is not active");
    EXPECT_FALSE(Table.Active());
    EXPECT_EQ(Table.rowCount(), 0);
}

// GotoBookmark(1) needs no real bookmark, because the table must fail as not active rather than as
// not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedTableTest,
    testing::Values(
        std::pair{"First", First}, std::pair{"Next", Next}, std::pair{"MoveTo", ToThird},
        std::pair{"Append", Append}, std::pair{"Insert", Insert}, std::pair{"Edit", Edit},
        std::pair{"Post", Post}, std::pair{"Cancel", Cancel}, std::pair{"Delete", Delete},
        std::pair{"AppendRecord",
                  TAction([](TableModelTest& t) { t.Table.AppendRecord({int32_t{1}}); })},
        std::pair{"GotoBookmark", TAction([](TableModelTest& t) { t.Table.GotoBookmark(1); })},
        std::pair{"Value", TAction([](TableModelTest& t) { t.Value(Min); })},
        std::pair{"SetText",
                  TAction([](TableModelTest& t) { t.Table.SetText(t.Table.index(0, Min), "1"); })}),
    [](const auto& info) { return std::string(info.param.first); });

// A table that was never opened is Inactive, at Eof, and has bookmark 0. Close emits a single
// modelReset, so views drop every row at once.
TEST_F(TableModelTest, ClosedTableHasNoRows) {
    EXPECT_EQ(Table.State(), TTableState::Inactive);
    EXPECT_TRUE(Table.Eof());
    EXPECT_EQ(Table.Bookmark(), 0u);
    OpenWithRows(3);
    QSignalSpy reset(&Table, &QAbstractItemModel::modelReset);
    Table.Close();
    EXPECT_EQ(reset.count(), 1);
    Table.Open();
    EXPECT_EQ(Table.rowCount(), 0);
}

// A bookmark follows its row, not its index: after a row is inserted above, the same bookmark
// finds code 2 at index 2.
TEST_F(TableModelTest, BookmarkFollowsItsRow) {
    OpenWithRows(3);
    Table.MoveTo(1);
    const TBookmark second = Table.Bookmark();
    Table.First();
    Table.Insert();
    Set(Codigo, "7");
    Table.Post();
    // Index 3 is the last of the four rows now, so the jump really moves.
    Table.MoveTo(3);
    EXPECT_TRUE(Table.GotoBookmark(second));
    EXPECT_EQ(Rows(), "7,1,[2],3");
}

// Taken before the new row is stored, the bookmark still finds the row after First stores it,
// because Codigo made it modified.
TEST_F(TableModelTest, BookmarkOfANewRowFindsItOnceStored) {
    OpenWithRows(3);
    Table.Append();
    Set(Codigo, "7");
    const TBookmark stored = Table.Bookmark();
    Table.First();
    EXPECT_TRUE(Table.GotoBookmark(stored));
    EXPECT_EQ(Rows(), "1,2,3,[7]");
}

// First drops the unmodified appended row, so its bookmark finds nothing and the current row
// stays. Bookmarks also die with Close, even when the reopened rows carry the same codes.
TEST_F(TableModelTest, BookmarkOfADiscardedRowFindsNothing) {
    OpenWithRows(3);
    Table.Append();
    const TBookmark empty = Table.Bookmark();
    Table.First();
    EXPECT_FALSE(Table.GotoBookmark(empty));
    EXPECT_EQ(Rows(), "[1],2,3");
    const TBookmark first = Table.Bookmark();
    Table.Close();
    OpenWithRows(3);
    EXPECT_FALSE(Table.GotoBookmark(first));
    // Index 3 lies past the last row of 0..2.
    EXPECT_EQ(ErrorOf([&] { Table.MoveTo(3); }), "Record not found");
}

// The indicator of the vertical header, and what a view hears when it changes.
TEST_F(TableModelTest, IndicatorMarksTheCurrentRowAndItsState) {
    // Each MoveTo changes the indicator of two rows, which accounts for the two headerDataChanged
    // signals. Edit shows "I" on the current row. Insert raises stateChanged twice (count going
    // from 1 to 3) and shows "*" on the new row at index 1. Cancel restores "▶" with one more
    // stateChanged and a vertical header change for row 1.
    OpenWithRows(3);
    QSignalSpy header(&Table, &QAbstractItemModel::headerDataChanged);
    QSignalSpy states(&Table, &TTableModel::stateChanged);
    EXPECT_EQ(Indicator(0), QStringLiteral("▶"));
    EXPECT_EQ(Indicator(1), QString());
    Table.MoveTo(1);
    EXPECT_EQ(Indicator(0), QString());
    EXPECT_EQ(Indicator(1), QStringLiteral("▶"));
    EXPECT_EQ(header.count(), 2);
    Table.Edit();
    EXPECT_EQ(Indicator(1), QStringLiteral("I"));
    EXPECT_EQ(states.count(), 1);
    Table.Insert();
    EXPECT_EQ(Indicator(1), QStringLiteral("*"));
    EXPECT_EQ(Indicator(2), QString());
    EXPECT_EQ(states.count(), 3);
    Table.Cancel();
    EXPECT_EQ(Indicator(1), QStringLiteral("▶"));
    EXPECT_EQ(states.count(), 4);
    const QList<QVariant> last = header.back();
    EXPECT_EQ(last.at(0).value<Qt::Orientation>(), Qt::Vertical);
    EXPECT_EQ(last.at(1).toInt(), 1);
}

// Insert at index 1 announces one row inserted at 1. Next drops that row unmodified, announced as
// one row removed at 1. The edit then falls on code 2, back at index 1.
TEST_F(TableModelTest, NewRowsAreInsertedAndRemovedRows) {
    OpenWithRows(3);
    QSignalSpy inserted(&Table, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&Table, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&Table, &QAbstractItemModel::dataChanged);
    Table.MoveTo(1);
    Table.Insert();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.front().at(1).toInt(), 1);
    Table.Next();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.front().at(1).toInt(), 1);
    Set(Unidad, "kg");
    Table.Cancel();
    // The cell and then the whole row restored.
    ASSERT_EQ(changed.count(), 2);
    // The second dataChanged spans the restored row from column 0 to Enviar.
    EXPECT_EQ(changed.back().at(0).toModelIndex(), Table.index(1, 0));
    EXPECT_EQ(changed.back().at(1).toModelIndex(), Table.index(1, Enviar));
    EXPECT_EQ(Text(1, Unidad), QStringLiteral("%"));
}

} // namespace
