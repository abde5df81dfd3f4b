/*
 * Tests the lactation chart view, which plots the NASEM energy (ENL) and protein (PM) densities of
 * an IntakeCurve against days, in a real window. Show calls ShowCurve and then processes events,
 * so layout and legend are current before anything is read. The helpers find line series by name
 * while skipping scatters, collect the scatter points that mark the animal's own day, find axes by
 * side, and map a value on the energy axis to a viewport position. The tests check titles, axis
 * ranges and colours, gaps, tooltips and saved files. ShowCurve replaces the previous content, so
 * sequences of calls check clearing and restoring.
 */
#include "ui/chartmodule/TLactationChartView.h"

#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "temp_folder.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Starts from SetDefaultAnimal so each test sets only the fields it checks.
TVeskDairy Animal(uint8_t tipo) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = tipo;
    return model;
}

// The chart shown in a window of its own, as the page "NASEM 2021" shows it.
class TLactationChartViewTest : public testing::Test {
protected:
    // A fixed size keeps mapped mouse positions and saved image sizes repeatable, and waiting for
    // exposure gives the chart a real layout first.
    void SetUp() override {
        FChart.resize(600, 320);
        FChart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FChart));
    }

    // Assumes the widget holds a QChartView child and takes the first one found.
    QChartView& View() { return *FChart.findChild<QChartView*>(); }
    // Shows curve and lets the chart lay itself out again, as it has before the user sees it.
    void Show(const std::optional<TIntakeCurve>& curve, char separator) {
        FChart.ShowCurve(curve, separator);
        QCoreApplication::processEvents();
    }
    QChart& Chart() { return *View().chart(); }
    // The points of every line of the series named name, in order.
    QList<QPointF> Points(const QString& name) {
        QList<QPointF> points;
        for (QAbstractSeries* series : Chart().series())
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line && !qobject_cast<QScatterSeries*>(series) && line->name() == name)
                points += line->points();
        return points;
    }
    // The first line of the series named name.
    QLineSeries* Series(const QString& name) {
        for (QAbstractSeries* series : Chart().series())
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line && !qobject_cast<QScatterSeries*>(series) && line->name() == name)
                return line;
        return nullptr;
    }
    // Gathers the points of every scatter series in chart order; for an own day on the axis this
    // is its energy point, then its protein point.
    QList<QPointF> Marked() {
        QList<QPointF> points;
        for (QAbstractSeries* series : Chart().series())
            if (auto* own = qobject_cast<QScatterSeries*>(series))
                points += own->points();
        return points;
    }
    // Returns null when no axis sits on that side or when it is not a QValueAxis.
    QValueAxis* Axis(Qt::Alignment alignment) {
        for (QAbstractAxis* axis : Chart().axes())
            if (axis->alignment() == alignment)
                return qobject_cast<QValueAxis*>(axis);
        return nullptr;
    }
    QStringList Legend() {
        QCoreApplication::processEvents();
        QStringList names;
        // A hidden legend counts as empty, because this chart colours its axis titles in place of
        // a legend.
        if (Chart().legend()->isVisible())
            for (QLegendMarker* marker : Chart().legend()->markers())
                if (marker->isVisible())
                    names.append(marker->label());
        return names;
    }
    // Where the value (day, y) of the energy's axis lies in the view's viewport.
    QPoint At(double day, double energy) {
        // Using the first energy line makes mapToPosition go through that series' axes, so the
        // value is placed on the left, energy axis.
        QLineSeries* line = nullptr;
        for (QAbstractSeries* series : Chart().series())
            if (series->name() == QStringLiteral("ENL NASEM 2021") && !line)
                line = qobject_cast<QLineSeries*>(series);
        const QPointF inChart = Chart().mapToPosition(QPointF(day, energy), line);
        return View().mapFromScene(Chart().mapToScene(inChart));
    }

    // No parent, so the view is its own top-level window.
    TLactationChartView FChart{nullptr};
};

// Each point of the chart lies on the curve it was given: lines may leave out points that do not
// change their shape, never add any.
void ExpectOnCurve(const QList<QPointF>& drawn, const TIntakeCurve& curve, bool energy) {
    ASSERT_FALSE(drawn.isEmpty());
    for (const QPointF& point : drawn) {
        // The index is round(x − From), which takes a one-day step; the next check catches any
        // other step by comparing that point's own Axis.
        const TCurvePoint& at =
            curve.Points[static_cast<std::size_t>(std::lround(point.x() - curve.Axis.From))];
        ASSERT_EQ(at.Axis, point.x());
        // An exact comparison, so the chart must draw the curve's values unscaled.
        EXPECT_EQ(point.y(), energy ? *at.Energy : *at.Protein) << point.x();
    }
}

