#include "ui/mainwindow/TfrmVeskIn.h"
#include "ui/widgets/TNumericEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

// Counts the paintings of a widget.
class TPaintCount : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

// One key into the condition score of the chart page, alternately Backspace and "5", so the score
// goes between 3.0 and 3.05: every key reads the inputs, computes both intakes along the axis of
// the lactating cow (305 days) and redraws the chart; the time runs until the chart is painted.
void BM_ChartRedraw(benchmark::State& state) {
    TfrmVeskIn window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window is not shown");
        return;
    }
    window.findChild<QTabWidget*>(QStringLiteral("pc"))
        ->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("tsGrafico")));
    auto* condition = window.findChild<TNumericEdit*>(QStringLiteral("ilCondicionCorporal"));
    auto* nasem = window.findChild<QLabel*>(QStringLiteral("NASEMValue"));
    auto* chart = window.findChild<QGraphicsView*>();
    if (!condition || !nasem || !chart) {
        state.SkipWithError("no chart page, or its chart module did not load");
        return;
    }
    TPaintCount paintings;
    chart->viewport()->installEventFilter(&paintings);
    const auto key = [&](Qt::Key pressed) {
        const int before = paintings.Count;
        QTest::keyClick(condition, pressed);
        for (int turn = 0; paintings.Count == before && turn < 100; ++turn)
            QCoreApplication::processEvents();
        return paintings.Count > before;
    };
    condition->setFocus();
    QTest::keyClick(condition, Qt::Key_End);
    QCoreApplication::processEvents();
    const QString before = nasem->text();
    if (!key(Qt::Key_Backspace) || !key(Qt::Key_5) || nasem->text() == before) {
        state.SkipWithError("the keys do not change the NASEM intake, or the chart is not drawn");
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
