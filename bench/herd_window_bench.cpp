// The herd window with 100,000 rows: opening a herd table (read, calculated, shown), sorting it
// and one edit, and the memory the rows take above the empty window.

#include "bench_support.h"
#include "platform/regional.h"
#include "ui/herdwindow/THerdTableModel.h"
#include "ui/herdwindow/THerdWindow.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int RowCount = 100000;

// In the regional notation of a comma for decimals.
const TVariedHerdFile& Herd() {
    static const TVariedHerdFile herd("herd_window", RowCount, ';', ',');
    return herd;
}

// The heap in use, in bytes: what malloc handed out and has not taken back.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The resident memory of the process, in bytes.
double Resident() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096;
}

// A herd window shown on the offscreen platform, with a sheet opener and links that do nothing.
class TShownWindow {
public:
    TShownWindow() : FWindow(FNamed, QString(), FOpener, {}) {
        FWindow.show();
        QApplication::processEvents();
    }
    THerdWindow& Window() { return FWindow; }
    QTableView& Table() { return *FWindow.findChild<QTableView*>(QStringLiteral("tvLote")); }
    THerdTableModel& Model() { return *qobject_cast<THerdTableModel*>(Table().model()); }
    // Draws the rows that the view shows now.
    void Paint() { Table().viewport()->repaint(); }

private:
    TVeskDairy FNamed;
    TSheetOpener FOpener = [](const std::string&) { return true; };
    THerdWindow FWindow;
};

// Open, calculate and show; the memory of the rows above the window before it opened them.
void BM_OpenHerd(benchmark::State& state) {
    if (Herd().Path().empty()) {
        state.SkipWithError("the herd could not be written");
        return;
    }
    double heap = 0;
    double resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TShownWindow>();
        malloc_trim(0);
        const double heapBefore = HeapInUse();
        const double residentBefore = Resident();
        state.ResumeTiming();
        window->Window().Open(QString::fromStdString(Herd().Path()));
        window->Paint();
        state.PauseTiming();
        heap = HeapInUse() - heapBefore;
        resident = Resident() - residentBefore;
        if (window->Model().rowCount() != RowCount)
            state.SkipWithError("the herd did not open whole");
        window.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = heap / 1e6;
    state.counters["resident_MB"] = resident / 1e6;
}
BENCHMARK(BM_OpenHerd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);

// A click on a header: by the name, then by an intake, each way in turn.
void BM_SortHerd(benchmark::State& state) {
    TShownWindow window;
    window.Window().Open(QString::fromStdString(Herd().Path()));
    const int columns[] = {THerdTableModel::NameColumn,
                           THerdTableModel::ResultColumn(HerdFirstResult)};
    int turn = 0;
    for (auto _ : state) {
        window.Table().sortByColumn(columns[turn % 2],
                                    turn % 4 < 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
        window.Paint();
        ++turn;
    }
}
BENCHMARK(BM_SortHerd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8)->Repetitions(3);

// One typed weight in the middle of the herd: the command, the row's calculation, the repaint.
void BM_EditHerd(benchmark::State& state) {
    TShownWindow window;
    window.Window().Open(QString::fromStdString(Herd().Path()));
    THerdTableModel& model = window.Model();
    const QModelIndex weight = model.index(RowCount / 2, THerdTableModel::InputColumn(inPeso));
    window.Table().scrollTo(weight);
    int turn = 0;
    for (auto _ : state) {
        model.setData(weight, 500 + 10 * (turn++ % 2));
        window.Paint();
    }
}
BENCHMARK(BM_EditHerd)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3);

// The tooltips of every cell of a screenful of rows, as the mouse asks for them: the values the
// window's rules changed say the value used in the calculation.
void BM_ToolTipHerd(benchmark::State& state) {
    TShownWindow window;
    window.Window().Open(QString::fromStdString(Herd().Path()));
    const THerdTableModel& model = window.Model();
    constexpr int Rows = 40;
    int first = 0;
    for (auto _ : state) {
        for (int row = first; row < first + Rows; ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::ToolTipRole));
        first = (first + Rows) % (RowCount - Rows);
    }
    state.counters["cells"] = benchmark::Counter(Rows * model.columnCount(),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ToolTipHerd)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    SetRegional({',', ""});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