TEST_F(TLactationChartViewTest, LactatingCowAlongHerLactationWithHerDayMarked) {
    TVeskDairy model = Animal(tpProduccion);
    // DIM 150 places the marks at day 150; DiasGestacion is set as well before the curve is built.
    model.DIM = 150;
    model.DiasGestacion = 60;
    const TIntakeCurve curve = *IntakeCurve(model);
    Show(curve, ',');

    EXPECT_EQ(Chart().title(), "A lo largo de la lactación");
    EXPECT_EQ(FChart.accessibleName(), "A lo largo de la lactación");
    // The axes, in the colours of their lines, stand for the legend.
    EXPECT_TRUE(Legend().isEmpty());
    EXPECT_EQ(Axis(Qt::AlignLeft)->titleText(), "ENL (Mcal/kg MS)");
    EXPECT_EQ(Axis(Qt::AlignRight)->titleText(), "PM (% MS)");
    // The axis titles take their lines' colours, which is what lets them stand in for the legend.
    EXPECT_EQ(Axis(Qt::AlignLeft)->titleBrush().color(), Series("ENL NASEM 2021")->color());
    EXPECT_EQ(Axis(Qt::AlignRight)->titleBrush().color(), Series("PM NASEM 2021")->color());
    const QList<QPointF> energy = Points("ENL NASEM 2021");
    ExpectOnCurve(energy, curve, true);
    EXPECT_EQ(energy.front().x(), 1);
    EXPECT_EQ(energy.back().x(), 305);
    ExpectOnCurve(Points("PM NASEM 2021"), curve, false);
    EXPECT_EQ(Marked(),
              QList<QPointF>({QPointF(150, *curve.Own.Energy), QPointF(150, *curve.Own.Protein)}));

    QValueAxis* days = Axis(Qt::AlignBottom);
    EXPECT_EQ(days->titleText(), "Días de lactación");
    EXPECT_EQ(days->max(), 305);
    EXPECT_FALSE(days->isReverse());
    // Each density on its own axis, which holds all of it.
    for (const auto& [alignment, energyAxis] :
         {std::pair{Qt::AlignLeft, true}, std::pair{Qt::AlignRight, false}}) {
        QValueAxis* axis = Axis(alignment);
        ASSERT_NE(axis, nullptr);
        for (const TCurvePoint& point : curve.Points) {
            // Dereferencing assumes that every point of this default cow has both densities.
            const double value = energyAxis ? *point.Energy : *point.Protein;
            EXPECT_LE(axis->min(), value);
            EXPECT_GE(axis->max(), value);
        }
    }
    EXPECT_EQ(Axis(Qt::AlignLeft)->titleText(), "ENL (Mcal/kg MS)");
    EXPECT_EQ(Axis(Qt::AlignRight)->titleText(), "PM (% MS)");
}

// A dry cow's chart runs down to calving; her own day beyond the axis is not marked.
TEST_F(TLactationChartViewTest, DryCowUpToCalving) {
    TVeskDairy model = Animal(tpSeca);
    // 30 days to calving lies within the 60-day axis, so both own marks appear; 100 days, set
    // below, lies beyond it and leaves none.
    model.Freshenning = 30;
    Show(*IntakeCurve(model), '.');
    EXPECT_EQ(Chart().title(), "Hasta el parto");
    EXPECT_EQ(FChart.accessibleName(), "Hasta el parto");
    QValueAxis* days = Axis(Qt::AlignBottom);
    EXPECT_EQ(days->titleText(), "Días para el parto");
    EXPECT_EQ(days->max(), 60);
    EXPECT_TRUE(days->isReverse());
    EXPECT_EQ(Marked().size(), 2);

    model.Freshenning = 100;
    Show(*IntakeCurve(model), '.');
    EXPECT_TRUE(Marked().isEmpty());
}

// A heifer has no such chart, and neither has an animal without a curve; a cow after them has it
// again.
TEST_F(TLactationChartViewTest, HeiferOrNoCurveLeavesTheChartEmpty) {
    // A cow is shown first so that the clearing done by the cases below can be seen.
    Show(*IntakeCurve(Animal(tpProduccion)), '.');
    // A heifer's curve and no curve at all must both leave no title, lines, marks or legend.
    for (const std::optional<TIntakeCurve>& none :
         {std::optional<TIntakeCurve>(IntakeCurve(Animal(tpVaquilla))),
          std::optional<TIntakeCurve>()}) {
        Show(none, '.');
        EXPECT_EQ(Chart().title(), "");
        EXPECT_EQ(FChart.accessibleName(), "");
        EXPECT_TRUE(Points("ENL NASEM 2021").isEmpty());
        EXPECT_TRUE(Points("PM NASEM 2021").isEmpty());
        EXPECT_TRUE(Marked().isEmpty());
        EXPECT_TRUE(Legend().isEmpty());
    }
    // A dry cow shown afterwards must bring the title and lines back.
    Show(*IntakeCurve(Animal(tpSeca)), '.');
    EXPECT_EQ(Chart().title(), "Hasta el parto");
    EXPECT_FALSE(Points("ENL NASEM 2021").isEmpty());
}

