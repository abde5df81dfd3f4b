/*
 * Tests the intake chart view by showing it in a real 600×320 window and reading back what Qt
 * Charts holds after ShowCurve. Each test builds a curve with IntakeCurve from a default animal,
 * passes it with an offered intake and a decimal separator, then inspects series by name, axes,
 * extra scene texts, legend markers, the tooltip under the mouse, and files written by SaveImage.
 * One name can map to several series when a curve has a gap, so the helpers collect every match.
 * ShowCurve replaces what was shown before, so calling it twice checks clearing and rejoining.
 * ExpectOnCurve maps each drawn x back to a curve point through the axis start and step, then
 * compares y.
 */
#include "ui/chartmodule/TIntakeChartView.h"

#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "temp_folder.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Starts from SetDefaultAnimal so each test sets only the fields it checks, such as DIM or
// Freshenning.
TVeskDairy Animal(uint8_t tipo) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = tipo;
    return model;
}

// The chart shown in a window of its own, as the chart page shows it.
class TIntakeChartViewTest : public testing::Test {
protected:
    // A fixed size keeps pixel positions and saved image sizes repeatable, and waiting for
    // exposure gives the chart a laid-out scene before positions are mapped or the legend is read.
    void SetUp() override {
        FChart.resize(600, 320);
        FChart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FChart));
    }

    // Assumes the widget holds a QChartView child and takes the first one found.
    QChart& Chart() { return *FChart.findChild<QChartView*>()->chart(); }
    // Keeps chart order and only series that cast to T, so a line and a scatter sharing a name are
    // told apart; a gapped curve yields several entries.
    template <class T> std::vector<T*> Series(const QString& name) {
        std::vector<T*> found;
        for (QAbstractSeries* series : Chart().series())
            if (series->name() == name)
                if (auto* typed = qobject_cast<T*>(series))
                    found.push_back(typed);
        return found;
    }
    // Joins the points of all same-named lines, so a split curve reads as one list and an absent
    // name gives an empty one.
    QList<QPointF> Points(const QString& name) {
        QList<QPointF> points;
        for (QLineSeries* line : Series<QLineSeries>(name))
            points += line->points();
        return points;
    }
    // Takes the first axis of that orientation; the tests read the intake axis through it, so they
    // depend on that axis being attached before the vertical milk axis.
    QValueAxis* Axis(Qt::Orientation orientation) {
        return qobject_cast<QValueAxis*>(Chart().axes(orientation).value(0));
    }
    // Finds the milk axis by side; it stays attached but hidden when there is no milk, so the
    // tests check isVisible rather than null.
    QValueAxis* Axis(Qt::Alignment alignment) {
        for (QAbstractAxis* axis : Chart().axes())
            if (axis->alignment() == alignment)
                return qobject_cast<QValueAxis*>(axis);
        return nullptr;
    }
    // The shown texts that the chart writes on its scene besides its axes' and its legend's.
    QStringList Texts() {
        // Only visible simple texts whose parent is the chart itself count, so a text that is kept
        // but hidden reads as absent.
        QStringList texts;
        for (QGraphicsItem* item : Chart().scene()->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text && text->isVisible() && text->parentItem() == &Chart())
                texts.append(text->text());
        return texts;
    }
    // The names that the legend shows, in its order, once it has been laid out again.
    QStringList Legend() {
        // Processing events first lets the legend rebuild its markers after series were swapped;
        // hidden markers are skipped, so a series kept out of the legend does not count.
        QCoreApplication::processEvents();
        QStringList names;
        for (QLegendMarker* marker : Chart().legend()->markers())
            if (marker->isVisible())
                names.append(marker->label());
        return names;
    }

    // No parent, so the view is its own top-level window.
    TIntakeChartView FChart{nullptr};
};

