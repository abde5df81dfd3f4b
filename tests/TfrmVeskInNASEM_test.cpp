#include "ui/mainwindow/TfrmVeskIn.h"

#include "exchange/AminoAcidsCsv.h"
#include "exchange/NASEMCsv.h"
#include "mapped_library.h"
#include "modal_answer.h"
#include "model/AminoAcidTable.h"
#include "model/NASEMTable.h"
#include "temp_folder.h"
#include "window_test.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The window's page "NASEM 2021" as its user meets it.
class TfrmVeskInNASEMTest : public TWindowTest {
protected:
    void SetUp() override {
        Create();
        Show();
    }
    void ShowPage() { ClickTab("tsNASEM"); }
    QWidget* Page() const { return Find<QWidget>("tsNASEM"); }
    // The page's own input of that name; the mature weight has one on "Gráfico" too.
    TNumericEdit* PageInput(const char* name) const {
        auto* input = Page()->findChild<TNumericEdit*>(QLatin1String(name));
        EXPECT_NE(input, nullptr) << name;
        return input;
    }
    void TypeOnPage(const char* name, const char* text) {
        TNumericEdit* input = PageInput(name);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(8, input->height() / 2));
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, QString::fromLatin1(text));
    }
    QAbstractItemModel& Table() const { return *Find<QTableView>("NASEMTable")->model(); }
    QString Cell(TNASEMNutrient row, TNASEMColumn column) const {
        return Table().index(row, column).data().toString();
    }
    // The cells the page must show: the model's table at the window's inputs, a negative number
    // with a true minus sign, the ratio with its "%".
    QString Expected(TNASEMNutrient row, TNASEMColumn column, char separator = '.') const {
        const std::optional<TNASEMTable> table = NASEMTable(Dairy());
        QString text = QString::fromStdString(NASEMRowTexts((*table)[row], separator)[column]);
        text.replace(u'-', QChar(0x2212));
        return column == ncRatio && !text.isEmpty() ? text + QStringLiteral(" %") : text;
    }
    void ExpectTableOfTheModel(char separator = '.') const {
        for (std::size_t row = 0; row < NASEMNutrientCount; ++row)
            for (std::size_t column = 0; column < NASEMColumnCount; ++column)
                EXPECT_EQ(Cell(TNASEMNutrient(row), TNASEMColumn(column)),
                          Expected(TNASEMNutrient(row), TNASEMColumn(column), separator))
                    << row << " " << column;
    }
    // Presses "Guardar imagen..." and answers its dialog with name and the filter.
    bool SaveImage(const QString& name, const QString& filter) {
        return AnswerDialog<QFileDialog>(
            [&] { QTest::mouseClick(Find<QPushButton>("NASEMSaveImage"), Qt::LeftButton); },
            [&](QFileDialog& dialog) {
                dialog.selectNameFilter(filter);
                emit dialog.filterSelected(filter);
                dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                static_cast<QDialog&>(dialog).accept();
            });
    }

    TTempFolder FFolder{"nasem_page"};
};

// Run by ctest one test to a process, so that nothing before has loaded Qt Charts.
TEST_F(TfrmVeskInNASEMTest, FifthPageIsBuiltAndLoadsTheChartWhenFirstShown) {
    auto* pages = Find<QTabWidget>("pc");
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->widget(4)->objectName(), "tsNASEM");
    EXPECT_EQ(pages->tabText(4), "NASEM 2021");
    EXPECT_FALSE(pages->tabIcon(4).isNull());
    EXPECT_EQ(FWindow->findChild<QWidget*>(QStringLiteral("NASEMTable")), nullptr);
    EXPECT_FALSE(MappedLibrary("Qt6Charts"));

    ShowPage();
    EXPECT_TRUE(MappedLibrary("Qt6Charts"));
    EXPECT_NE(FWindow->findChild<QWidget*>(QStringLiteral("NASEMChart")), nullptr);
    EXPECT_EQ(Table().rowCount(), 6);
    EXPECT_EQ(Table().columnCount(), 12);
    EXPECT_EQ(Table().headerData(ncRatio, Qt::Horizontal).toString(), "Vesk /\nNASEM");
    ExpectTableOfTheModel();
    EXPECT_EQ(Cell(nnCalcium, ncRequirement), "Calcio absorbido");
    EXPECT_EQ(Cell(nnEnergy, ncUnit), "Mcal/día");
    EXPECT_EQ(Text("ilAbsorcionCa"), "0.40");
    EXPECT_EQ(Text("ilFDNRacion"), "30.00");
}

