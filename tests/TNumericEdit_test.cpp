/*
 * Tests the numeric input by driving it with real key presses, mouse clicks, pastes and a context
 * menu in a shown, active window, then checking its text, its value and how often it emitted
 * changed. Three parameter tables cover typing, pasting and writing through SetValue. Each row
 * takes its limits from AnimalInputs and, when typing, its decimal separator, and Create builds a
 * fresh window for every row. The regional separator is set in Create before the edit exists and
 * put back to a period in TearDown.
 */
#include "ui/widgets/TNumericEdit.h"

#include "model/AnimalInputs.h"
#include "platform/regional.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An input beside a second one that can take the focus away from it.
class TNumericEditTest : public testing::Test {
protected:
    void Create(const TNumericSpec& limits, long double value, char separator = '.') {
        // Set before the edit is built and filled, so its first text already uses this separator.
        SetRegional({separator, ""});
        FWindow = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(FWindow.get());
        FEdit = new TNumericEdit(limits, FWindow.get());
        FOther = new QLineEdit(FWindow.get());
        layout->addWidget(FEdit);
        layout->addWidget(FOther);
        FEdit->SetValue(value);
        FWindow->show();
        FWindow->activateWindow();
        // Keys and focus changes reach the edit only in the active window; on failure ASSERT
        // returns from Create at once.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
        FEdit->setFocus();
        // The spy starts after SetValue, so writing the initial value is not counted as a change.
        FChanges = std::make_unique<QSignalSpy>(FEdit, &TNumericEdit::changed);
    }
    // SetRegional outlives the test, so the period separator is restored for the next one.
    void TearDown() override { SetRegional({'.', ","}); }

    // Plays keys: '^' Up, '_' Down, '<' Backspace, '*' select all, '|' focus to the other
    // input, '#' paste; any other character is typed.
    void Play(const std::string& keys) {
        for (char key : keys) {
            switch (key) {
            case '^':
                QTest::keyClick(FEdit, Qt::Key_Up);
                break;
            case '_':
                QTest::keyClick(FEdit, Qt::Key_Down);
                break;
            case '<':
                QTest::keyClick(FEdit, Qt::Key_Backspace);
                break;
            case '*':
                // Ctrl+A selects all so that the next typed key replaces the whole text.
                QTest::keyClick(FEdit, Qt::Key_A, Qt::ControlModifier);
                break;
            case '|':
                // Focus moves directly rather than by a key, to run the edit's focus-out handling.
                FOther->setFocus();
                break;
            case '#':
                QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
                break;
            default:
                QTest::keyClick(FEdit, key);
                break;
            }
        }
    }
    std::string Text() const { return FEdit->text().toStdString(); }

    std::unique_ptr<QWidget> FWindow;
    TNumericEdit* FEdit = nullptr;
    QLineEdit* FOther = nullptr;
    std::unique_ptr<QSignalSpy> FChanges;
};

// One typing case: Keys are played on an edit built with Limits, Initial and Separator; Text and
// Value are what it then shows and reads, and Changes is the count of changed signals.
struct TKeyCase {
    const char* Name;
    TNumericSpec Limits;
    long double Initial;
    char Separator;
    const char* Keys;
    const char* Text;
    long double Value;
    int Changes;
};

// Prints only the name, so failure messages show the case rather than the struct's raw bytes.
void PrintTo(const TKeyCase& c, std::ostream* os) {
    *os << c.Name;
}

