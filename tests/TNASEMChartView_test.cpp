/*
 * Tests the chart view that shows Vesk's NASEM table as stacked bars, one per nutrient, with a
 * reference line and a percentage axis. The fixture shows the view at a fixed size and waits until
 * it is exposed. It then reaches into the widget tree for the chart, its stacked bar series, the
 * series' vertical axis and the scene's text labels, so each test can check what ShowTable
 * produced. A derived fixture fills the chart with the default table and saves it as PNG and SVG
 * under a temporary folder.
 */
#include "ui/chartmodule/TNASEMChartView.h"

#include "model/AnimalInputs.h"
#include "model/NASEMTable.h"
#include "model/UVesk.h"
#include "temp_folder.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The default animal: Vesk gives 96 % of NASEM's energy, 111 % of its calcium, 117 % of its
// phosphorus, 181 % of its magnesium and 85 % of its potassium.
TNASEMTable DefaultTable() {
    TVeskDairy model;
    SetDefaultAnimal(model);
    // The percentages listed above hold for this day in milk; changing it changes the expected
    // labels below.
    model.DIM = 52;
    // Dereferencing assumes the default animal yields a table.
    return *NASEMTable(model);
}

class TNASEMChartViewTest : public testing::Test {
protected:
    void SetUp() override {
        FChart.resize(330, 210);
        FChart.show();
        // Bars and labels are laid out only once the view is shown; a fatal failure here makes
        // gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FChart));
    }