// Each key in an input of the page reads the inputs and shows the table again.
TEST_F(TfrmVeskInNASEMTest, TableFollowsEveryKey) {
    ShowPage();
    const QString energy = Cell(nnEnergy, ncTotal);
    const QString protein = Cell(nnProtein, ncMaintenance);
    TypeOnPage("ilDiasGestacion", "250");
    EXPECT_EQ(Dairy().DiasGestacion, 250);
    EXPECT_NE(Cell(nnEnergy, ncTotal), energy);
    EXPECT_FALSE(Cell(nnEnergy, ncGestation).startsWith(QChar(0x2212)));
    TypeOnPage("ilFDNRacion", "45");
    EXPECT_EQ(Dairy().FDNRacion, 45.0f);
    EXPECT_NE(Cell(nnProtein, ncMaintenance), protein);
    TypeOnPage("ilAbsorcionP", "0.5");
    EXPECT_EQ(Cell(nnPhosphorus, ncAbsorption), "0.50");
    TypeOnPage("ilGananciaReservas", "-0.5");
    EXPECT_TRUE(Cell(nnEnergy, ncGrowth).startsWith(QChar(0x2212)));
    ExpectTableOfTheModel();
}

// The inputs of the other pages count too: the page shows them when it is shown again.
TEST_F(TfrmVeskInNASEMTest, InputsOfTheOtherPagesCount) {
    ShowPage();
    ClickTab("tsTipo");
    Type("ilPeso", "600");
    Type("ilLeche", "35");
    ShowPage();
    EXPECT_EQ(Dairy().Peso, 600.0f);
    ExpectTableOfTheModel();
}

