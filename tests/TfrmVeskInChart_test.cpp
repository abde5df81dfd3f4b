/*
 * Drives the main window's chart page through its widgets: showing the page, typing into its two
 * inputs, loading a model file, and saving the chart as PNG or SVG. The expected NASEM and
 * estimate texts come from IntakeCurve over the window's dairy model, formatted with two decimals,
 * so the page is compared with the calculation rather than with fixed numbers. File dialogs are
 * answered through AnswerDialog, error boxes are collected by TModalAnswer, and each fixture
 * writes into its own temporary folder.
 */
#include "ui/mainwindow/TfrmVeskIn.h"

#include "mapped_library.h"
#include "modal_answer.h"
#include "model/IntakeCurve.h"
#include "platform/number_text.h"
#include "temp_folder.h"
#include "window_test.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The optional is dereferenced unchecked, so callers pass values the curve is known to hold.
std::string Fixed(std::optional<double> value, char separator) {
    return FormatFixed(*value, 2, separator);
}

// The window's chart page as its user meets it.
class TfrmVeskInChartTest : public TWindowTest {
protected:
    void SetUp() override {
        Create();
        Show();
    }
    void ShowChart() { ClickTab("tsGrafico"); }
    std::string Value(const char* name) const { return Find<QLabel>(name)->text().toStdString(); }
    // The intakes of the window's model as the page must show them.
    std::optional<TIntakeCurve> Curve() const { return IntakeCurve(Dairy()); }
    // Presses "Guardar imagen..." and answers its dialog with name and the filter.
    bool SaveImage(const QString& name, const QString& filter) {
        // Sets the filter by selection and also emits filterSelected, so the window hears the
        // choice as it would from a user. The name is typed after the filter, so the filter cannot
        // replace it.
        return AnswerDialog<QFileDialog>(
            [&] { QTest::mouseClick(Find<QPushButton>("SaveImage"), Qt::LeftButton); },
            [&](QFileDialog& dialog) {
                dialog.selectNameFilter(filter);
                emit dialog.filterSelected(filter);
                dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                static_cast<QDialog&>(dialog).accept();
            });
    }

    // FailingSaveSaysWhyAndLeavesNothing counts this folder's entries.
    TTempFolder FFolder{"chart_page"};
};

// Run by ctest one test to a process, and first of its program under wine, so that nothing
// before has loaded Qt Charts (libQt6Charts.so, Qt6Charts.dll).
TEST_F(TfrmVeskInChartTest, FourthPageIsBuiltAndLoadsQtChartsWhenFirstShown) {
    auto* pages = Find<QTabWidget>("pc");
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->widget(3)->objectName(), "tsGrafico");
    EXPECT_EQ(pages->tabText(3), "Gráfico");
    EXPECT_FALSE(pages->tabIcon(3).isNull());
    EXPECT_EQ(FWindow->findChild<QWidget*>(QStringLiteral("ilCondicionCorporal")), nullptr);
    // Neither library is mapped before the page is first shown.
    EXPECT_FALSE(MappedLibrary("Qt6Charts"));
    EXPECT_FALSE(MappedLibrary("vesk-chart"));

    // Showing the page builds Chart rather than ChartFailure, with the default model's 3.00 and
    // 700 in the inputs.
    ShowChart();
    EXPECT_TRUE(MappedLibrary("Qt6Charts"));
    EXPECT_EQ(FWindow->findChild<QWidget*>(QStringLiteral("ChartFailure")), nullptr);
    EXPECT_NE(FWindow->findChild<QWidget*>(QStringLiteral("Chart")), nullptr);
    EXPECT_EQ(Text("ilCondicionCorporal"), "3.00");
    EXPECT_EQ(Text("ilPesoAdulto"), "700");
    EXPECT_EQ(Value("EstimateValue"), Estimate());
    EXPECT_EQ(Value("NASEMValue"), Fixed(Curve()->Own.NASEM, '.'));
}

// Each input moves the NASEM intake in the state whose equation reads it; the condition score is
// disabled in the others, the mature weight, which the requirements read, never.
TEST_F(TfrmVeskInChartTest, ChangedInputMovesTheValues) {
    // A condition score of 4.25 reaches the model and moves only NASEM. In the state chosen by
    // item 2 of rgTipo the score input is disabled, while a mature weight of 550 moves NASEM and
    // the estimate follows the curve.
    ShowChart();
    const std::string estimate = Value("EstimateValue");
    const std::string before = Value("NASEMValue");
    EXPECT_TRUE(Input("ilCondicionCorporal")->isEnabled());
    EXPECT_TRUE(Input("ilPesoAdulto")->isEnabled());
    Type("ilCondicionCorporal", "4.25");
    EXPECT_EQ(Dairy().CondicionCorporal, 4.25f);
    EXPECT_EQ(Value("NASEMValue"), Fixed(Curve()->Own.NASEM, '.'));
    EXPECT_NE(Value("NASEMValue"), before);
    EXPECT_EQ(Value("EstimateValue"), estimate);

    ClickTab("tsTipo");
    ClickItem("rgTipo", 2);
    ShowChart();
    EXPECT_FALSE(Input("ilCondicionCorporal")->isEnabled());
    EXPECT_TRUE(Input("ilPesoAdulto")->isEnabled());
    const std::string heifer = Value("NASEMValue");
    Type("ilPesoAdulto", "550");
    EXPECT_EQ(Dairy().PesoAdulto, 550.0f);
    EXPECT_EQ(Value("NASEMValue"), Fixed(Curve()->Own.NASEM, '.'));
    EXPECT_NE(Value("NASEMValue"), heifer);
    EXPECT_EQ(Value("EstimateValue"), Fixed(*Curve()->Own.Estimate, '.'));
}

