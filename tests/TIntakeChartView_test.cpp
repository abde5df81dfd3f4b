#include "ui/chartmodule/TIntakeChartView.h"

#include "model/AnimalInputs.h"
#include "model/IntakeCurve.h"
#include "model/UVesk.h"
#include "temp_folder.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFile>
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

#include <filesystem>
#include <optional>
#include <string>

namespace {

TVeskDairy Animal(uint8_t tipo) {
    TVeskDairy model;
    SetDefaultAnimal(model);
    model.Tipo = tipo;
    return model;
}

// The chart shown in a window of its own, as the chart page shows it.
class TIntakeChartViewTest : public testing::Test {
protected:
    void SetUp() override {
        FChart.resize(600, 320);
        FChart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FChart));
    }

    QChart& Chart() { return *FChart.findChild<QChartView*>()->chart(); }
    template <class T> std::vector<T*> Series(const QString& name) {
        std::vector<T*> found;
        for (QAbstractSeries* series : Chart().series())
            if (series->name() == name)
                if (auto* typed = qobject_cast<T*>(series))
                    found.push_back(typed);
        return found;
    }
    QList<QPointF> Points(const QString& name) {
        QList<QPointF> points;
        for (QLineSeries* line : Series<QLineSeries>(name))
            points += line->points();
        return points;
    }
    QValueAxis* Axis(Qt::Orientation orientation) {
        return qobject_cast<QValueAxis*>(Chart().axes(orientation).value(0));
    }
    // The names that the legend shows, in its order, once it has been laid out again.
    QStringList Legend() {
        QCoreApplication::processEvents();
        QStringList names;
        for (QLegendMarker* marker : Chart().legend()->markers())
            if (marker->isVisible())
                names.append(marker->label());
        return names;
    }

    TIntakeChartView FChart{nullptr};
};

TEST_F(TIntakeChartViewTest, LactatingCowShowsBothIntakesTheBandTheOfferAndItsOwnDay) {
    TVeskDairy model = Animal(tpProduccion);
    model.DIM = 40;
    const TIntakeCurve curve = *IntakeCurve(model);
    FChart.ShowCurve(curve, 10, '.');

    EXPECT_EQ(Legend(), QStringList({"Estimado (Vesk)", "NASEM 2021", "Rango del ofrecido",
                                     "Ofrecido", "Este animal"}));
    // No estimate in the first six days: its line starts on day 7.
    const QList<QPointF> estimate = Points("Estimado (Vesk)");
    ASSERT_EQ(estimate.size(), 299);
    EXPECT_EQ(estimate.front(), QPointF(7, *curve.Points[6].Estimate));
    EXPECT_EQ(estimate.back().x(), 305);
    EXPECT_EQ(Points("NASEM 2021").size(), 305);
    // The band follows the estimate from 85 % to 105 %.
    const std::vector<QAreaSeries*> bands = Series<QAreaSeries>("Rango del ofrecido");
    ASSERT_EQ(bands.size(), 1u);
    const QPointF low = bands[0]->lowerSeries()->at(53);
    const QPointF high = bands[0]->upperSeries()->at(53);
    EXPECT_EQ(low.x(), 60);
    EXPECT_NEAR(low.y(), 0.85 * *curve.Points[59].Estimate, 1e-9);
    EXPECT_NEAR(high.y(), 1.05 * *curve.Points[59].Estimate, 1e-9);
    EXPECT_EQ(Points("Ofrecido"), QList<QPointF>({QPointF(1, 10), QPointF(305, 10)}));
    const std::vector<QScatterSeries*> own = Series<QScatterSeries>("Este animal");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->points(),
              QList<QPointF>({QPointF(40, *curve.Own.Estimate), QPointF(40, *curve.Own.NASEM)}));

    QValueAxis* days = Axis(Qt::Horizontal);
    EXPECT_EQ(days->titleText(), "Días de lactación");
    EXPECT_EQ(days->min(), 0);
    EXPECT_EQ(days->max(), 305);
    EXPECT_FALSE(days->isReverse());
    QValueAxis* intake = Axis(Qt::Vertical);
    EXPECT_EQ(intake->titleText(), "Consumo de materia seca (kg/día)");
    EXPECT_EQ(intake->min(), 0);
    EXPECT_GT(intake->max(), 1.05 * *curve.Points.back().Estimate);
    EXPECT_GT(intake->max(), *curve.Points.back().NASEM);
}