// Days where the NASEM intake is outside its equation leave a gap in both lines, and the mouse
// there says so.
TEST_F(TLactationChartViewTest, GapSplitsTheLinesAndTheMouseSaysWhy) {
    TIntakeCurve curve = *IntakeCurve(Animal(tpProduccion));
    // With the axis starting at day 1, indices 99–109 are days 100–110, so both lines split around
    // them.
    for (std::size_t i = 99; i < 110; ++i) {
        curve.Points[i].Energy.reset();
        curve.Points[i].Protein.reset();
    }
    Show(curve, ',');
    int lines = 0;
    for (QAbstractSeries* series : Chart().series())
        lines += series->name() == QStringLiteral("ENL NASEM 2021");
    EXPECT_EQ(lines, 2);
    for (const QPointF& point : Points("ENL NASEM 2021"))
        EXPECT_TRUE(point.x() < 100 || point.x() > 110) << point.x();

    // Day 105 lies inside the gap, and the bottom of the energy axis keeps the mouse within the
    // plot.
    QTest::mouseMove(View().viewport(), At(105, Axis(Qt::AlignLeft)->min()));
    EXPECT_EQ(QToolTip::text().toStdString(),
              "Días de lactación: 105\nENL NASEM 2021 (Mcal/kg MS): Fuera del dominio de la "
              "ecuación NASEM\nPM NASEM 2021 (% MS): Fuera del dominio de la ecuación NASEM");
}

// One tooltip case: the decimal separator and the day the mouse is moved to.
struct TTipCase {
    char Separator;
    int Day;
};

class TLactationChartViewTip : public TLactationChartViewTest,
                               public testing::WithParamInterface<TTipCase> {};

// The mouse over the plot shows the day nearest to it and both densities there.
TEST_P(TLactationChartViewTip, ShowsTheDayAndBothDensities) {
    const TIntakeCurve curve = *IntakeCurve(Animal(tpProduccion));
    Show(curve, GetParam().Separator);
    // Day − 1 is the index because the lactation axis starts at day 1.
    const TCurvePoint& point = curve.Points[static_cast<std::size_t>(GetParam().Day - 1)];
    QTest::mouseMove(View().viewport(), At(GetParam().Day, *point.Energy));
    // Builds the expected three-decimal text by hand: 1.2346 rounds to 1235, and inserting the
    // separator three from the end gives "1.235". This holds only for values of at least 1, since
    // no leading zero is added.
    std::string energy = std::to_string(std::lround(*point.Energy * 1000));
    energy.insert(energy.size() - 3, 1, GetParam().Separator);
    // Builds the same kind of text with two decimals: 14.567 rounds to 1457 and becomes "14,57"
    // with a comma.
    std::string protein = std::to_string(std::lround(*point.Protein * 100));
    protein.insert(protein.size() - 2, 1, GetParam().Separator);
    EXPECT_EQ(QToolTip::text().toStdString(),
              "Días de lactación: " + std::to_string(GetParam().Day) +
                  "\nENL NASEM 2021 (Mcal/kg MS): " + energy +
                  "\nPM NASEM 2021 (% MS): " + protein);
    // Leaving the plot must hide the tip before the next case runs.
    QTest::mouseMove(View().viewport(), QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// Each separator is paired with a different day, one early and one late in the lactation.
INSTANTIATE_TEST_SUITE_P(Days, TLactationChartViewTip,
                         testing::Values(TTipCase{'.', 60}, TTipCase{',', 200}));

class TLactationChartViewImage : public TLactationChartViewTest {
protected:
    void SetUp() override {
        TLactationChartViewTest::SetUp();
        // Each image test saves a default lactating cow shown with a comma separator.
        Show(*IntakeCurve(Animal(tpProduccion)), ',');
    }
    QString Path(const char* name) const { return QString::fromStdString(FFolder.Path() + name); }

    TTempFolder FFolder{"lactation_chart_image"};
};

TEST_F(TLactationChartViewImage, PngAndSvgHoldTheChartAsShown) {
    EXPECT_EQ(FChart.SaveImage(Path("/lactacion.png"), TChart::TImageFormat::Png), "");
    QImage image;
    ASSERT_TRUE(image.load(Path("/lactacion.png"), "PNG"));
    // deviceIndependentSize divides out the device pixel ratio, so the PNG matches the widget's
    // size even on high-DPI screens.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), FChart.size());

    EXPECT_EQ(FChart.SaveImage(Path("/lactacion.svg"), TChart::TImageFormat::Svg), "");
    QFile file(Path("/lactacion.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    // The chart's title must appear as the SVG's title element, and the axis titles as texts.
    for (const char* shown : {"<title>A lo largo de la lactación</title>", "ENL (Mcal/kg MS)",
                              "PM (% MS)", "Días de lactación"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(shown))) << shown;
}

TEST_F(TLactationChartViewImage, FailingSaveLeavesNothing) {
    // A missing subfolder must make the save return a message and must not create that subfolder.
    EXPECT_NE(FChart.SaveImage(Path("/falta/lactacion.png"), TChart::TImageFormat::Png), "");
    EXPECT_FALSE(std::filesystem::exists(FFolder.Path() + "/falta"));
}

} // namespace
