#include "ui/app/TVeskApplication.h"

#include "modal_answer.h"
#include "ui/mainwindow/TfrmVeskIn.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/TDBGrid.h"
#include "window_calculation.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Qt's own texts as the window's user meets them, each next to texts of the system's own that
// stay as they are.
struct TQtTexts {
    // The model's open dialog.
    std::string LookIn, FileName, FileType, Open, Cancel;
    // The default error report of an English failure: its text and its button.
    std::string ErrorText, ErrorOk;
    // The grid's question before a deletion.
    std::string DeleteTitle, DeleteText, DeleteOk, DeleteCancel;
    // The context menu of an input: its first and last commands.
    std::string Undo, SelectAll;

    friend bool operator==(const TQtTexts&, const TQtTexts&) = default;
};

void PrintTo(const TQtTexts& t, std::ostream* out) {
    for (const std::string* text :
         {&t.LookIn, &t.FileName, &t.FileType, &t.Open, &t.Cancel, &t.ErrorText, &t.ErrorOk,
          &t.DeleteTitle, &t.DeleteText, &t.DeleteOk, &t.DeleteCancel, &t.Undo, &t.SelectAll})
        *out << '"' << *text << "\" ";
}

std::string Text(const QString& text) {
    return text.toStdString();
}

// The program's window as it starts in the session that the test program runs in.
class TQtTextsTest : public testing::Test {
protected:
    void SetUp() override {
        FWindow = std::make_unique<TfrmVeskIn>();
        FWindow->show();
        FWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
    }

    TQtTexts Texts() {
        TQtTexts texts;
        OpenDialog(texts);
        ErrorReport(texts);
        DeleteQuestion(texts);
        ContextMenu(texts);
        return texts;
    }

private:
    void OpenDialog(TQtTexts& texts) {
        auto* open = FWindow->findChild<QAction*>(QStringLiteral("FileOpen1"));
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(AnswerDialog<QFileDialog>(
            [&] { open->trigger(); },
            [&](QFileDialog& dialog) {
                texts.LookIn = Label(dialog, "lookInLabel");
                texts.FileName = Label(dialog, "fileNameLabel");
                texts.FileType = Label(dialog, "fileTypeLabel");
                auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                texts.Open = Button(buttons, QDialogButtonBox::Open);
                texts.Cancel = Button(buttons, QDialogButtonBox::Cancel);
                dialog.reject();
            }));
    }

    void ErrorReport(TQtTexts& texts) {
        EXPECT_TRUE(AnswerDialog<QMessageBox>(
            [] { ShowException(std::runtime_error("Dataset is not active")); },
            [&](QMessageBox& box) {
                texts.ErrorText = Text(box.text());
                texts.ErrorOk = Text(box.button(QMessageBox::Ok)->text());
                box.accept();
            }));
    }

    // Ctrl+Delete on a restriction of the grid, after a calculation; answered with Cancel.
    void DeleteQuestion(TQtTexts& texts) {
        ASSERT_TRUE(PressF9(*FWindow).empty());
        auto* pages = FWindow->findChild<QTabWidget*>(QStringLiteral("pc"));
        pages->setCurrentWidget(FWindow->findChild<QWidget*>(QStringLiteral("tsGird")));
        auto* grid = FWindow->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        EXPECT_TRUE(AnswerDialog<QMessageBox>(
            [&] { QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier); },
            [&](QMessageBox& box) {
                texts.DeleteTitle = Text(box.windowTitle());
                texts.DeleteText = Text(box.text());
                texts.DeleteOk = Text(box.button(QMessageBox::Ok)->text());
                texts.DeleteCancel = Text(box.button(QMessageBox::Cancel)->text());
                box.reject();
            }));
        EXPECT_EQ(grid->model()->rowCount(), 7);
    }

    void ContextMenu(TQtTexts& texts) {
        auto* name = FWindow->findChild<QLineEdit*>(QStringLiteral("Modelo"));
        ASSERT_NE(name, nullptr);
        const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
        const QList<QAction*> actions = menu->actions();
        ASSERT_FALSE(actions.isEmpty());
        texts.Undo = Caption(*actions.constFirst());
        texts.SelectAll = Caption(*actions.constLast());
    }

    // An action's text without the shortcut that follows a tab.
    static std::string Caption(const QAction& action) {
        return Text(action.text().section(QLatin1Char('\t'), 0, 0));
    }

    static std::string Label(const QFileDialog& dialog, const char* name) {
        const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        return label ? Text(label->text()) : "(ninguna)";
    }

    static std::string Button(const QDialogButtonBox* buttons,
                              QDialogButtonBox::StandardButton which) {
        const QPushButton* button = buttons ? buttons->button(which) : nullptr;
        return button ? Text(button->text()) : "(ninguno)";
    }

    std::unique_ptr<TfrmVeskIn> FWindow;
};

// Run with LANG=es_ES.UTF-8, as a Spanish desktop session starts the program.
using SpanishSession = TQtTextsTest;

TEST_F(SpanishSession, QtSpeaksSpanishAndTheSystemKeepsItsTexts) {
    EXPECT_EQ(Texts(),
              (TQtTexts{"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:", "&Abrir", "Cancelar",
                        "Dataset is not active.", "Aceptar", "Confirm", "Delete record?", "Aceptar",
                        "Cancelar", "&Deshacer", "Seleccionar todo"}));
}

// Run with LANG=C.UTF-8, where even a Spanish list of languages in LANGUAGE counts for nothing.
using CSession = TQtTextsTest;

TEST_F(CSession, QtStaysEnglish) {
    EXPECT_EQ(Texts(), (TQtTexts{"Look in:", "File &name:", "Files of type:", "&Open", "Cancel",
                                 "Dataset is not active.", "OK", "Confirm", "Delete record?", "OK",
                                 "Cancel", "&Undo", "Select All"}));
}

} // namespace