// Each point of a line lies on the curve at its day: a line may leave out points that do not
// change its drawing, never add any; it runs from first to last.
template <class TValue>
void ExpectOnCurve(const QList<QPointF>& line, const TIntakeCurve& curve, TValue value,
                   double first, double last, double factor = 1) {
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.front().x(), first);
    EXPECT_EQ(line.back().x(), last);
    for (const QPointF& point : line) {
        // The index is round((x − From) / Step); in the heifer test the first run ends at 290 and
        // the next starts at 350 around cleared indices 20–24, which fits From 100 and Step 10, so
        // x 290 gives index 19.
        const auto at =
            static_cast<std::size_t>(std::lround((point.x() - curve.Axis.From) / curve.Axis.Step));
        // An x outside the curve's axis fails here instead of reading past Points.
        ASSERT_LT(at, curve.Points.size());
        // A drawn point on a day with no value fails and reports its x.
        ASSERT_TRUE(value(curve.Points[at])) << point.x();
        // factor scales the curve value for the band edges, and the tolerance allows rounding in
        // that product.
        EXPECT_NEAR(point.y(), factor * *value(curve.Points[at]), 1e-9) << point.x();
    }
}

// Wraps Estimate in a std::optional<double> so all three accessors fit the same TValue call in
// ExpectOnCurve.
std::optional<double> EstimateOf(const TCurvePoint& point) {
    return point.Estimate ? std::optional<double>(*point.Estimate) : std::nullopt;
}

std::optional<double> NASEMOf(const TCurvePoint& point) {
    return point.NASEM;
}

std::optional<double> MilkOf(const TCurvePoint& point) {
    return point.Milk;
}

TEST_F(TIntakeChartViewTest, LactatingCowShowsBothIntakesTheBandTheOfferAndItsOwnDay) {
    TVeskDairy model = Animal(tpProduccion);
    model.DIM = 40;
    const TIntakeCurve curve = *IntakeCurve(model);
    // 10 is the offered intake: it is drawn as the flat "Ofrecido" line and as the animal's offer
    // point at its DIM.
    FChart.ShowCurve(curve, 10, '.');

    EXPECT_EQ(Legend(), QStringList({"Estimado (Vesk)", "NASEM 2021", "Rango del ofrecido",
                                     "Ofrecido", "Este animal", "Leche"}));
    // No estimate in the first six days: its line starts on day 7.
    ExpectOnCurve(Points("Estimado (Vesk)"), curve, EstimateOf, 7, 305);
    ExpectOnCurve(Points("NASEM 2021"), curve, NASEMOf, 1, 305);
    // The band follows the estimate from 85 % to 105 %.
    const std::vector<QAreaSeries*> bands = Series<QAreaSeries>("Rango del ofrecido");
    ASSERT_EQ(bands.size(), 1u);
    ExpectOnCurve(bands[0]->lowerSeries()->points(), curve, EstimateOf, 7, 305, 0.85);
    ExpectOnCurve(bands[0]->upperSeries()->points(), curve, EstimateOf, 7, 305, 1.05);
    // A flat offer needs only its two ends.
    EXPECT_EQ(Points("Ofrecido"), QList<QPointF>({QPointF(1, 10), QPointF(305, 10)}));
    const std::vector<QScatterSeries*> own = Series<QScatterSeries>("Este animal");
    // The first scatter marks day 40 on both intake curves, and the second marks the offer on that
    // day.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->points(),
              QList<QPointF>({QPointF(40, *curve.Own.Estimate), QPointF(40, *curve.Own.NASEM)}));
    EXPECT_EQ(own[1]->points(), QList<QPointF>({QPointF(40, 10)}));

    // The milk on an axis of its own at the right, and its yield under the chart.
    ExpectOnCurve(Points("Leche"), curve, MilkOf, 1, 305);
    QValueAxis* milk = Axis(Qt::AlignRight);
    ASSERT_NE(milk, nullptr);
    EXPECT_TRUE(milk->isVisible());
    EXPECT_EQ(milk->titleText(), "Leche (kg/día)");
    EXPECT_EQ(milk->min(), 0);
    EXPECT_GT(milk->max(), curve.Yield->PeakMilk);
    // The yield summary is the only extra scene text, and its numbers follow from the default cow
    // at DIM 40.
    EXPECT_EQ(Texts(), QStringList({"Leche a 305 días: 2616 kg · pico de 10.2 kg el día 65"}));

    QValueAxis* days = Axis(Qt::Horizontal);
    EXPECT_EQ(days->titleText(), "Días de lactación");
    EXPECT_EQ(days->min(), 0);
    EXPECT_EQ(days->max(), 305);
    EXPECT_FALSE(days->isReverse());
    QValueAxis* intake = Axis(Qt::Vertical);
    EXPECT_EQ(intake->titleText(), "Consumo de materia seca (kg/día)");
    EXPECT_EQ(intake->min(), 0);
    // The axis top clears both the band's upper edge (1.05 × estimate) and NASEM at the last day.
    EXPECT_GT(intake->max(), 1.05 * *curve.Points.back().Estimate);
    EXPECT_GT(intake->max(), *curve.Points.back().NASEM);
}

