/*
 * Draws, for each of the five requirements in Bars, its ratio to the NASEM amount as a bar
 * coloured by band, with a dashed line at 100 % and a boxed value text above each bar. The
 * constructor builds the axes first, then the stacked series, the reference line and one boxed
 * text per bar, in that order. ShowTable puts each ratio into the one bar set of its band and
 * zeroes the other two, then refits the value axis and places the texts. FRatios keeps the ratios
 * as shown, for PlaceLabels and for the tooltips. PlaceLabels runs again whenever the plot area
 * moves.
 */
#include "ui/chartmodule/TNASEMChartView.h"

#include "platform/number_text.h"
#include "ui/chartmodule/ChartAxes.h"
#include "ui/chartmodule/ChartImage.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The requirements that Vesk has an amount of, and the short names of their bars: net energy of
// lactation and the chemical symbols.
struct TBar {
    TNASEMNutrient Nutrient;
    const char* Name;
};

// A bar's index in this array is its category on the x axis, its index in every bar set, and its
// index in FLabels and FRatios.
constexpr std::array<TBar, 5> Bars{{{nnEnergy, "ENL"},
                                    {nnCalcium, "Ca"},
                                    {nnPhosphorus, "P"},
                                    {nnMagnesium, "Mg"},
                                    {nnPotassium, "K"}}};

// The bar sets, in the order of the band of their ratios.
enum TBand { bdBelow, bdWithin, bdAbove };

const QColor BelowColor(0xc6, 0x28, 0x28);
const QColor WithinColor(0x2e, 0x9e, 0x44);
const QColor AboveColor(0x1e, 0x6f, 0xd0);
const QColor ReferenceColor(0x30, 0x30, 0x30);

// The band's value indexes FSets, so the set order in CreateSeries must match the enum. A ratio
// equal to either limit counts as within.
TBand BandOf(double ratio) {
    if (ratio < NASEMRatioLow)
        return bdBelow;
    return ratio > NASEMRatioHigh ? bdAbove : bdWithin;
}

} // namespace

