/*
 * Tests the herd table model by feeding it herd tables read from text and checking what it returns
 * for each cell and role. Each test loads rows through the herd reader and row reader into the
 * model. It then edits cells through setData, whose commands land on the fixture's undo stack,
 * moves rows with the remove and insert commands, sorts, and compares rows against a reference
 * row. The fixture switches the regional decimal mark to the comma for each test, so every
 * expected number is written with a comma. Qt's model tester watches every change the model
 * signals. Columns are found through the model's static InputColumn and ResultColumn, never by
 * fixed positions.
 */
#include "ui/herdwindow/THerdTableModel.h"

#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "model/AnimalInputs.h"
#include "platform/number_text.h"
#include "platform/regional.h"
#include "ui/herdwindow/TInsertRowsCommand.h"
#include "ui/herdwindow/TRemoveRowsCommand.h"
#include "ui/document/InputLabels.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using TModel = THerdTableModel;

int Column(TInput input) {
    return TModel::InputColumn(input);
}

// The model of a herd read from a table, checked by Qt's tester after every change.
class THerdTableModelTest : public testing::Test {
protected:
    // Expected texts such as "30,00" depend on this comma; TearDown sets the point and "," back so
    // other suites do not inherit it.
    void SetUp() override { SetRegional({',', ""}); }
    void TearDown() override { SetRegional({'.', ","}); }

    // The text has ";" between cells and "," in decimals, matching the regional comma; Reset
    // replaces every row of the model with what was read, together with the row reader's other
    // titles.
    void Load(const std::string& table) {
        std::istringstream in(table);
        THerdReader reader(in, "t.csv", ',');
        THerdRowReader rows(reader, ',', true);
        FModel.Reset(ReadHerdRows(rows), rows.OtherTitles());
    }
    QVariant Data(int row, int column, int role = Qt::DisplayRole) const {
        return FModel.data(FModel.index(row, column), role);
    }
    QString Text(int row, int column, int role = Qt::DisplayRole) const {
        return Data(row, column, role).toString();
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < FModel.rowCount(); ++row)
            names << Text(row, TModel::NameColumn);
        return names;
    }
    // Returns setData's answer, which is false when the value leaves the cell as it was, and then
    // nothing reaches the undo stack.
    bool Edit(int row, int column, const QVariant& value) {
        return FModel.setData(FModel.index(row, column), value);
    }

    // Members are built in declaration order, so the undo stack and FNamed exist before the model
    // that takes them, and the model exists before the tester that watches it.
    QUndoStack FUndo;
    TVeskDairy FNamed;
    TModel FModel{HerdTitles(FNamed), FUndo};
    // Fatal mode aborts the test at the first inconsistency the tester finds in the model's
    // signals or answers.
    QAbstractItemModelTester FTester{&FModel,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal};
};

const std::string Herd = "Nombre;Tipo;Peso;DIM;Grasa;Leche;Consumo;ADG\n"
                         "Alta;0;650;60;3,456;30;19,5;\n"
                         "Seca;1;700;;;;30;\n"
                         "Vaquilla;2;350;;;;8;0,8\n"
                         "Mala;0;6OO;;;;;\n";