// Each accepted key changes the text once: DigitsReplaceSelection types four keys and counts four
// changes, while in PeriodRefusedUnderComma the final period is refused and adds none.
// ReadingDoesNotClamp reads 600 although inLeche's maximum is 80; only focus loss or a step clamps
// it to 80.00, adding a change. An empty text or a lone sign reads the minimum, as -40 for
// inTemperatura. IntegerStepsFromTypedValue: 7 stepped up twice gives 9.
const TKeyCase KeyCases[] = {
    {"DigitsReplaceSelection", AnimalInputs[inConsumo].Limits, 10, '.', "*12.5", "12.5", 12.5L, 4},
    {"PeriodBecomesRegionalSeparator", AnimalInputs[inConsumo].Limits, 10, ',', "*1.5", "1,5", 1.5L,
     3},
    {"RegionalSeparatorTyped", AnimalInputs[inConsumo].Limits, 10, ',', "*1,5", "1,5", 1.5L, 3},
    {"PeriodRefusedUnderComma", AnimalInputs[inConsumo].Limits, 10, ',', "*1,5.", "1,5", 1.5L, 3},
    {"SecondSeparatorRefused", AnimalInputs[inConsumo].Limits, 10, '.', "*1.5.", "1.5", 1.5L, 3},
    {"LetterRefused", AnimalInputs[inConsumo].Limits, 10, '.', "*x", "10.00", 10, 0},
    {"ExponentAcceptedOnce", AnimalInputs[inConsumo].Limits, 10, '.', "*1e2E", "1e2", 100, 3},
    {"IntegerRefusesSeparatorAndExponent", AnimalInputs[inPeso].Limits, 450, '.', "*5.e0", "50", 50,
     2},
    {"SignsAccepted", AnimalInputs[inTemperatura].Limits, 0, '.', "*-5", "-5", -5, 2},
    {"EmptyReadsMinimum", AnimalInputs[inTemperatura].Limits, 0, '.', "*<", "", -40, 1},
    {"LoneSignReadsMinimum", AnimalInputs[inDIM].Limits, 10, '.', "*-", "-", 1, 1},
    {"ReadingDoesNotClamp", AnimalInputs[inLeche].Limits, 10, '.', "*600", "600", 600, 3},
    {"FocusLossClampsAndFormats", AnimalInputs[inLeche].Limits, 10, '.', "*600|", "80.00", 80, 4},
    {"FocusLossFormats", AnimalInputs[inConsumo].Limits, 10, '.', "*7|", "7.00", 7, 2},
    {"FocusLossOnFormattedTextFiresNothing", AnimalInputs[inConsumo].Limits, 10, '.', "|", "10.00",
     10, 0},
    {"FocusLossOnEmptyIntegerWritesMinimum", AnimalInputs[inDIM].Limits, 10, '.', "*<|", "1", 1, 2},
    {"UpSteps", AnimalInputs[inConsumo].Limits, 10, '.', "^", "10.50", 10.5L, 1},
    {"DownSteps", AnimalInputs[inADG].Limits, 0.1L, '.', "_", "0.05", 0.05L, 1},
    {"StepFromTypedValueClamps", AnimalInputs[inLeche].Limits, 10, '.', "*600^", "80.00", 80, 4},
    {"DownAtMinimumFiresNothing", AnimalInputs[inDIM].Limits, 1, '.', "_", "1", 1, 0},
    {"IntegerStepsFromTypedValue", AnimalInputs[inDIM].Limits, 10, '.', "*7^^", "9", 9, 3},
    {"StepFromEmptyStartsAtMinimum", AnimalInputs[inPeso].Limits, 450, '.', "*<^", "110", 110, 2},
};

// Joins the window fixture with a row of the table, so each row gets its own window.
class TNumericEditKeys : public TNumericEditTest, public testing::WithParamInterface<TKeyCase> {};

TEST_P(TNumericEditKeys, TextValueAndChanges) {
    const TKeyCase& c = GetParam();
    Create(c.Limits, c.Initial, c.Separator);
    Play(c.Keys);
    EXPECT_EQ(Text(), c.Text);
    // Both sides are cast to double so a value read at long double precision compares equal to a
    // literal such as 12.5L.
    EXPECT_EQ(static_cast<double>(FEdit->Value()), static_cast<double>(c.Value));
    EXPECT_EQ(FChanges->count(), c.Changes);
}

// Each instance is named after its row, so Name must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Rules, TNumericEditKeys, testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TPasteCase {
    const char* Name;
    TNumericSpec Limits;
    long double Initial;
    const char* Keys; // played before the paste
    const char* Clipboard;
    const char* Text;
    int Changes;
};

void PrintTo(const TPasteCase& c, std::ostream* os) {
    *os << c.Name;
}

// NumberInsertedAtCursor pastes 5e1 after a typed 1, giving 15e1. TextRefusedWritesValueBack:
// typing 600 makes three changes, and the refused paste writes the clamped 80.00 back as a fourth;
// over text that already shows the value the same refusal fires nothing. RealIntoIntegerKept: a
// pasted 1.5 stays in an integer input although a typed period is refused there.
const TPasteCase PasteCases[] = {
    {"NumberReplacesSelection", AnimalInputs[inConsumo].Limits, 10, "*", "12.5", "12.5", 1},
    {"NumberInsertedAtCursor", AnimalInputs[inConsumo].Limits, 10, "*1", "5e1", "15e1", 2},
    {"TextRefusedWritesValueBack", AnimalInputs[inLeche].Limits, 10, "*600", "abc", "80.00", 4},
    {"TextRefusedOnFormattedTextFiresNothing", AnimalInputs[inConsumo].Limits, 10, "*", "abc",
     "10.00", 0},
    {"EmptyOverSelectionRefused", AnimalInputs[inConsumo].Limits, 10, "*", "", "10.00", 0},
    {"RealIntoIntegerKept", AnimalInputs[inPeso].Limits, 450, "*", "1.5", "1.5", 1},
};

class TNumericEditPaste : public TNumericEditTest,
                          public testing::WithParamInterface<TPasteCase> {};

TEST_P(TNumericEditPaste, ResultMustBeANumber) {
    const TPasteCase& c = GetParam();
    Create(c.Limits, c.Initial);
    Play(c.Keys);
    // Set after the keys are played, just before the paste.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.Clipboard));
    Play("#");
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(FChanges->count(), c.Changes);
}

