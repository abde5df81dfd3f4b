#include "ui/herdwindow/THerdWindow.h"

#include "exchange/herd/HerdPipeline.h"
#include "exchange/herd/HerdRowCsv.h"
#include "exchange/herd/HerdRowReader.h"
#include "exchange/herd/HerdTable.h"
#include "exchange/herd/HerdWorkbook.h"
#include "exchange/sheets/Csv.h"
#include "platform/error_text.h"
#include "platform/regional.h"
#include "ui/herdwindow/THerdTableModel.h"
#include "ui/herdwindow/THerdTableView.h"
#include "ui/herdwindow/TInsertRowsCommand.h"
#include "ui/herdwindow/TRemoveRowsCommand.h"
#include "ui/widgets/SeparatorQuestion.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QUndoStack>

#include <unordered_set>

namespace {

// The text written into a file at a time while saving.
constexpr std::size_t WriteChunk = 1 << 20;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Writes the whole text. A write that takes only part of it (a full disk, a limit on the file's
// size) is no failure to Qt, but the next one fails and says why; the file is then discarded.
bool WriteAll(QSaveFile& file, std::string_view text) {
    while (!text.empty()) {
        const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
        if (written <= 0) {
            file.cancelWriting();
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A herd table read whole, as the window keeps it.
struct THerdRead {
    std::vector<THerdRow> Rows;
    std::vector<std::string> OtherTitles;
    bool Windows1252 = false;
    bool Sheet = false;
    // The other decimal separator, when every cell that held no number would read with it.
    std::optional<char> OtherDecimalSeparator;
};

// The wait cursor while a long command runs.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

THerdRead ReadHerd(const std::string& path, char decimalSeparator) {
    const TWaitCursor wait;
    THerdReader reader(path, decimalSeparator);
    THerdRowReader rows(reader, decimalSeparator, true);
    THerdRead read;
    read.Rows = ReadHerdRows(rows);
    read.OtherTitles = rows.OtherTitles();
    read.Windows1252 = reader.Windows1252();
    read.Sheet = reader.Sheet();
    read.OtherDecimalSeparator = rows.OtherDecimalSeparator();
    return read;
}

} // namespace

bool THerdWindow::MaySave() {
    if (FUndo->isClean())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lote de animales"),
                    QStringLiteral("El lote tiene cambios sin guardar. ¿Desea guardarlos?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Guardar"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Descartar"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return acGuardarExecute();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void THerdWindow::acNuevoExecute() {
    if (!MaySave())
        return;
    FModel->Reset({}, {});
    FPath.clear();
    FFromWorkbook = false;
    FFileDecimalSeparator.reset();
    FTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    UpdateTitle();
}

void THerdWindow::acAbrirExecute() {
    if (!MaySave())
        return;
    const QString table = AskForHerdTable(this, FOpenDir);
    if (!table.isEmpty())
        Open(table);
}

// The whole table is read before the herd is replaced, so that a table that fails half way
// leaves the herd as it was.
// A table whose numbers fail to read in the regional notation but would all read in the other is
// read again so when the user says so.
bool THerdWindow::Open(const QString& path) {
    const std::string name = path.toStdString();
    QStringList notes;
    try {
        std::optional<char> fileSeparator;
        THerdRead read = ReadHerd(name, Regional().DecimalSeparator);
        if (read.OtherDecimalSeparator &&
            AsksToReadWith(this, QStringLiteral("Abrir tabla de lote"),
                           *read.OtherDecimalSeparator)) {
            fileSeparator = read.OtherDecimalSeparator;
            read = ReadHerd(name, *fileSeparator);
        }
        if (read.Windows1252)
            notes << QString::fromUtf8(HerdWindows1252Note);
        if (!read.OtherTitles.empty()) {
            QStringList titles;
            for (const std::string& title : read.OtherTitles)
                titles << Text(title);
            notes << QStringLiteral("Columnas que no se usan: %1.")
                         .arg(titles.join(QStringLiteral(", ")));
        }
        FFromWorkbook = read.Sheet;
        FFileDecimalSeparator = fileSeparator;
        FModel->Reset(std::move(read.Rows), std::move(read.OtherTitles));
    } catch (const EHerdError& error) {
        QMessageBox::critical(this, QStringLiteral("Abrir tabla de lote"), Text(error.what()));
        return false;
    }
    FPath = path;
    FTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    UpdateTitle();
    statusBar()->showMessage(notes.join(u' '));
    return true;
}

// A workbook is never overwritten by the CSV text of a herd.
bool THerdWindow::acGuardarExecute() {
    return FPath.isEmpty() || FFromWorkbook ? acGuardarComoExecute() : Save(FPath);
}

// A herd read from a workbook is offered a CSV file of the same name beside it.
bool THerdWindow::acGuardarComoExecute() {
    QString start = FPath.isEmpty() ? FOpenDir : FPath;
    if (FFromWorkbook) {
        const QFileInfo workbook(FPath);
        start = workbook.dir().filePath(workbook.completeBaseName() + QStringLiteral(".csv"));
    }
    QFileDialog dialog(this, QStringLiteral("Guardar tabla de lote"), start,
                       QStringLiteral("Tablas de lote (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return Save(dialog.selectedFiles().constFirst());
}

// QSaveFile writes beside the target and renames it over the target once all is written. It is
// unbuffered, so that each write tells how much of it went into the file.
bool THerdWindow::Save(const QString& path) {
    const char decimalSeparator = FFileDecimalSeparator.value_or(Regional().DecimalSeparator);
    const char separator = DefaultHerdSeparator(decimalSeparator);
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written) {
        const TWaitCursor wait;
        std::string text;
        AppendHerdRowTitles(text, FModel->OtherTitles(), separator);
        const std::size_t others = FModel->OtherTitles().size();
        for (const THerdRow& row : FModel->Rows()) {
            AppendHerdRowCsv(text, row, others, separator, decimalSeparator);
            if (text.size() >= WriteChunk) {
                written = written && WriteAll(file, text);
                text.clear();
            }
        }
        written = written && WriteAll(file, text) && file.commit();
    }
    if (!written) {
        QMessageBox::critical(this, QStringLiteral("Guardar tabla de lote"),
                              Text(ErrorReportText(QStringLiteral("No se puede guardar %1: %2")
                                                       .arg(path, file.errorString())
                                                       .toStdString())));
        return false;
    }
    FPath = path;
    FFromWorkbook = false;
    FUndo->setClean();
    UpdateTitle();
    return true;
}

// A main window without a model name gives "Animal N", the first N from the row's number on that
// names no row yet.
void THerdWindow::acAnadirActualExecute() {
    THerdRow row = FLinks.CurrentAnimal();
    if (row.Name.empty()) {
        std::unordered_set<std::string> names;
        for (const THerdRow& other : FModel->Rows())
            names.insert(other.Name);
        for (int n = FModel->rowCount() + 1; row.Name.empty() || names.count(row.Name); ++n)
            row.Name = "Animal " + std::to_string(n);
    }
    row.Id = FModel->NewId();
    THerdTableModel::Calculate({&row, 1});
    const int position = FModel->rowCount();
    std::vector<THerdPlacedRow> rows;
    rows.push_back({position, std::move(row)});
    FUndo->push(
        new TInsertRowsCommand(*FModel, std::move(rows), QStringLiteral("Añadir animal actual")));
    SelectRows(position, position);
}

// Each copy stands right below its row.
void THerdWindow::acDuplicarExecute() {
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
        return;
    const TWaitCursor wait;
    std::vector<THerdRow> rows;
    rows.reserve(selected.size());
    for (const int position : selected) {
        THerdRow& copy = rows.emplace_back(FModel->Rows()[static_cast<std::size_t>(position)]);
        copy.Id = FModel->NewId();
        SetRowName(copy, copy.Name + " (copia)");
    }
    THerdTableModel::Calculate(rows);
    std::vector<THerdPlacedRow> copies;
    copies.reserve(selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i)
        copies.push_back({selected[i] + static_cast<int>(i) + 1, std::move(rows[i])});
    const int first = copies.front().Position;
    const int last = copies.back().Position;
    FUndo->push(new TInsertRowsCommand(*FModel, std::move(copies), QStringLiteral("Duplicar")));
    if (selected.size() == 1)
        SelectRows(first, last);
}

void THerdWindow::acEliminarExecute() {
    std::vector<std::uint32_t> ids;
    for (const int position : SelectedRows())
        ids.push_back(FModel->Rows()[static_cast<std::size_t>(position)].Id);
    if (ids.empty())
        return;
    const TWaitCursor wait;
    FUndo->push(new TRemoveRowsCommand(*FModel, std::move(ids), QStringLiteral("Eliminar")));
}

void THerdWindow::acLlevarModeloExecute() {
    const QModelIndex current = FTable->currentIndex();
    if (!current.isValid())
        return;
    FLinks.BringToModel(FModel->Rows()[static_cast<std::size_t>(current.row())]);
}

// The reference again takes the comparison away.
void THerdWindow::acCompararExecute() {
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
        return;
    const THerdRow& first = FModel->Rows()[static_cast<std::size_t>(selected.front())];
    if (FModel->Reference() == first.Id) {
        FModel->SetReference(std::nullopt);
        statusBar()->showMessage(QStringLiteral("Sin fila de referencia."));
        return;
    }
    FModel->SetReference(first.Id);
    statusBar()->showMessage(
        QStringLiteral("Fila de referencia: %1. Las diferencias se ven en la ayuda de cada "
                       "resultado, y en su lugar con «Ver diferencias».")
            .arg(Text(first.Name)));
}

// As "Calcular lote..." writes its workbook, into a folder of its own that the desktop is given.
void THerdWindow::acExcelExecute() {
    const std::string book = FWorkbooks.PathFor(FPath);
    {
        const TWaitCursor wait;
        THerdWorkbook workbook(book, FTitles, HerdColumnOrder(ShownSets()));
        WriteHerdRows(FModel->Rows(), workbook);
        workbook.Commit();
    }
    FWorkbooks.Show(book);
}