    // The view must hold a QChartView; the result of findChild is dereferenced without a check.
    QChart& Chart() { return *FChart.findChild<QChartView*>()->chart(); }
    QStackedBarSeries& Bars() {
        for (QAbstractSeries* series : Chart().series())
            if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
                return *bars;
        // A chart without a stacked series makes the calling test fail with this exception.
        throw std::logic_error("no bars");
    }
    // The value of each bar in each set: below, within and above 90 % to 110 %.
    std::vector<std::vector<double>> Sets() {
        std::vector<std::vector<double>> sets;
        for (QBarSet* set : Bars().barSets()) {
            sets.emplace_back();
            for (int i = 0; i < set->count(); ++i)
                sets.back().push_back(set->at(i));
        }
        return sets;
    }
    // The texts written on the chart's scene besides its axes', left to right.
    std::vector<QString> Values() {
        // Pairs of x position and text; sorting pairs orders by x first, so labels read in bar
        // order.
        std::vector<std::pair<double, QString>> found;
        for (QGraphicsItem* item : Chart().scene()->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                found.emplace_back(text->scenePos().x(), text->text());
        std::sort(found.begin(), found.end());
        std::vector<QString> texts;
        for (const auto& [x, text] : found)
            texts.push_back(text);
        return texts;
    }
    QValueAxis& Percent() {
        // value(0) takes the first vertical axis attached to the bar series.
        return *qobject_cast<QValueAxis*>(Chart().axes(Qt::Vertical, &Bars()).value(0));
    }

    // No parent, so the view is a top-level window the fixture can resize and show.
    TNASEMChartView FChart{nullptr};
};

TEST_F(TNASEMChartViewTest, EachBarIsItsRatioInTheColourOfItsBand) {
    FChart.ShowTable(DefaultTable(), ',');
    const std::vector<std::vector<double>> sets = Sets();
    const TNASEMTable table = DefaultTable();
    const double energy = *table[nnEnergy].Ratio;
    const double calcium = *table[nnCalcium].Ratio;
    const double phosphorus = *table[nnPhosphorus].Ratio;
    const double magnesium = *table[nnMagnesium].Ratio;
    const double potassium = *table[nnPotassium].Ratio;
    // Each ratio lands in exactly one band set and is zero in the other two: potassium at 85 % is
    // below 90, energy at 96 % is within, and calcium, phosphorus and magnesium at 111, 117 and
    // 181 % are above 110.
    EXPECT_EQ(sets, (std::vector<std::vector<double>>{
                        {0, 0, 0, 0, potassium},
                        {energy, 0, 0, 0, 0},
                        {0, calcium, phosphorus, magnesium, 0},
                    }));
    EXPECT_EQ(Values(), (std::vector<QString>{"96 %", "111 %", "117 %", "181 %", "85 %"}));
    // Bars below the band are red and bars above it blue.
    EXPECT_EQ(Bars().barSets()[0]->color(), QColor(0xc6, 0x28, 0x28));
    EXPECT_EQ(Bars().barSets()[2]->color(), QColor(0x1e, 0x6f, 0xd0));
    EXPECT_EQ(Chart().title(), "Vesk frente a NASEM 2021");
}

TEST_F(TNASEMChartViewTest, LineAtOneHundredAndRoomAboveTheHighest) {
    TNASEMTable table = DefaultTable();
    // Ratios are in percent; the axis must leave at least a tenth of headroom above the tallest
    // bar, so 1136 needs a top of 1249.6 or more.
    table[nnMagnesium].Ratio = 1136;
    FChart.ShowTable(table, '.');
    EXPECT_GE(Percent().max(), 1136 * 1.1);
    EXPECT_EQ(Percent().min(), 0);
    QLineSeries* line = nullptr;
    for (QAbstractSeries* series : Chart().series())
        line = line ? line : qobject_cast<QLineSeries*>(series);
    ASSERT_NE(line, nullptr);
    for (const QPointF& point : line->points())
        EXPECT_EQ(point.y(), 100);

    // Low ratios keep the band around 100 % in view.
    table[nnMagnesium].Ratio = 20;
    FChart.ShowTable(table, '.');
    // With magnesium at 20, the tallest bar is phosphorus at 117 %, yet the top must reach at
    // least 130 and stay at most 200.
    EXPECT_GE(Percent().max(), 130);
    EXPECT_LE(Percent().max(), 200);
}

// Where Vesk has no amount (its calculation fails) a bar has no value and says so; no table
// clears every bar.
TEST_F(TNASEMChartViewTest, BarWithoutRatioSaysSo) {
    TNASEMTable table = DefaultTable();
    table[nnCalcium].Ratio.reset();
    FChart.ShowTable(table, '.');
    // Calcium is the second bar, so its label is the second from the left.
    EXPECT_EQ(Values()[1], "Sin valor");
    for (const std::vector<double>& set : Sets())
        EXPECT_EQ(set[1], 0);
    // Showing std::nullopt gives no table: all five bars read Sin valor and sit at zero in every
    // set.
    FChart.ShowTable(std::nullopt, '.');
    EXPECT_EQ(Values(), std::vector<QString>(5, QStringLiteral("Sin valor")));
    for (const std::vector<double>& set : Sets())
        EXPECT_EQ(set, std::vector<double>(5, 0));
}

class TNASEMChartViewImage : public TNASEMChartViewTest {
protected:
    void SetUp() override {
        TNASEMChartViewTest::SetUp();
        FChart.ShowTable(DefaultTable(), ',');
    }
    // Names are appended directly to the folder path, so callers include the leading slash.
    QString Path(const char* name) const { return QString::fromStdString(FFolder.Path() + name); }

    TTempFolder FFolder{"nasem_chart_image"};
};

TEST_F(TNASEMChartViewImage, PngAndSvgHoldTheChartAsShown) {
    // SaveImage returns an error text, empty on success.
    EXPECT_EQ(FChart.SaveImage(Path("/nasem.png"), TChart::TImageFormat::Png), "");
    QImage image;
    ASSERT_TRUE(image.load(Path("/nasem.png"), "PNG"));
    // The device independent size matches the widget even where the screen scale gives the PNG
    // more pixels than the widget has.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), FChart.size());

    EXPECT_EQ(FChart.SaveImage(Path("/nasem.svg"), TChart::TImageFormat::Svg), "");
    QFile file(Path("/nasem.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    // The SVG must carry the chart's words as text: the title, the axis title, bar names and a bar
    // label.
    for (const char* shown : {"Vesk frente a NASEM 2021", "% de NASEM", "ENL", "Mg", "181 %"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(shown))) << shown;
}

TEST_F(TNASEMChartViewImage, FailingSaveLeavesNothing) {
    // The subfolder falta does not exist, so saving into it must return a message.
    EXPECT_NE(FChart.SaveImage(Path("/falta/nasem.png"), TChart::TImageFormat::Png), "");
    // The failed save must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(FFolder.Path() + "/falta"));
}

} // namespace