TEST_F(TIntakeChartViewTest, DryCowRunsTowardCalvingAndMarksNoPointBeyondTheAxis) {
    TVeskDairy model = Animal(tpSeca);
    // 100 days to calving lies beyond the 60-day axis, so the own marker must stay empty.
    model.Freshenning = 100;
    const TIntakeCurve curve = *IntakeCurve(model);
    FChart.ShowCurve(curve, 12, '.');
    QValueAxis* days = Axis(Qt::Horizontal);
    EXPECT_EQ(days->titleText(), "Días para el parto");
    EXPECT_EQ(days->min(), 0);
    EXPECT_EQ(days->max(), 60);
    EXPECT_TRUE(days->isReverse());
    // The line's points run from 60 down to 0, matching the reversed axis.
    ExpectOnCurve(Points("Estimado (Vesk)"), curve, EstimateOf, 60, 0);
    // Indexing [0] relies on the scatter series staying in the chart even when it has no points.
    EXPECT_TRUE(Series<QScatterSeries>("Este animal")[0]->points().isEmpty());
    // No milk, no axis of its, no yield.
    EXPECT_TRUE(Points("Leche").isEmpty());
    EXPECT_FALSE(Axis(Qt::AlignRight)->isVisible());
    EXPECT_FALSE(Legend().contains("Leche"));
    EXPECT_TRUE(Texts().isEmpty());
}

// A curve with a gap draws one line per run, and the legend names each intake once.
TEST_F(TIntakeChartViewTest, GapSplitsTheLineAndTheBand) {
    TIntakeCurve curve = *IntakeCurve(Animal(tpVaquilla));
    // Clearing Estimate at indices 20–24 cuts the estimate into two runs, and the band follows it.
    for (std::size_t i = 20; i < 25; ++i)
        curve.Points[i].Estimate.reset();
    FChart.ShowCurve(curve, 8, '.');
    const std::vector<QLineSeries*> lines = Series<QLineSeries>("Estimado (Vesk)");
    ASSERT_EQ(lines.size(), 2u);
    ExpectOnCurve(lines[0]->points(), curve, EstimateOf, 100, 290);
    ExpectOnCurve(lines[1]->points(), curve, EstimateOf, 350, 700);
    EXPECT_EQ(Series<QAreaSeries>("Rango del ofrecido").size(), 2u);
    // The legend counts only visible markers, so later runs of a split series must not add a
    // second entry.
    EXPECT_EQ(Legend().count("Estimado (Vesk)"), 1);
    EXPECT_EQ(Legend().count("Rango del ofrecido"), 1);

    // Joined again, one line is left.
    const TIntakeCurve joined = *IntakeCurve(Animal(tpVaquilla));
    // A curve without gaps must remove the second run's series rather than leave it behind.
    FChart.ShowCurve(joined, 8, '.');
    EXPECT_EQ(Series<QLineSeries>("Estimado (Vesk)").size(), 1u);
    ExpectOnCurve(Points("Estimado (Vesk)"), joined, EstimateOf, 100, 700);
}

TEST_F(TIntakeChartViewTest, NoCurveClearsTheChart) {
    FChart.ShowCurve(*IntakeCurve(Animal(tpProduccion)), 10, '.');
    // nullopt empties every series but keeps them, which is why the scatter can still be indexed
    // below.
    FChart.ShowCurve(std::nullopt, 10, '.');
    for (const char* name : {"Estimado (Vesk)", "NASEM 2021", "Ofrecido", "Leche"})
        EXPECT_TRUE(Points(name).isEmpty()) << name;
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_FALSE(Axis(Qt::AlignRight)->isVisible());
    EXPECT_FALSE(Legend().contains("Leche"));
    EXPECT_TRUE(Series<QScatterSeries>("Este animal")[0]->points().isEmpty());
}