// The default cow gives 96 % of NASEM's energy (no colour), 111 % of its calcium (blue) and 85 %
// of its potassium (red); her uterus still shrinks on day 52, a credit.
TEST_F(TfrmVeskInNASEMTest, RatiosAreColouredAndCreditsReadable) {
    ShowPage();
    const auto colour = [&](TNASEMNutrient row) {
        return Table().index(row, ncRatio).data(Qt::ForegroundRole);
    };
    EXPECT_EQ(Cell(nnEnergy, ncRatio), "96 %");
    EXPECT_FALSE(colour(nnEnergy).isValid());
    EXPECT_EQ(colour(nnCalcium).value<QColor>(), QColor(0x1e, 0x6f, 0xd0));
    EXPECT_EQ(colour(nnPotassium).value<QColor>(), QColor(0xc6, 0x28, 0x28));
    EXPECT_EQ(Cell(nnEnergy, ncGestation), QString(QChar(0x2212)) + QStringLiteral("0.03"));
    EXPECT_TRUE(Table()
                    .index(nnEnergy, ncGestation)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Parte negativa")));
    EXPECT_TRUE(Cell(nnProtein, ncVesk).isEmpty());
    EXPECT_TRUE(Cell(nnEnergy, ncAbsorption).isEmpty());
}

// As on "Modelo", an input that the state does not use cannot be edited; the dry cow's days
// pregnant come from her days to calving.
TEST_F(TfrmVeskInNASEMTest, InputsOfTheStateCanBeEdited) {
    const struct {
        int State;
        bool Pregnancy;
        bool Reserves;
    } states[] = {{0, true, true}, {1, false, true}, {2, true, false}};
    for (const auto& s : states) {
        ClickTab("tsTipo");
        ClickItem("rgTipo", s.State);
        ShowPage();
        EXPECT_EQ(PageInput("ilDiasGestacion")->isEnabled(), s.Pregnancy) << s.State;
        EXPECT_EQ(PageInput("ilGananciaReservas")->isEnabled(), s.Reserves) << s.State;
        for (const char* name : {"ilPesoAdulto", "ilFDNRacion", "ilAbsorcionCa", "ilAbsorcionP",
                                 "ilAbsorcionMg", "ilAbsorcionK"})
            EXPECT_TRUE(PageInput(name)->isEnabled()) << name;
        ExpectTableOfTheModel();
    }
}

// The mature weight is one input on two pages: what is typed on one shows on the other.
TEST_F(TfrmVeskInNASEMTest, MatureWeightIsTheInputOfTheChartPage) {
    ClickTab("tsGrafico");
    auto* chartPage = Find<QWidget>("tsGrafico")->findChild<TNumericEdit*>("ilPesoAdulto");
    ShowPage();
    EXPECT_EQ(PageInput("ilPesoAdulto")->text(), "700");
    TypeOnPage("ilPesoAdulto", "650");
    EXPECT_EQ(chartPage->text(), "650");
    EXPECT_EQ(Dairy().PesoAdulto, 650.0f);
    ClickTab("tsGrafico");
    QTest::mouseClick(chartPage, Qt::LeftButton, {}, QPoint(8, chartPage->height() / 2));
    QTest::keyClick(chartPage, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(chartPage, QStringLiteral("800"));
    EXPECT_EQ(PageInput("ilPesoAdulto")->text(), "800");
    ShowPage();
    EXPECT_EQ(Dairy().PesoAdulto, 800.0f);
    ExpectTableOfTheModel();
}

// Built after the page, "Gráfico" shows the text of the page's mature weight.
TEST_F(TfrmVeskInNASEMTest, ChartPageBuiltLaterShowsTheSameMatureWeight) {
    ShowPage();
    TypeOnPage("ilPesoAdulto", "720");
    ClickTab("tsGrafico");
    auto* chartPage = Find<QWidget>("tsGrafico")->findChild<TNumericEdit*>("ilPesoAdulto");
    EXPECT_EQ(chartPage->text(), "720");
    EXPECT_EQ(Dairy().PesoAdulto, 720.0f);
}

// A mature weight being typed reads as 0 and lies outside the equations: the page says so until
// the input is left and clamps it.
TEST_F(TfrmVeskInNASEMTest, OutsideTheEquationsTheTableSaysSo) {
    ShowPage();
    TypeOnPage("ilPesoAdulto", "0");
    EXPECT_EQ(Find<QLabel>("NoTable")->text(), "Fuera del dominio de la ecuación NASEM");
    EXPECT_TRUE(Find<QLabel>("NoTable")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("CopyTable")->isEnabled());
    EXPECT_TRUE(Cell(nnEnergy, ncTotal).isEmpty());
    EXPECT_EQ(Cell(nnEnergy, ncRequirement), "Energía neta de lactación");
    QTest::keyClick(PageInput("ilPesoAdulto"), Qt::Key_Tab);
    EXPECT_EQ(PageInput("ilPesoAdulto")->text(), "300");
    EXPECT_FALSE(Find<QLabel>("NoTable")->isVisible());
    ExpectTableOfTheModel();
}

// "Copiar tabla" puts the table, titles first, as tab-separated text on the clipboard.
TEST_F(TfrmVeskInNASEMTest, CopyTablePutsTabSeparatedTextOnTheClipboard) {
    ShowPage();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Find<QPushButton>("CopyTable"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    const TAminoAcidsNASEM amino = *EstimateAminoAcidsNASEM(Dairy());
    // Both tables, a blank line between them, the ratio under the amino acids.
    EXPECT_EQ(copied.toStdString(), NASEMTabText(*NASEMTable(Dairy()), '.') + "\n" +
                                        AminoAcidsTabText(amino, '.') + "Lisina : Metionina\t" +
                                        LysineMethionineText(amino, '.') + "\n");
    const QStringList lines = copied.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7 + 10 + 1);
    EXPECT_EQ(lines[7], "Aminoácido\tMantenimiento\tLactación\tGestación\tCrecimiento\tTotal\t"
                        "% de la PM");
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("Lisina\t")));
    EXPECT_EQ(lines[0], "Requerimiento\tUnidad\tMantenimiento\tLactación\tGestación\tCrecimiento\t"
                        "Total\tAbsorción\tEn la ración\tConcentración\tVesk\tVesk / NASEM");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Energía neta de lactación\tMcal/día\t")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\t-0.03\t")));
    EXPECT_EQ(lines[3].split(u'\t').size(), 12);
}