// CreateAxes must run before CreateSeries, whose series attach to FAxisX and FAxisY. The
// connections come last because they need FChart and FBars.
TNASEMChartView::TNASEMChartView(QWidget* parent)
    : TNASEMChart(parent), FView(CreateChartView(*this, QMargins(2, 2, 6, 2))),
      FChart(FView->chart()) {
    setObjectName(QStringLiteral("NASEMChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FChart->setTitle(QString::fromUtf8(NASEMChartTitle));
    // The colours are the table's; a legend would leave the bars no room.
    FChart->legend()->hide();
    CreateAxes();
    CreateSeries();
    // The texts are scene items, not part of a series, so they do not follow a resize or a new
    // axis range on their own.
    connect(FChart, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
    // hovered gives the category index, which is the index into Bars.
    connect(FBars, &QAbstractBarSeries::hovered, this, [this](bool over, int index) {
        if (over)
            QToolTip::showText(QCursor::pos(), BarTip(static_cast<std::size_t>(index)),
                               FView->viewport());
        else
            QToolTip::hideText();
    });
}

// A bar without a ratio shows the label's "Sin valor" text and gets no reference suffix.
QString TNASEMChartView::BarTip(std::size_t bar) const {
    return Text(NASEMRowTitle(Bars[bar].Nutrient)) + QStringLiteral(": ") + FLabels[bar]->text() +
           (FRatios[bar] ? QStringLiteral(" de NASEM 2021") : QString());
}

void TNASEMChartView::CreateAxes() {
    FAxisX = new QBarCategoryAxis;
    for (const TBar& bar : Bars)
        FAxisX->append(QString::fromUtf8(bar.Name));
    FAxisX->setLabelsFont(LabelFont(*this));
    // Category i spans i − 0.5 to i + 0.5.
    FLineAxis = new QValueAxis;
    // With five bars the range is −0.5 to 4.5, the outer edges of the first and last categories,
    // so the line spans every bar.
    FLineAxis->setRange(-0.5, static_cast<double>(Bars.size()) - 0.5);
    FLineAxis->setVisible(false);
    FChart->addAxis(FAxisX, Qt::AlignBottom);
    FChart->addAxis(FLineAxis, Qt::AlignBottom);
    FAxisY = AddValueAxis(*FChart, *this, Qt::AlignLeft, QStringLiteral("% de NASEM"));
}

void TNASEMChartView::CreateSeries() {
    FBars = new QStackedBarSeries;
    FBars->setBarWidth(0.6);
    const std::array<std::pair<QString, QColor>, 3> sets{{
        {QStringLiteral("Menos del 90 %"), BelowColor},
        {QStringLiteral("Del 90 al 110 %"), WithinColor},
        {QStringLiteral("Más del 110 %"), AboveColor},
    }};
    // Every set gets a zero for each bar, so that ShowTable can replace any index without
    // appending.
    for (std::size_t i = 0; i < sets.size(); ++i) {
        FSets[i] = new QBarSet(sets[i].first);
        FSets[i]->setColor(sets[i].second);
        FSets[i]->setBorderColor(sets[i].second.darker(130));
        for (std::size_t bar = 0; bar < Bars.size(); ++bar)
            FSets[i]->append(0);
        FBars->append(FSets[i]);
    }
    FChart->addSeries(FBars);
    FBars->attachAxis(FAxisX);
    FBars->attachAxis(FAxisY);

    FReference = new QLineSeries;
    FReference->setName(QStringLiteral("100 % (NASEM)"));
    FReference->setPen(QPen(ReferenceColor, 1.5, Qt::DashLine));
    // Both ends sit on the hidden axis at the outer edges of the categories, at a height of 100 on
    // the value axis.
    FReference->append(-0.5, 100);
    FReference->append(static_cast<double>(Bars.size()) - 0.5, 100);
    FChart->addSeries(FReference);
    FReference->attachAxis(FLineAxis);
    FReference->attachAxis(FAxisY);

    // Each value stands on a light box of its own, so that the line at 100 % does not cross it.
    for (std::size_t bar = 0; bar < Bars.size(); ++bar) {
        // The box is a child of the chart and the label a child of the box. PlaceLabels moves only
        // the box, and the label follows at its origin; PlaceLabels reaches the box through the
        // label's parentItem.
        auto* box = new QGraphicsRectItem(FChart);
        box->setBrush(QColor(255, 255, 255, 220));
        box->setPen(Qt::NoPen);
        // Keeps the boxes above the bars and the dashed line.
        box->setZValue(10);
        auto* label = new QGraphicsSimpleTextItem(box);
        label->setFont(LabelFont(*this));
        FLabels.push_back(label);
    }
    // Before any table is shown, every text sits on the axis at 0.
    FRatios.assign(Bars.size(), std::nullopt);
    // Gives the smallest range, the band with its margin, until a table is shown.
    FitAxis(0);
}

void TNASEMChartView::FitAxis(double highest) {
    // At least the band around 100 %, and room above the highest bar for its value.
    const double top = std::max(highest * 1.12, NASEMRatioHigh + 20);
    // The top is rounded up to a whole number of steps; if StepFor gave 20, a top of 168 would
    // become 180.
    const double step = StepFor(top, 6, 10);
    FAxisY->setRange(0, std::ceil(top / step) * step);
    FAxisY->setTickInterval(step);
}

void TNASEMChartView::ShowTable(const std::optional<TNASEMTable>& table, char decimalSeparator) {
    double highest = 0;
    for (std::size_t bar = 0; bar < Bars.size(); ++bar) {
        const std::optional<double> ratio =
            table ? (*table)[Bars[bar].Nutrient].Ratio : std::nullopt;
        const auto index = static_cast<int>(bar);
        for (std::size_t band = 0; band < FSets.size(); ++band) {
            // Only the set of the ratio's band holds it; the other two hold 0 at that index. The
            // stacked bar therefore shows a single colour, and a bar without a ratio is zero in
            // all three.
            const double value = ratio && BandOf(*ratio) == TBand(band) ? *ratio : 0;
            // A value that is already in place is not set again, so an unchanged bar raises no
            // change.
            if (FSets[band]->at(index) != value)
                FSets[band]->replace(index, value);
        }
        FRatios[bar] = ratio;
        FLabels[bar]->setText(
            ratio ? QString::fromStdString(FormatFixed(*ratio, 0, decimalSeparator)) +
                        QStringLiteral(" %")
                  : QStringLiteral("Sin valor"));
        // The text takes a darker shade of its bar's band colour, and dark grey where there is no
        // value.
        FLabels[bar]->setBrush(ratio ? FSets[BandOf(*ratio)]->color().darker(120)
                                     : QColor(Qt::darkGray));
        if (ratio)
            highest = std::max(highest, *ratio);
    }
    FitAxis(highest);
    // This must come after FitAxis, because the new range changes where each bar top maps on
    // screen.
    PlaceLabels();
}

void TNASEMChartView::PlaceLabels() {
    for (std::size_t bar = 0; bar < Bars.size(); ++bar) {
        // A negative ratio and a missing one both put the text on the axis at 0.
        const double top = FRatios[bar] ? std::max(*FRatios[bar], 0.0) : 0;
        // The point is mapped through the bar series' axes, so x is the category index and y is
        // the percentage.
        const QPointF at = FChart->mapToPosition(QPointF(static_cast<double>(bar), top), FBars);
        QGraphicsSimpleTextItem& label = *FLabels[bar];
        auto* box = static_cast<QGraphicsRectItem*>(label.parentItem());
        const QRectF text = label.boundingRect();
        // The box is 2 pixels wider than the text on each side. Its position centres the text over
        // the bar and leaves 2 pixels above the bar's top.
        box->setRect(text.adjusted(-2, 0, 2, 0));
        box->setPos(at.x() - text.width() / 2, at.y() - text.height() - 2);
    }
}

QString TNASEMChartView::SaveImage(const QString& fileName, TImageFormat format) {
    return SaveViewImage(*FView, fileName, format, QString::fromUtf8(NASEMChartTitle));
}