// A value typed outside the input's limits reads as typed until the input is left.
TEST_F(TfrmVeskInChartTest, OutsideTheDomainShowsTheWordsInPlaceOfTheValue) {
    // 0 lies below the input's minimum: while typing, NASEM shows the words, and leaving with Tab
    // sets the input to 1.00.
    ShowChart();
    Type("ilCondicionCorporal", "0");
    EXPECT_EQ(Value("NASEMValue"), "Fuera del dominio de la ecuación NASEM");
    QTest::keyClick(Input("ilCondicionCorporal"), Qt::Key_Tab);
    EXPECT_EQ(Text("ilCondicionCorporal"), "1.00");
    EXPECT_EQ(Value("NASEMValue"), Fixed(Curve()->Own.NASEM, '.'));
}

// Days in milk 1 to 6 have no estimate of Vesk's.
TEST_F(TfrmVeskInChartTest, DayWithoutEstimateSaysSo) {
    {
        // Any box raised by typing day 3 is answered inside this scope.
        TModalAnswer errors;
        Type("ilSem", "3");
    }
    ShowChart();
    EXPECT_EQ(Value("EstimateValue"), "Sin valor");
    EXPECT_EQ(Value("NASEMValue"), Fixed(Curve()->Own.NASEM, '.'));
}

TEST_F(TfrmVeskInChartTest, ModelLoadedOnThePageIsShown) {
    ShowChart();
    // A minimal VM2 file with CRLF lines sets only Tipo and the two inputs; opening it while the
    // page is shown must refresh the page.
    const std::string path = FFolder.Path() + "/vaca.VM2";
    StoreFile(path, "[Data]\r\nTipo=0\r\nCondicionCorporal=4.5\r\nPesoAdulto=650\r\n");
    FWindow->FileOpen1Accept(QString::fromStdString(path));
    EXPECT_EQ(Text("ilCondicionCorporal"), "4.50");
    EXPECT_EQ(Text("ilPesoAdulto"), "650");
    EXPECT_EQ(Value("NASEMValue"), Fixed(Curve()->Own.NASEM, '.'));
}

// Builds its own window, so the decimal comma is set before creation, and the setting is restored
// at the end.
TEST(TfrmVeskInChartSeparator, ValuesTakeTheDecimalComma) {
    SetRegional({',', ""});
    TfrmVeskIn window;
    window.show();
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pc"));
    pages->setCurrentIndex(3);
    EXPECT_EQ(window.findChild<TNumericEdit*>(QStringLiteral("ilCondicionCorporal"))->text(),
              "3,00");
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("EstimateValue"))->text(),
              window.findChild<QLabel*>(QStringLiteral("ilEst"))->text());
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("NASEMValue"))->text().contains(u','));
    SetRegional({'.', ","});
}

// The PNG's device-independent size equals the Chart widget's size.
TEST_F(TfrmVeskInChartTest, SavedPngIsTheChart) {
    ShowChart();
    const QString path = QString::fromStdString(FFolder.Path() + "/grafico.png");
    TModalAnswer errors;
    ASSERT_TRUE(SaveImage(path, QStringLiteral("Imagen PNG (*.png)")));
    EXPECT_TRUE(errors.Boxes().empty());
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG"));
    EXPECT_EQ(image.deviceIndependentSize().toSize(),
              FWindow->findChild<QWidget*>(QStringLiteral("Chart"))->size());
}

// A name without an extension takes the filter's, and the filter decides the format.
TEST_F(TfrmVeskInChartTest, SavedSvgIsTheChart) {
    // Without an extension, the file is written as grafico.svg and must contain the text "Días de
    // lactación".
    ShowChart();
    const std::string path = FFolder.Path() + "/grafico";
    TModalAnswer errors;
    ASSERT_TRUE(SaveImage(QString::fromStdString(path), QStringLiteral("Imagen SVG (*.svg)")));
    EXPECT_TRUE(errors.Boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    QFile file(QString::fromStdString(path + ".svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    bool titled = false;
    while (!svg.atEnd()) {
        svg.readNext();
        titled =
            titled || (svg.isCharacters() && svg.text() == QStringLiteral("Días de lactación"));
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_TRUE(titled);
}

// A missing subfolder makes the save fail. It raises one box that starts with the message and the
// path, and the folder stays empty.
TEST_F(TfrmVeskInChartTest, FailingSaveSaysWhyAndLeavesNothing) {
    ShowChart();
    const QString path = QString::fromStdString(FFolder.Path() + "/falta/grafico.png");
    TModalAnswer errors;
    ASSERT_TRUE(SaveImage(path, QStringLiteral("Imagen PNG (*.png)")));
    ASSERT_EQ(errors.Boxes().size(), 1u);
    EXPECT_TRUE(errors.Boxes()[0].Text.startsWith(QStringLiteral("No se puede guardar la imagen ") +
                                                  path + QStringLiteral(": ")));
    EXPECT_EQ(FFolder.Entries(), 0);
}

} // namespace