TEST(TfrmVeskInNASEMSeparator, CellsAndCopyTakeTheDecimalComma) {
    SetRegional({',', ""});
    {
        TfrmVeskIn window;
        window.show();
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pc"));
        pages->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("tsNASEM")));
        auto* table = window.findChild<QTableView*>(QStringLiteral("NASEMTable"));
        EXPECT_EQ(table->model()->index(nnCalcium, ncAbsorption).data().toString(), "0,40");
        EXPECT_EQ(table->model()->index(nnEnergy, ncGestation).data().toString(),
                  QString(QChar(0x2212)) + QStringLiteral("0,03"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("CopyTable")),
                          Qt::LeftButton);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\t0,40\t")));
    }
    SetRegional({'.', ","});
}

TEST_F(TfrmVeskInNASEMTest, ModelLoadedOnThePageIsShown) {
    ShowPage();
    const std::string path = FFolder.Path() + "/seca.VM2";
    StoreFile(path, "[Data]\r\nTipo=1\r\nPeso=650\r\nFreshenning=30\r\nConsumo=12\r\n"
                    "AbsorcionMg=0.35\r\n");
    FWindow->FileOpen1Accept(QString::fromStdString(path));
    EXPECT_EQ(PageInput("ilAbsorcionMg")->text(), "0.35");
    EXPECT_EQ(Cell(nnEnergy, ncTotal), "16.65");
    ExpectTableOfTheModel();
}

TEST_F(TfrmVeskInNASEMTest, SavedImagesAreTheChart) {
    ShowPage();
    const QString png = QString::fromStdString(FFolder.Path() + "/nasem.png");
    TModalAnswer errors;
    ASSERT_TRUE(SaveImage(png, QStringLiteral("Imagen PNG (*.png)")));
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.deviceIndependentSize().toSize(),
              FWindow->findChild<QWidget*>(QStringLiteral("NASEMChart"))->size());
    const std::string svg = FFolder.Path() + "/nasem";
    ASSERT_TRUE(SaveImage(QString::fromStdString(svg), QStringLiteral("Imagen SVG (*.svg)")));
    QFile file(QString::fromStdString(svg + ".svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Vesk frente a NASEM")));
    EXPECT_TRUE(errors.Boxes().empty());
}