TEST_F(THerdTableModelTest, ColumnsAreTheNameTheInputsAndTheResults) {
    const std::array<std::string, HerdCellCount> titles = HerdTitles(FNamed);
    // One name column, then every input, then the results from HerdFirstResult up to
    // HerdCellCount.
    ASSERT_EQ(FModel.columnCount(),
              static_cast<int>(1 + AnimalInputCount + HerdCellCount - HerdFirstResult));
    EXPECT_EQ(FModel.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    for (std::size_t i = 0; i < AnimalInputCount; ++i)
        EXPECT_EQ(FModel.headerData(TModel::InputColumn(i), Qt::Horizontal).toString(),
                  QString::fromUtf8(InputLabels[i].ShortCaption.data(),
                                    static_cast<int>(InputLabels[i].ShortCaption.size())));
    for (std::size_t cell = HerdFirstResult; cell < HerdCellCount; ++cell)
        EXPECT_EQ(FModel.headerData(TModel::ResultColumn(cell), Qt::Horizontal).toString(),
                  QString::fromStdString(titles[cell]));
    EXPECT_EQ(FModel.headerData(TModel::ResultColumn(HerdFirstNASEM) - 1, Qt::Horizontal),
              QString::fromStdString(titles[HerdAvisoColumn - 1]))
        << "the NASEM requirements stand before the warnings";
    EXPECT_EQ(FModel.headerData(Column(inPeso), Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Peso de la vaca (Kgs.)"));
    EXPECT_EQ(FModel.headerData(TModel::ResultColumn(HerdFirstResult), Qt::Horizontal).toString(),
              QStringLiteral("Consumo estimado"));
}

// Inputs show as the window shows them; unused ones empty, greyed and fixed; a value that the
// window's rules change shows as read, in italics, and says what the calculation used; a cell that
// failed to read shows its text, marked, and the row its error alone.
TEST_F(THerdTableModelTest, CellsShowTheRowAsTheWindowHasIt) {
    Load(Herd);
    ASSERT_EQ(FModel.rowCount(), 4);
    EXPECT_EQ(Text(0, Column(inTipo)), QStringLiteral("Vaca en producción"));
    EXPECT_EQ(Text(2, Column(inTipo)), QStringLiteral("Vaquilla/Vaquillona"));
    EXPECT_EQ(Text(0, Column(inLactacion)), QStringLiteral("Segunda lactación"));
    // The plain value 30 shows with two decimals and the regional comma.
    EXPECT_EQ(Text(0, Column(inLeche)), QStringLiteral("30,00"));
    EXPECT_EQ(Text(0, Column(inPeso)), QStringLiteral("650"));

    // DIM 60 shows as read in an upright font and has no tooltip, while the fat value 3,456 keeps
    // all its digits and its tooltip gives the 3,46 the calculation used.
    EXPECT_EQ(Text(0, Column(inDIM)), QStringLiteral("60"));
    EXPECT_FALSE(Data(0, Column(inDIM), Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(Text(0, Column(inDIM), Qt::ToolTipRole), QString());
    EXPECT_EQ(Text(0, Column(inGrasa)), QStringLiteral("3,456"));
    EXPECT_EQ(Text(0, Column(inGrasa), Qt::ToolTipRole),
              QStringLiteral("Valor usado en el cálculo: 3,46"));
    EXPECT_FALSE(Data(0, Column(inPeso), Qt::FontRole).isValid());

    // A heifer (Tipo 2) does not use milk, days in milk or lactation: each shows empty on a
    // background and cannot be edited.
    for (const TInput unused : {inLeche, inDIM, inLactacion}) {
        EXPECT_EQ(Text(2, Column(unused)), QString()) << unused;
        EXPECT_TRUE(Data(2, Column(unused), Qt::BackgroundRole).isValid()) << unused;
        EXPECT_FALSE(FModel.flags(FModel.index(2, Column(unused))) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(Text(2, Column(inADG)), QStringLiteral("0,80"));
    EXPECT_TRUE(FModel.flags(FModel.index(2, Column(inADG))) & Qt::ItemIsEditable);
    EXPECT_FALSE(FModel.flags(FModel.index(0, TModel::ResultColumn(HerdFirstResult))) &
                 Qt::ItemIsEditable);

    // The error text lives in the last result column, HerdColumns - 1.
    const int error = TModel::ResultColumn(HerdColumns - 1);
    EXPECT_EQ(Text(3, Column(inPeso)), QStringLiteral("6OO"));
    EXPECT_TRUE(Data(3, Column(inPeso), TModel::FailedRole).toBool());
    EXPECT_TRUE(Data(3, Column(inPeso), Qt::BackgroundRole).isValid());
    EXPECT_EQ(Text(3, error), QStringLiteral("Línea 5, columna Peso: «6OO» no es un número."));
    EXPECT_EQ(Text(3, Column(inPeso), Qt::ToolTipRole), Text(3, error));
    // A row that failed to read has no results: every result column before the error column is
    // empty.
    for (int column = TModel::ResultColumn(HerdFirstResult); column < error; ++column)
        EXPECT_EQ(Text(3, column), QString()) << column;
    EXPECT_EQ(Text(0, error), QString());
}

// The offered intake and the warning are red where the window would colour the offered intake.
TEST_F(THerdTableModelTest, OfferedIntakeOutsideTheBandIsRed) {
    Load(Herd);
    const int aviso = TModel::ResultColumn(HerdAvisoColumn);
    // "Seca" is offered 30, so its warning and its offered intake cell are both pure red, while
    // "Alta" has neither.
    EXPECT_EQ(Text(1, aviso), QStringLiteral("Consumo ofrecido fuera de rango"));
    EXPECT_EQ(Data(1, aviso, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(Data(1, Column(inConsumo), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(Text(0, aviso), QString());
    EXPECT_FALSE(Data(0, Column(inConsumo), Qt::ForegroundRole).isValid());
    // Five characters means two digits, the comma and two decimals.
    EXPECT_EQ(Text(0, TModel::ResultColumn(HerdFirstResult)).size(), 5) << "two decimals";
    const int firstLimit = TModel::ResultColumn(HerdFirstResult + 2);
    // The comma sits five characters from the end, leaving four decimals after it.
    EXPECT_EQ(Text(0, firstLimit).indexOf(u','), Text(0, firstLimit).size() - 5) << "four decimals";
}

// A light cow in good condition lies outside the NASEM equation: "Aviso" says so, and is red only
// where the offered intake is red too.
TEST_F(THerdTableModelTest, NASEMNoteAloneIsNoAlarm) {
    // Both cows weigh 100 with condition 5, but only the second is offered 20; its Aviso joins the
    // two notes with "; " and only that one turns red.
    Load("Nombre;Tipo;Peso;Lactacion;CondicionCorporal;Leche;Consumo\n"
         "Flaca;0;100;1;5;0;2,1\nFlaca 2;0;100;1;5;0;20\n");
    const int aviso = TModel::ResultColumn(HerdAvisoColumn);
    EXPECT_EQ(Text(0, aviso), QStringLiteral("Fuera del dominio de la ecuación NASEM"));
    EXPECT_FALSE(Data(0, aviso, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(Data(0, Column(inConsumo), Qt::ForegroundRole).isValid());
    EXPECT_EQ(
        Text(1, aviso),
        QStringLiteral("Consumo ofrecido fuera de rango; Fuera del dominio de la ecuación NASEM"));
    EXPECT_EQ(Data(1, aviso, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

// A typed value is one the window accepts, recalculates its row and can be undone; a value that
// changes nothing is no edit. Typing over a cell that failed to read mends the row.
TEST_F(THerdTableModelTest, EditsAreCommandsOnTheUndoStack) {
    Load(Herd);
    const int estimate = TModel::ResultColumn(HerdFirstResult);
    const QString before = Text(0, estimate);
    // 650.2 counts as no change to 650, so nothing is pushed.
    EXPECT_FALSE(Edit(0, Column(inPeso), 650.2));
    EXPECT_EQ(FUndo.count(), 0);
    // 1200 is kept as 1000, the value the window allows, and the estimate is recalculated from it.
    EXPECT_TRUE(Edit(0, Column(inPeso), 1200));
    EXPECT_EQ(Text(0, Column(inPeso)), QStringLiteral("1000"));
    EXPECT_NE(Text(0, estimate), before);
    EXPECT_EQ(FUndo.undoText(), QStringLiteral("Editar Peso"));
    FUndo.undo();
    EXPECT_EQ(Text(0, Column(inPeso)), QStringLiteral("650"));
    EXPECT_EQ(Text(0, estimate), before);
    FUndo.redo();
    EXPECT_EQ(Text(0, Column(inPeso)), QStringLiteral("1000"));

    // Turning the cow into a heifer empties her milk cell, which she no longer uses.
    EXPECT_TRUE(Edit(0, Column(inTipo), 2));
    EXPECT_EQ(Text(0, Column(inTipo)), QStringLiteral("Vaquilla/Vaquillona"));
    EXPECT_EQ(Text(0, Column(inLeche)), QString());

    // Typing 600 over the unreadable "6OO" clears the failure and the error and gives the row
    // results; undo brings back the failed text.
    EXPECT_TRUE(Edit(3, Column(inPeso), 600));
    EXPECT_FALSE(Data(3, Column(inPeso), TModel::FailedRole).toBool());
    EXPECT_EQ(Text(3, TModel::ResultColumn(HerdColumns - 1)), QString());
    EXPECT_NE(Text(3, estimate), QString());
    FUndo.undo();
    EXPECT_TRUE(Data(3, Column(inPeso), TModel::FailedRole).toBool());
    EXPECT_EQ(Text(3, estimate), QString());

    EXPECT_TRUE(Edit(1, TModel::NameColumn, QStringLiteral("Seca 2")));
    // Typing the same name again changes nothing, so setData returns false.
    EXPECT_FALSE(Edit(1, TModel::NameColumn, QStringLiteral("Seca 2")));
    EXPECT_EQ(Text(1, TModel::NameColumn), QStringLiteral("Seca 2"));
}

// Rows taken out come back to their places, a few runs or many.
TEST_F(THerdTableModelTest, RowsTakenOutComeBackToTheirPlaces) {
    // Taking out every odd position leaves count / 2 rows in as many separate runs; with 6 rows,
    // R1, R3 and R5 go and R0, R2, R4 stay, so row 1 shows "R2".
    for (const int count : {6, 300}) {
        std::string table = "Nombre;Peso\n";
        for (int i = 0; i < count; ++i) {
            table += 'R';
            table += std::to_string(i);
            table += ';';
            table += std::to_string(400 + i);
            table += '\n';
        }
        Load(table);
        const QStringList all = Names();
        std::vector<std::uint32_t> ids;
        for (int i = 1; i < count; i += 2)
            ids.push_back(FModel.Rows()[static_cast<std::size_t>(i)].Id);
        FUndo.push(new TRemoveRowsCommand(FModel, ids, QStringLiteral("Eliminar")));
        ASSERT_EQ(FModel.rowCount(), count / 2);
        EXPECT_EQ(Text(1, TModel::NameColumn), QStringLiteral("R2"));
        FUndo.undo();
        EXPECT_EQ(Names(), all);

        // The copy gets a fresh id so the model tells it apart from row 0; it is placed at
        // position 1, and after undo Position reports -1 for it.
        THerdRow copy = FModel.Rows()[0];
        copy.Id = FModel.NewId();
        copy.Name = "Copia";
        std::vector<THerdPlacedRow> rows;
        rows.push_back({1, copy});
        FUndo.push(new TInsertRowsCommand(FModel, std::move(rows), QStringLiteral("Duplicar")));
        EXPECT_EQ(Text(1, TModel::NameColumn), QStringLiteral("Copia"));
        EXPECT_EQ(FModel.Position(copy.Id), 1);
        FUndo.undo();
        EXPECT_EQ(Names(), all);
        EXPECT_EQ(FModel.Position(copy.Id), -1);
        FUndo.redo();
        EXPECT_EQ(FModel.rowCount(), count + 1);
    }
}

// Names in natural order without regard to case; numbers by value; the cells a row leaves empty
// last in either order; equal rows keep their order; an index held on a row follows it.
TEST_F(THerdTableModelTest, SortingOrdersRowsAndKeepsEmptyCellsLast) {
    // "vaca 2" is a heifer, so its milk cell is empty; "Vaca 3" and "Vaca 10" both give 20.
    Load("Nombre;Tipo;Leche\nVaca 10;0;20\nvaca 2;2;40\nVaca 1;0;30\nVaca 3;0;20\n");
    const QPersistentModelIndex held = FModel.index(1, 0);
    FModel.sort(TModel::NameColumn, Qt::AscendingOrder);
    EXPECT_EQ(Names(), (QStringList{"Vaca 1", "vaca 2", "Vaca 3", "Vaca 10"}));
    // The name sort gives "Vaca 1", "vaca 2", "Vaca 3", "Vaca 10": case is ignored and 2 comes
    // before 10 by value.
    EXPECT_EQ(held.row(), 1);
    FModel.sort(Column(inLeche), Qt::AscendingOrder);
    // Ascending milk gives 20, 20, 30, then the empty cell; the two rows of 20 keep the order the
    // name sort left them in.
    EXPECT_EQ(Names(), (QStringList{"Vaca 3", "Vaca 10", "Vaca 1", "vaca 2"}));
    FModel.sort(Column(inLeche), Qt::DescendingOrder);
    // Descending milk still puts the empty milk cell last, and the rows of 20 still keep their
    // order.
    EXPECT_EQ(Names(), (QStringList{"Vaca 1", "Vaca 3", "Vaca 10", "vaca 2"}));
    // The held index has followed "vaca 2" from row 1 to row 3.
    EXPECT_EQ(FModel.data(held).toString(), QStringLiteral("vaca 2"));
    FModel.sort(TModel::ResultColumn(HerdFirstResult), Qt::DescendingOrder);
    EXPECT_EQ(Text(0, TModel::NameColumn), QStringLiteral("Vaca 1"));
}

// Each result of another row compares with the reference's: in its tooltip, and in its place
// when differences are shown; signed, with the cell's decimals.
TEST_F(THerdTableModelTest, ComparisonGivesDifferencesToTheReference) {
    // B is the reference, and C equals B, so C's difference is 0,00.
    Load("Nombre;Peso;Consumo\nA;500;20\nB;600;20,5\nC;600;20,5\n");
    const int estimate = TModel::ResultColumn(HerdFirstResult);
    const int protein = TModel::ResultColumn(HerdFirstResult + 2);
    FModel.SetReference(FModel.Rows()[1].Id);
    EXPECT_TRUE(Data(1, 0, TModel::ReferenceRole).toBool());
    EXPECT_EQ(FModel.headerData(1, Qt::Vertical).toString(), QStringLiteral("Ref."));
    EXPECT_TRUE(Data(1, estimate, Qt::FontRole).value<QFont>().bold());
    // The shown estimate is turned into whole hundredths, so the expected difference is built from
    // the same rounded values the cells display.
    const auto hundredths = [&](int row) {
        return std::llround(Text(row, estimate).replace(u',', u'.').toDouble() * 100);
    };
    const long long difference = hundredths(0) - hundredths(1);
    ASSERT_LT(difference, 0);
    const QString shown = QString::fromStdString(FormatFixed(difference / 100.0L, 2, ','));
    EXPECT_EQ(Text(0, estimate, Qt::ToolTipRole), QStringLiteral("Diferencia con «B»: ") + shown);
    EXPECT_EQ(Text(2, estimate, Qt::ToolTipRole), QStringLiteral("Diferencia con «B»: 0,00"));
    EXPECT_EQ(Text(1, estimate, Qt::ToolTipRole), QString());
    // Until differences are switched on, the cell keeps its own value and the difference appears
    // only in the tooltip.
    EXPECT_NE(Text(0, estimate), shown);

    FModel.SetShowDifferences(true);
    EXPECT_EQ(Text(0, estimate), shown);
    // The reference row shows its own values, never a signed difference.
    EXPECT_EQ(Text(1, estimate).indexOf(u'+'), -1);
    EXPECT_TRUE(Text(0, protein).startsWith(u'-'));
    EXPECT_EQ(Text(0, protein).size() - Text(0, protein).indexOf(u',') - 1, 4);
    // B's weight drops to 400, below A's 500, so A's difference turns positive and is shown with a
    // "+".
    EXPECT_TRUE(Edit(1, Column(inPeso), 400));
    EXPECT_TRUE(Text(0, estimate).startsWith(u'+')) << Text(0, estimate).toStdString();

    FUndo.push(new TRemoveRowsCommand(FModel, {FModel.Rows()[1].Id}, QStringLiteral("Eliminar")));
    // With the reference removed, no row has a difference to show; undo brings back the reference
    // mark.
    EXPECT_EQ(Text(0, estimate, Qt::ToolTipRole), QString());
    FUndo.undo();
    EXPECT_EQ(FModel.headerData(1, Qt::Vertical).toString(), QStringLiteral("Ref."));
    FModel.SetReference(std::nullopt);
    // Without a reference, the vertical header shows row numbers counted from 1.
    EXPECT_EQ(FModel.headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
}

} // namespace