TEST_F(TIntakeChartViewTest, DryCowRunsTowardCalvingAndMarksNoPointBeyondTheAxis) {
    TVeskDairy model = Animal(tpSeca);
    model.Freshenning = 100;
    FChart.ShowCurve(*IntakeCurve(model), 12, '.');
    QValueAxis* days = Axis(Qt::Horizontal);
    EXPECT_EQ(days->titleText(), "Días para el parto");
    EXPECT_EQ(days->min(), 0);
    EXPECT_EQ(days->max(), 60);
    EXPECT_TRUE(days->isReverse());
    EXPECT_EQ(Points("Estimado (Vesk)").size(), 61);
    EXPECT_TRUE(Series<QScatterSeries>("Este animal")[0]->points().isEmpty());
}

// A curve with a gap draws one line per run, and the legend names each intake once.
TEST_F(TIntakeChartViewTest, GapSplitsTheLineAndTheBand) {
    TIntakeCurve curve = *IntakeCurve(Animal(tpVaquilla));
    for (std::size_t i = 20; i < 25; ++i)
        curve.Points[i].Estimate.reset();
    FChart.ShowCurve(curve, 8, '.');
    const std::vector<QLineSeries*> lines = Series<QLineSeries>("Estimado (Vesk)");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->count(), 20);
    EXPECT_EQ(lines[1]->count(), 36);
    EXPECT_EQ(Series<QAreaSeries>("Rango del ofrecido").size(), 2u);
    EXPECT_EQ(Legend().count("Estimado (Vesk)"), 1);
    EXPECT_EQ(Legend().count("Rango del ofrecido"), 1);

    // Joined again, one line is left.
    FChart.ShowCurve(*IntakeCurve(Animal(tpVaquilla)), 8, '.');
    EXPECT_EQ(Series<QLineSeries>("Estimado (Vesk)").size(), 1u);
    EXPECT_EQ(Points("Estimado (Vesk)").size(), 61);
}

TEST_F(TIntakeChartViewTest, NoCurveClearsTheChart) {
    FChart.ShowCurve(*IntakeCurve(Animal(tpProduccion)), 10, '.');
    FChart.ShowCurve(std::nullopt, 10, '.');
    for (const char* name : {"Estimado (Vesk)", "NASEM 2021", "Ofrecido"})
        EXPECT_TRUE(Points(name).isEmpty()) << name;
    EXPECT_TRUE(Series<QScatterSeries>("Este animal")[0]->points().isEmpty());
}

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
    FChart.ShowCurve(*IntakeCurve(model), 8, GetParam().Separator);
    QChartView* view = FChart.findChild<QChartView*>();
    const QPointF at350 = Chart().mapToPosition(QPointF(350, 5));
    const QPoint position = view->mapFromScene(Chart().mapToScene(at350));
    QTest::mouseMove(view->viewport(), position);
    EXPECT_EQ(QToolTip::text().toStdString(), GetParam().Expected);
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
        FChart.ShowCurve(*IntakeCurve(Animal(tpProduccion)), 10, '.');
    }
    QString Path(const char* name) const { return QString::fromStdString(FFolder.Path() + name); }

    TTempFolder FFolder{"chart_image"};
};

TEST_F(TIntakeChartViewImage, PngHoldsTheChartAsShown) {
    const QString path = Path("/grafico.png");
    EXPECT_EQ(FChart.SaveImage(path, TIntakeChart::TImageFormat::Png), "");
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG"));
    EXPECT_EQ(image.deviceIndependentSize().toSize(), FChart.size());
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
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), FChart.size()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* shown : {"Días de lactación", "Estimado (Vesk)", "NASEM 2021",
                              "Rango del ofrecido", "Ofrecido", "Este animal"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
}

// A file that cannot be written leaves nothing behind, not even a part of the image.
TEST_F(TIntakeChartViewImage, FailingSaveLeavesNothing) {
    for (const auto format : {TIntakeChart::TImageFormat::Png, TIntakeChart::TImageFormat::Svg}) {
        EXPECT_NE(FChart.SaveImage(Path("/falta/grafico"), format), "");
        EXPECT_FALSE(std::filesystem::exists(FFolder.Path() + "/falta"));
    }
    EXPECT_EQ(FFolder.Entries(), 0);
}

} // namespace