// One tooltip case: the decimal separator passed to ShowCurve and the exact text expected.
struct TTipCase {
    char Separator;
    const char* Expected;
};

class TIntakeChartViewTip : public TIntakeChartViewTest,
                            public testing::WithParamInterface<TTipCase> {};

// The mouse over the plot shows the point of the axis nearest to it.
TEST_P(TIntakeChartViewTip, ShowsTheValuesUnderTheMouse) {
    TVeskDairy model = Animal(tpVaquilla);
    model.ADG = 0.8f;
    // The separator given here decides the decimal mark inside the tooltip.
    FChart.ShowCurve(*IntakeCurve(model), 8, GetParam().Separator);
    QChartView* view = FChart.findChild<QChartView*>();
    // Maps data point (350, 5) to viewport coordinates through the chart, the scene and the view;
    // 5 only places the mouse inside the plot, since the tip reports the axis point nearest in x.
    const QPointF at350 = Chart().mapToPosition(QPointF(350, 5));
    const QPoint position = view->mapFromScene(Chart().mapToScene(at350));
    QTest::mouseMove(view->viewport(), position);
    EXPECT_EQ(QToolTip::text().toStdString(), GetParam().Expected);
    // Moving to a corner outside the plot must hide the tip, and qWaitFor polls until it does or
    // times out.
    QTest::mouseMove(view->viewport(), QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Separators, TIntakeChartViewTip,
    testing::Values(TTipCase{'.', "Peso vivo (kg): 350\nConsumo estimado (Vesk): 8.01\n"
                                  "Consumo NASEM 2021: 8.27"},
                    TTipCase{',', "Peso vivo (kg): 350\nConsumo estimado (Vesk): 8,01\n"
                                  "Consumo NASEM 2021: 8,27"}));

class TIntakeChartViewImage : public TIntakeChartViewTest {
protected:
    void SetUp() override {
        TIntakeChartViewTest::SetUp();
        // Each image test saves a default lactating cow with an offer of 10.
        FChart.ShowCurve(*IntakeCurve(Animal(tpProduccion)), 10, '.');
    }
    // The name is appended to the folder path as is, so it must start with a slash.
    QString Path(const char* name) const { return QString::fromStdString(FFolder.Path() + name); }

    TTempFolder FFolder{"chart_image"};
};

TEST_F(TIntakeChartViewImage, PngHoldsTheChartAsShown) {
    const QString path = Path("/grafico.png");
    // An empty string means success; a failing save returns a non-empty message.
    EXPECT_EQ(FChart.SaveImage(path, TIntakeChart::TImageFormat::Png), "");
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG"));
    // deviceIndependentSize divides out the device pixel ratio, so a high-DPI save still matches
    // the widget size.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), FChart.size());
    // Sampling every fourth pixel and finding more than 20 colours shows the image holds a drawn
    // chart and not a blank fill.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
}

TEST_F(TIntakeChartViewImage, SvgHoldsTheChartsTexts) {
    const QString path = Path("/grafico.svg");
    EXPECT_EQ(FChart.SaveImage(path, TIntakeChart::TImageFormat::Svg), "");
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    // The SVG's view box must span the widget's own size.
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), FChart.size()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The yield text here is for the default cow's DIM, not the DIM of 40 used in the first test.
    for (const char* shown :
         {"Días de lactación", "Estimado (Vesk)", "NASEM 2021", "Rango del ofrecido", "Ofrecido",
          "Este animal", "Leche", "Leche a 305 días: 2558 kg · pico de 10.0 kg el día 65"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
}

// A file that cannot be written leaves nothing behind, not even a part of the image.
TEST_F(TIntakeChartViewImage, FailingSaveLeavesNothing) {
    for (const auto format : {TIntakeChart::TImageFormat::Png, TIntakeChart::TImageFormat::Svg}) {
        // The missing subfolder "falta" must make the save fail without being created.
        EXPECT_NE(FChart.SaveImage(Path("/falta/grafico"), format), "");
        EXPECT_FALSE(std::filesystem::exists(FFolder.Path() + "/falta"));
    }
    // The folder must be empty afterwards, with no partial or temporary file left behind.
    EXPECT_EQ(FFolder.Entries(), 0);
}

} // namespace