INSTANTIATE_TEST_SUITE_P(Rules, TNumericEditPaste, testing::ValuesIn(PasteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TWriteCase {
    const char* Name;
    TNumericSpec Limits;
    long double Initial;
    long double Written;
    const char* Text;
    int Changes;
};

void PrintTo(const TWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

// Reals round halves away from zero, 0.125 to 0.13, while integers round halves to even, 2.5 to 2
// and 3.5 to 4. A signal fires only when the text changes: 10.001 formats to the 10.00 already
// shown, and 1200 clamps to 999, the inDIM maximum and the current text.
const TWriteCase WriteCases[] = {
    {"RealInFixedNotation", AnimalInputs[inConsumo].Limits, 10, 7.5L, "7.50", 1},
    {"RealHalvesAwayFromZero", AnimalInputs[inConsumo].Limits, 10, 0.125L, "0.13", 1},
    {"ClampedToMaximum", AnimalInputs[inLeche].Limits, 10, 600, "80.00", 1},
    {"ClampedToMinimum", AnimalInputs[inTemperatura].Limits, 0, -41, "-40.00", 1},
    {"IntegerHalfToEvenBelow", AnimalInputs[inFreshenning].Limits, 0, 2.5L, "2", 1},
    {"IntegerHalfToEvenAbove", AnimalInputs[inFreshenning].Limits, 0, 3.5L, "4", 1},
    {"SameTextFiresNothing", AnimalInputs[inConsumo].Limits, 10, 10.001L, "10.00", 0},
    {"ClampedToSameTextFiresNothing", AnimalInputs[inDIM].Limits, 999, 1200, "999", 0},
};

class TNumericEditWrite : public TNumericEditTest,
                          public testing::WithParamInterface<TWriteCase> {};

TEST_P(TNumericEditWrite, ClampsFormatsAndFiresOnChange) {
    const TWriteCase& c = GetParam();
    Create(c.Limits, c.Initial);
    FEdit->SetValue(c.Written);
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(FChanges->count(), c.Changes);
}

INSTANTIATE_TEST_SUITE_P(Rules, TNumericEditWrite, testing::ValuesIn(WriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TNumericEditTest, ButtonsStep) {
    Create(AnimalInputs[inConsumo].Limits, 10);
    // The option is filled as a spin box fills it, so the style reports where it draws this edit's
    // arrow buttons.
    QStyleOptionSpinBox option;
    option.initFrom(FEdit);
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    const auto center = [&](QStyle::SubControl part) {
        return FEdit->style()->subControlRect(QStyle::CC_SpinBox, &option, part, FEdit).center();
    };
    // The up arrow steps 10.00 by half a unit to 10.50; two downs then give 9.50, three changes in
    // all.
    QTest::mouseClick(FEdit, Qt::LeftButton, {}, center(QStyle::SC_SpinBoxUp));
    EXPECT_EQ(Text(), "10.50");
    QTest::mouseClick(FEdit, Qt::LeftButton, {}, center(QStyle::SC_SpinBoxDown));
    QTest::mouseClick(FEdit, Qt::LeftButton, {}, center(QStyle::SC_SpinBoxDown));
    EXPECT_EQ(Text(), "9.50");
    EXPECT_EQ(FChanges->count(), 3);
}

// The paste of the input's context menu, in any language, follows the rule of Ctrl+V.
TEST_F(TNumericEditTest, ContextMenuPasteMustGiveANumber) {
    Create(AnimalInputs[inConsumo].Limits, 10);
    Play("*");
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    int pastes = 0;
    // The context menu runs its own event loop inside sendEvent, so this timer fires within it to
    // find and trigger the paste item.
    QTimer::singleShot(0, [&pastes] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                action->trigger();
                ++pastes;
            }
        menu->close();
    });
    const QPoint at(5, FEdit->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, FEdit->mapToGlobal(at));
    QApplication::sendEvent(FEdit, &event);
    // Exactly one paste item must be triggered, and the refused text leaves 10.00 with no change.
    EXPECT_EQ(pastes, 1);
    EXPECT_EQ(Text(), "10.00");
    EXPECT_EQ(FChanges->count(), 0);
}

// Held with Alt, even the keys that form a number are commands that type nothing.
TEST_F(TNumericEditTest, AltChordsTypeNothing) {
    Create(AnimalInputs[inConsumo].Limits, 10);
    Play("*");
    // Apart from P, each key would be accepted when typed alone: the exponent letter, a digit, a
    // sign and the separator.
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_E, Qt::Key_5, Qt::Key_Minus, Qt::Key_Period}) {
        QTest::keyClick(FEdit, key, Qt::AltModifier);
        EXPECT_EQ(Text(), "10.00") << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(FChanges->count(), 0);
    // Without Alt, typing still works and replaces the selection left by select all.
    Play("7");
    EXPECT_EQ(Text(), "7");
}

TEST_F(TNumericEditTest, IntegerReadingTruncatesAndRefusesBeyond32Bits) {
    Create(AnimalInputs[inDIM].Limits, 10);
    Play("*-7");
    EXPECT_EQ(FEdit->AsInteger(), -7);
    Play("*99999999999");
    // Eleven nines exceed the 32-bit range, so AsInteger throws EConvertError.
    EXPECT_THROW(FEdit->AsInteger(), EConvertError);
}

} // namespace
