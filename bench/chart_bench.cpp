#include "ui/mainwindow/TfrmVeskIn.h"
#include "ui/widgets/TNumericEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

// One key into the condition score of the chart page, alternately Backspace and "5", so the score
// goes between 3.0 and 3.05: every key reads the inputs, computes both intakes along the axis of
// the lactating cow (305 days) and redraws the chart, painted before the next key.
void BM_ChartRedraw(benchmark::State& state) {
    TfrmVeskIn window;
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("pc"))
        ->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("tsGrafico")));
    auto* condition = window.findChild<TNumericEdit*>(QStringLiteral("ilCondicionCorporal"));
    auto* nasem = window.findChild<QLabel*>(QStringLiteral("NASEMValue"));
    auto* chart = window.findChild<QGraphicsView*>();
    if (!condition || !nasem || !chart) {
        state.SkipWithError("no chart page, or its chart module did not load");
        return;
    }
    const auto key = [&](Qt::Key pressed) {
        QTest::keyClick(condition, pressed);
        QCoreApplication::processEvents();
        chart->viewport()->repaint();
    };
    condition->setFocus();
    QTest::keyClick(condition, Qt::Key_End);
    const QString before = nasem->text();
    key(Qt::Key_Backspace);
    key(Qt::Key_5);
    if (nasem->text() == before) {
        state.SkipWithError("the keys do not change the NASEM intake");
        return;
    }
    bool erase = true;
    for (auto _ : state) {
        key(erase ? Qt::Key_Backspace : Qt::Key_5);
        erase = !erase;
    }
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
