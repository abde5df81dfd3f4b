/*
 * Edits a number as the text of the spin box's line edit, reading and writing it through the
 * NumericRules helpers with the current regional decimal separator. Typed keys, the paste
 * shortcut, the menu's paste and middle-button pastes each pass a check here before they change
 * the text, and drops are disabled. SetValue records the text it wrote and the value that text
 * stands for, so Value() can skip parsing while neither the text nor the separator has changed.
 * Losing the focus rewrites the text, clamped and formatted, from its value.
 */
#include "ui/widgets/TNumericEdit.h"

#include "platform/number_text.h"
#include "platform/regional.h"
#include "ui/widgets/AltChords.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace {

// The paste of a line edit's standard context menu. Qt names it "edit-paste" only from 6.5 on;
// before, its text is the line edit's own, translated as the menu is.
bool IsPasteAction(const QAction& action) {
    return action.objectName() == QLatin1String("edit-paste") ||
           action.text().startsWith(QLineEdit::tr("&Paste") + u'\t');
}

char Separator() {
    // The separator is read on every call, so a change of the regional settings applies at the
    // next read or write.
    return Regional().DecimalSeparator;
}

} // namespace

TNumericEdit::TNumericEdit(const TNumericSpec& limits, QWidget* parent)
    : QAbstractSpinBox(parent), FSpec(limits) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With acceleration off, a held arrow key steps by exactly one Increment on each repeat.
    setAccelerated(false);
    // Dropped text would bypass the key filter.
    lineEdit()->setAcceptDrops(false);
    // The filter sees middle-button releases before the line edit can run its own selection paste.
    lineEdit()->installEventFilter(this);
    // QLineEdit emits no textChanged when setText is given the same text, which is why SetValue
    // and SetText fire changed only on a real change.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TNumericEdit::changed);
}

long double TNumericEdit::Value() const {
    const QString text = lineEdit()->text();
    // When the separator has changed since SetValue, the same text would parse differently, so it
    // is read again.
    if (FShownSeparator == Separator() && text == FShownText)
        return FShownValue;
    return ReadNumericValue(text.toStdString(), FSpec, Separator());
}

int32_t TNumericEdit::AsInteger() const {
    return ReadNumericInteger(lineEdit()->text().toStdString(), FSpec, Separator());
}

void TNumericEdit::SetValue(long double value) {
    FShownSeparator = Separator();
    // The value that the written text stands for is computed under the same spec, so Value()
    // returns the value shown, not the argument.
    FShownValue = ShownNumericValue(value, FSpec);
    FShownText = QString::fromStdString(WriteNumericValue(value, FSpec, FShownSeparator));
    lineEdit()->setText(FShownText);
}

void TNumericEdit::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void TNumericEdit::stepBy(int steps) {
    // No clamping is done here; SetValue clamps the sum, so stepping beyond MaxValue stops at
    // MaxValue.
    SetValue(Value() + steps * FSpec.Increment);
}

QAbstractSpinBox::StepEnabled TNumericEdit::stepEnabled() const {
    // Both directions stay enabled even at the limits, because the clamp in SetValue holds the
    // value there.
    return StepUpEnabled | StepDownEnabled;
}

bool TNumericEdit::AcceptsCharacter(QChar c) const {
    // Digits and signs are accepted anywhere; whether they are in a valid place is decided when
    // the text is read.
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-')
        return true;
    // An exponent letter is allowed only for float specs, and only if the text has none yet.
    if (FSpec.ValueType != TValueType::vtFloat || (c != u'e' && c != u'E'))
        return false;
    const QString text = lineEdit()->text();
    return !text.contains(u'e') && !text.contains(u'E');
}

void TNumericEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // The paste shortcut goes through Paste's check instead of the line edit's unchecked
        // paste.
        Paste(QClipboard::Clipboard);
        return;
    }
    // Only Up and Down step; the larger page steps of other spin boxes do not exist here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    if (IsAltChord(*event)) {
        QApplication::beep();
        return;
    }
    const QString text = event->text();
    // Empty text, control characters, DEL and Ctrl combinations go to the base class, so editing
    // and navigation keys keep working.
    const bool control = text.isEmpty() || text.at(0) < u' ' || text.at(0) == u'\x7f' ||
                         (event->modifiers() & Qt::ControlModifier);
    if (control) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const QChar c = text.at(0);
    const QChar separator = QChar::fromLatin1(Separator());
    // A dot or the regional separator both insert the separator, once per text. For example, with
    // ',' as the separator, typing '.' inserts ','; a second one falls through to the beep.
    if (FSpec.ValueType == TValueType::vtFloat && (c == u'.' || c == separator)) {
        if (!lineEdit()->text().contains(separator)) {
            lineEdit()->insert(separator);
            return;
        }
    } else if (text.size() == 1 && AcceptsCharacter(c)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    QApplication::beep();
}

void TNumericEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // A context menu or another window taking the focus does not leave the input.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        SetValue(Value());
}

void TNumericEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The unique_ptr deletes the menu once exec returns.
    std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (!IsPasteAction(*action))
            continue;
        // Disconnecting every receiver of triggered removes the line edit's own paste, so only the
        // checked Paste runs.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

void TNumericEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

bool TNumericEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // Clearing the selection first makes Paste insert at the cursor instead of replacing the
        // selected text.
        lineEdit()->deselect();
        Paste(QClipboard::Selection);
        // Returning true keeps the line edit from also pasting the selection itself.
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

// A paste that would leave text other than a real number is refused, and the value from before
// it is written back instead.
void TNumericEdit::Paste(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    QLineEdit* edit = lineEdit();
    // The candidate text is built as the insert would leave it. For example, the text "12" with
    // the cursor at the end and the clip "a" gives "12a", which fails ParseReal, so the text is
    // rewritten from Value() instead.
    QString result = edit->text();
    if (edit->hasSelectedText())
        result.replace(edit->selectionStart(), edit->selectedText().size(), clip);
    else
        result.insert(edit->cursorPosition(), clip);
    long double value;
    if (ParseReal(result.toStdString(), Separator(), value))
        edit->insert(clip);
    else
        SetValue(Value());
}
