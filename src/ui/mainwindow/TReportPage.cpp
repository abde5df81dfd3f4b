#include "ui/mainwindow/TReportPage.h"

#include "ui/widgets/AltChords.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/TFontDialog.h"
#include "ui/widgets/ToolBars.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// The format at the selection: that of its first character, or the insertion point's when
// nothing is selected.
QTextCharFormat SelectionFormat(const QTextEdit& edit) {
    const QTextCursor cursor = edit.textCursor();
    if (!cursor.hasSelection())
        return edit.currentCharFormat();
    QTextCursor first(edit.document());
    first.setPosition(cursor.selectionStart() + 1);
    return first.charFormat();
}

// The selection's font, with what its format leaves open taken from the view's base font.
QFont SelectionFont(const QTextEdit& edit) {
    return SelectionFormat(edit).font().resolve(edit.document()->defaultFont());
}

QColor SelectionColor(const QTextEdit& edit) {
    const QBrush brush = SelectionFormat(edit).foreground();
    return brush.style() == Qt::NoBrush ? edit.palette().color(QPalette::Text) : brush.color();
}

// Toggles one style of the selection's style set, then sets all four styles of the resulting set
// over the whole selection, or at the insertion point when nothing is selected.
void ToggleStyle(QTextEdit& edit, const std::function<void(QFont&)>& toggle) {
    QFont styles = SelectionFont(edit);
    toggle(styles);
    QTextCharFormat format;
    format.setFontWeight(styles.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(styles.italic());
    format.setFontUnderline(styles.underline());
    format.setFontStrikeOut(styles.strikeOut());
    edit.mergeCurrentCharFormat(format);
}

// Lays the text out over the printable area of the printer's pages, without margins of its own,
// and paints it page after page.
void PrintText(const QTextDocument& text, QPrinter& printer, QPainter& painter) {
    const std::unique_ptr<QTextDocument> pages(text.clone());
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setDocumentMargin(0);
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    pages->setPageSize(page);
    for (int index = 0; index < pages->pageCount(); ++index) {
        if (index > 0)
            printer.newPage();
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        pages->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

// A printer without a name and output file is no printer at all.
bool HasPrinter(const QPrinter& printer) {
    return !printer.printerName().isEmpty() || !printer.outputFileName().isEmpty();
}

} // namespace

TReportPage::TReportPage(const TActions& actions, QWidget* parent)
    : TTabSheet(parent), FActions(actions) {
    setObjectName(QStringLiteral("tsRes"));
    connect(this, &TTabSheet::shown, this, [this] { Report(); });
    ConnectReported(FActions.RichEditBold1, &QAction::triggered, this,
                    &TReportPage::RichEditBold1Execute);
    ConnectReported(FActions.RichEditItalic1, &QAction::triggered, this,
                    &TReportPage::RichEditItalic1Execute);
    ConnectReported(FActions.FontEdit1, &QAction::triggered, this, &TReportPage::FontEdit1Execute);
    ConnectReported(FActions.FilePrintSetup1, &QAction::triggered, this,
                    &TReportPage::FilePrintSetup1Execute);
    ConnectReported(FActions.acPrt, &QAction::triggered, this, &TReportPage::acPrtExecute);
}

TReportPage::~TReportPage() = default;

QTextEdit& TReportPage::Report() {
    if (!M)
        CreateContents();
    return *M;
}

void TReportPage::CreateContents() {
    QBoxLayout* report = CreateContentsLayout(QBoxLayout::TopToBottom);
    ToolBar1 = CreateToolBar(this, "ToolBar1", Qt::ToolButtonIconOnly);
    for (QAction* action : {FActions.RichEditBold1, FActions.RichEditItalic1, FActions.FontEdit1}) {
        AddButton(ToolBar1, action, QSize(39, 38));
        // Pressing these buttons leaves the keyboard focus in the report.
        ToolBar1->widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
    }
    report->addWidget(ToolBar1);
    M = new QTextEdit(this);
    M->setObjectName(QStringLiteral("M"));
    M->setFont(MonoFont(10));
    M->setLineWrapMode(QTextEdit::NoWrap);
    M->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RefuseAltChords(M);
    report->addWidget(M);
    ShowContents({ToolBar1, M});
}

void TReportPage::ShowReport(const std::vector<std::string>& lines) {
    QTextEdit& report = Report();
    report.clear();
    QTextCursor cursor(report.document());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(QString::fromStdString(lines[i]));
    }
    report.moveCursor(QTextCursor::Start);
}

// Created at the first print or print set-up: the printer system is probed only when printing.
QPrinter& TReportPage::Printer() {
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

// Created at its first use, as listing the fonts takes long; it then keeps what was chosen in it.
TFontDialog& TReportPage::FontDialog() {
    if (!FFontDialog) {
        FFontDialog = new TFontDialog(window());
        ConnectReported(FFontDialog, &TFontDialog::applied, this,
                        &TReportPage::FontEdit1FontDialogApply);
    }
    return *FFontDialog;
}

void TReportPage::RichEditBold1Execute() {
    ToggleStyle(Report(), [](QFont& styles) { styles.setBold(!styles.bold()); });
}

void TReportPage::RichEditItalic1Execute() {
    ToggleStyle(Report(), [](QFont& styles) { styles.setItalic(!styles.italic()); });
}

void TReportPage::RichEditUpdate() {
    const bool reportFocused = M && M->hasFocus();
    FActions.RichEditBold1->setEnabled(reportFocused);
    FActions.RichEditItalic1->setEnabled(reportFocused);
    const QFont styles = M ? SelectionFont(*M) : QFont();
    FActions.RichEditBold1->setChecked(styles.bold());
    FActions.RichEditItalic1->setChecked(styles.italic());
}

void TReportPage::FontEdit1Execute() {
    FontEdit1BeforeExecute();
    if (FontDialog().exec() == QDialog::Accepted)
        FontEdit1Accept();
}

void TReportPage::FontEdit1BeforeExecute() {
    FontToDialog();
}

void TReportPage::FontEdit1Accept() {
    DialogToFont();
}

void TReportPage::FontEdit1FontDialogApply() {
    DialogToFont();
}

void TReportPage::FontToDialog() {
    const QFont selection = SelectionFont(Report());
    TFontDialog& dialog = FontDialog();
    QFont font = dialog.Font();
    font.setFamilies(selection.families());
    font.setPointSize(selection.pointSize());
    dialog.SetFont(font);
    dialog.SetColor(SelectionColor(Report()));
}

void TReportPage::DialogToFont() {
    const TFontDialog& dialog = FontDialog();
    const QFont font = dialog.Font();
    QTextCharFormat format;
    format.setForeground(dialog.Color());
    format.setFontFamilies(font.families());
    format.setFontPointSize(font.pointSize());
    Report().mergeCurrentCharFormat(format);
}

void TReportPage::FilePrintSetup1Execute() {
    QPrintDialog dialog(&Printer(), window());
    dialog.setWindowTitle(QStringLiteral("Configurar impresora"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.exec();
}

bool TReportPage::HasText() const {
    return M && !M->document()->isEmpty();
}

// Errors in the platform's wording. A job is never started without a printer: Qt would leave the
// printer active after that failed start, deaf to every later choice of the set-up dialog.
void TReportPage::acPrtExecute() {
    QPrinter& printer = Printer();
    if (!HasPrinter(printer))
        throw std::runtime_error("There is no default printer currently selected");
    printer.setDocName(window()->windowTitle());
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        throw std::runtime_error("Printer selected is not valid");
    PrintText(*Report().document(), printer, painter);
}
