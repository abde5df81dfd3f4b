#pragma once

#include "ui/widgets/TTabSheet.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QPrinter;
class QTextEdit;
class QToolBar;
class TFontDialog;

// The page "Resultado": the report view with its styles and fonts, and the printing of the
// report. The view, its toolbar, the printer and the font dialog are made at their first use: a
// window that is never calculated does not pay for them.
class TReportPage : public TTabSheet {
    Q_OBJECT

public:
    // The window's actions that act on the report; the page runs them.
    struct TActions {
        QAction* RichEditBold1;
        QAction* RichEditItalic1;
        QAction* FontEdit1;
        QAction* FilePrintSetup1;
        QAction* acPrt;
    };

    TReportPage(const TActions& actions, QWidget* parent);
    ~TReportPage() override;

    // Clears the view and writes the lines, each as a paragraph of its own in the view's base
    // font; the view shows the top.
    void ShowReport(const std::vector<std::string>& lines);
    // Whether the report holds a character: a last line without any does not count.
    bool HasText() const;
    // Enables bold and italic while the report has the focus; checks them after its selection.
    void RichEditUpdate();

private:
    QTextEdit& Report();
    void CreateContents();
    QPrinter& Printer();
    TFontDialog& FontDialog();
    void RichEditBold1Execute();
    void RichEditItalic1Execute();
    void FontEdit1Execute();
    void FontEdit1BeforeExecute();
    void FontEdit1Accept();
    void FontEdit1FontDialogApply();
    // Colour, name and size between the report's selection and the font dialog; never the style.
    void FontToDialog();
    void DialogToFont();
    void FilePrintSetup1Execute();
    void acPrtExecute();

    TActions FActions;
    // Null until Report() builds them.
    QToolBar* ToolBar1 = nullptr;
    QTextEdit* M = nullptr;
    // The one printer of the window: what the set-up dialog chooses serves every later print.
    std::unique_ptr<QPrinter> FPrinter;
    // The one font dialog of the window; it keeps what was chosen in it.
    TFontDialog* FFontDialog = nullptr;
};