// The amino acids' tab: one row per amino acid as vesk-calc --amino-acids writes it, a credit with
// its minus sign and tooltip, the ratio of lysine to methionine beside the copy, live as keys
// change the animal; outside the equations the rows keep only their names.
TEST_F(TfrmVeskInNASEMTest, AminoAcidsFollowEveryKey) {
    ShowPage();
    auto* views = Find<QTabWidget>("NASEMViews");
    QTest::mouseClick(views->tabBar(), Qt::LeftButton, {},
                      views->tabBar()->tabRect(views->count() - 1).center());
    EXPECT_EQ(views->tabText(views->currentIndex()), QStringLiteral("Aminoácidos"));
    QAbstractItemModel& table = *Find<QTableView>("AminoAcidTable")->model();
    const auto expectTheModel = [&] {
        const TAminoAcidsNASEM amino = *EstimateAminoAcidsNASEM(Dairy());
        for (std::size_t row = 0; row < AminoAcidCount; ++row) {
            const std::array<std::string, AminoAcidColumnCount> cells =
                AminoAcidRowTexts(amino, TAminoAcid(row), '.');
            for (std::size_t column = 0; column < AminoAcidColumnCount; ++column) {
                QString text = QString::fromStdString(cells[column]);
                text.replace(u'-', QChar(0x2212));
                EXPECT_EQ(table.index(int(row), int(column)).data().toString(), text)
                    << row << " " << column;
            }
        }
        EXPECT_EQ(Find<QLabel>("LysineMethionine")->text(),
                  QStringLiteral("Lisina : Metionina&nbsp;&nbsp;<b>%1</b>")
                      .arg(QString::fromStdString(LysineMethionineText(amino, '.'))));
    };
    expectTheModel();
    EXPECT_TRUE(Find<QLabel>("LysineMethionine")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("NASEMSaveImage")->isVisible());
    EXPECT_EQ(table.headerData(acShareOfProtein, Qt::Horizontal).toString(), "% de\nla PM");
    EXPECT_EQ(table.headerData(acShareOfProtein, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "% de la PM: Total en % del total de la proteína metabolizable");
    EXPECT_EQ(table.index(aaLysine, acAminoAcid).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(table.index(aaLysine, acTotal).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    const QModelIndex gestation = table.index(aaLysine, acGestation);
    EXPECT_TRUE(gestation.data().toString().startsWith(QChar(0x2212)));
    EXPECT_EQ(gestation.data(Qt::ToolTipRole).toString(),
              QStringLiteral("Parte negativa: un crédito que se resta del total"));
    TypeOnPage("ilFDNRacion", "40");
    expectTheModel();
    TypeOnPage("ilPesoAdulto", "0");
    EXPECT_EQ(table.index(aaLysine, acTotal).data().toString(), QString());
    EXPECT_EQ(table.index(aaLysine, acAminoAcid).data().toString(), QStringLiteral("Lisina"));
    EXPECT_EQ(Find<QLabel>("LysineMethionine")->text(), QString());
}

// The densities along the lactation are a tab of their own beside the chart of Vesk against NASEM,
// titled by the cow's state, drawn when shown and saved as the other; a heifer has none.
TEST_F(TfrmVeskInNASEMTest, DensitiesTabFollowsTheState) {
    ShowPage();
    auto* charts = Find<QTabWidget>("NASEMViews");
    QWidget* densities = Find<QWidget>("LactationChart");
    const int tab = charts->indexOf(densities);
    EXPECT_TRUE(charts->isTabVisible(tab));
    EXPECT_EQ(charts->tabText(tab), QStringLiteral("Lactación"));
    QTest::mouseClick(charts->tabBar(), Qt::LeftButton, {},
                      charts->tabBar()->tabRect(tab).center());
    ASSERT_EQ(charts->currentWidget(), densities);
    EXPECT_EQ(densities->accessibleName(), QStringLiteral("A lo largo de la lactación"));
    const std::string svg = FFolder.Path() + "/lactancia";
    TModalAnswer errors;
    ASSERT_TRUE(SaveImage(QString::fromStdString(svg), QStringLiteral("Imagen SVG (*.svg)")));
    QFile file(QString::fromStdString(svg + ".svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("A lo largo de")));
    EXPECT_TRUE(errors.Boxes().empty());

    ClickTab("tsTipo");
    ClickItem("rgTipo", 1);
    ShowPage();
    EXPECT_EQ(charts->tabText(tab), QStringLiteral("Hasta el parto"));
    EXPECT_EQ(densities->accessibleName(), QStringLiteral("Hasta el parto"));
    ClickTab("tsTipo");
    ClickItem("rgTipo", 2);
    ShowPage();
    EXPECT_FALSE(charts->isTabVisible(tab));
    EXPECT_NE(charts->currentWidget(), densities);
}

} // namespace
