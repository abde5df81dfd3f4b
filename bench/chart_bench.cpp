#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "ui/chartmodule/TIntakeChartView.h"
#include "ui/chartmodule/TLactationChartView.h"
#include "ui/mainwindow/TfrmVeskIn.h"
#include "ui/widgets/TNumericEdit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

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

// One key into the calcium coefficient of the page "NASEM 2021", alternately Backspace and "5",
// so the coefficient goes between 0.4 and 0.45: every key reads the inputs, computes the
// requirements and Vesk's own amounts and shows them; the time runs until both the table and the
// chart are painted again.
void BM_NASEMRedraw(benchmark::State& state) {
    TfrmVeskIn window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window is not shown");
        return;
    }
    QWidget* page = window.findChild<QWidget*>(QStringLiteral("tsNASEM"));
    window.findChild<QTabWidget*>(QStringLiteral("pc"))->setCurrentWidget(page);
    auto* calcium = page->findChild<TNumericEdit*>(QStringLiteral("ilAbsorcionCa"));
    auto* table = page->findChild<QTableView*>(QStringLiteral("NASEMTable"));
    // The chart of Vesk against NASEM, on the tab shown first; the others are drawn when shown.
    auto* views = page->findChild<QTabWidget*>(QStringLiteral("NASEMViews"));
    auto* chart = views ? views->currentWidget()->findChild<QGraphicsView*>() : nullptr;
    if (!calcium || !table || !chart) {
        state.SkipWithError("no page \"NASEM 2021\", or its chart module did not load");
        return;
    }
    TPaintCount tablePaintings;
    TPaintCount chartPaintings;
    table->viewport()->installEventFilter(&tablePaintings);
    chart->viewport()->installEventFilter(&chartPaintings);
    const auto key = [&](Qt::Key pressed) {
        const int tableBefore = tablePaintings.Count;
        const int chartBefore = chartPaintings.Count;
        QTest::keyClick(calcium, pressed);
        const auto painted = [&] {
            return tablePaintings.Count > tableBefore && chartPaintings.Count > chartBefore;
        };
        for (int turn = 0; !painted() && turn < 100; ++turn)
            QCoreApplication::processEvents();
        return painted();
    };
    calcium->setFocus();
    QTest::keyClick(calcium, Qt::Key_End);
    QCoreApplication::processEvents();
    if (!key(Qt::Key_Backspace) || !key(Qt::Key_5)) {
        state.SkipWithError("the keys do not draw the table and the chart again");
        return;
    }
    bool erase = true;
    for (auto _ : state) {
        key(erase ? Qt::Key_Backspace : Qt::Key_5);
        erase = !erase;
    }
}
BENCHMARK(BM_NASEMRedraw)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

// The charts of the pages as their views draw them, without the pages: the default cow's
// condition score goes between 3.0 and 3.05 as the keys of BM_ChartRedraw make it; each change
// computes her curve along the lactation once, gives it to the views and runs until every view is
// painted again. With state.range(0) 0 the page "Gráfico"'s chart alone, with 1 the lactation's
// chart of the page "NASEM 2021" too.
void BM_ChartViews(benchmark::State& state) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* intake = new TIntakeChartView(&window);
    layout->addWidget(intake);
    TLactationChartView* lactation = nullptr;
    if (state.range(0) == 1) {
        lactation = new TLactationChartView(&window);
        layout->addWidget(lactation);
    }
    window.resize(619, state.range(0) == 1 ? 680 : 340);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the views are not shown");
        return;
    }
    std::vector<TPaintCount> paintings(2);
    std::vector<QWidget*> viewports;
    for (QGraphicsView* view : window.findChildren<QGraphicsView*>()) {
        viewports.push_back(view->viewport());
        viewports.back()->installEventFilter(&paintings[viewports.size() - 1]);
    }
    TVeskDairy model;
    SetDefaultAnimal(model);
    const auto change = [&](float condition) {
        std::vector<int> before;
        for (const TPaintCount& count : paintings)
            before.push_back(count.Count);
        model.CondicionCorporal = condition;
        const std::optional<TIntakeCurve> curve = IntakeCurve(model);
        intake->ShowCurve(curve, model.Consumo, '.');
        if (lactation)
            lactation->ShowCurve(curve, '.');
        const auto painted = [&] {
            for (std::size_t i = 0; i < viewports.size(); ++i)
                if (paintings[i].Count == before[i])
                    return false;
            return true;
        };
        for (int turn = 0; !painted() && turn < 100; ++turn)
            QCoreApplication::processEvents();
        return painted();
    };
    if (!change(3.05f) || !change(3)) {
        state.SkipWithError("the views are not painted again");
        return;
    }
    bool up = true;
    for (auto _ : state) {
        change(up ? 3.05f : 3);
        up = !up;
    }
}
BENCHMARK(BM_ChartViews)
    ->ArgName("Lactation")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
