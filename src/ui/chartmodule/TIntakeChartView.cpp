/*
 * Draws an intake curve in Qt Charts: estimated and NASEM intakes as run series, a shaded band
 * from OfferedBandAround around the estimate, the offered amount as a dashed level line, the
 * animal's own points, and for a curve with milk a right axis and a yield line under the legend.
 * ShowCurve drives everything shown: it stores the curve for the tooltips, builds the runs, feeds
 * each Show step and fits the axes last. The series are made once in the constructor and later
 * only their points change, except the band, which grows or shrinks to one area per estimate run.
 */
#include "ui/chartmodule/TIntakeChartView.h"

#include "model/OfferedBand.h"
#include "model/UVesk.h"
#include "platform/number_text.h"
#include "ui/chartmodule/ChartAxes.h"
#include "ui/chartmodule/ChartImage.h"
#include "ui/chartmodule/CurveTips.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// EstimateColor also tints the band; OfferedColor marks the own intake points and MilkColor the
// own milk point.
const QColor EstimateColor(0x1e, 0x6f, 0xd0);
const QColor NASEMColor(0xe0, 0x6c, 0x00);
const QColor OfferedColor(0x30, 0x30, 0x30);
const QColor MilkColor(0x2e, 0x8b, 0x57);

// The legend's names, short enough to stand in one row under the chart; the page and the
// tooltips name the two intakes in full.
const QString EstimateName = QStringLiteral("Estimado (Vesk)");
const QString NASEMName = QStringLiteral("NASEM 2021");
const QString BandName = QStringLiteral("Rango del ofrecido");
const QString OfferedName = QStringLiteral("Ofrecido");

// At most this many steps between the labels of an axis.
constexpr double MostSteps = 8;

// Base margins: ShowYield adds to their bottom, and PlaceYield measures from the base bottom.
const QMargins ChartMargins(4, 4, 8, 4);

// Unwraps Estimate into a plain optional<double>, none where it tests empty, so the runs read it
// like the other values.
std::optional<double> EstimateOf(const TCurvePoint& point) {
    if (!point.Estimate)
        return std::nullopt;
    return *point.Estimate;
}

std::optional<double> NASEMOf(const TCurvePoint& point) {
    return point.NASEM;
}

std::optional<double> MilkOf(const TCurvePoint& point) {
    return point.Milk;
}

// A flat cap ends each line at its end point; the default square cap would reach half a pen width
// past it.
QPen LinePen(const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(color, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

// FChart comes from FView and FYield from FChart here, which holds because the header declares
// FView, FChart and FYield in that order.
TIntakeChartView::TIntakeChartView(QWidget* parent)
    : TIntakeChart(parent), FView(CreateChartView(*this, ChartMargins)), FChart(FView->chart()),
      FYield(new QGraphicsSimpleTextItem(FChart)) {
    setObjectName(QStringLiteral("Chart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FYield->setFont(LabelFont(*this));
    FYield->hide();
    // PlaceYield works from the chart's rect, so the yield is placed again on every resize.
    connect(FChart, &QChart::geometryChanged, this, [this] { PlaceYield(); });
    FChart->legend()->setAlignment(Qt::AlignBottom);
    // Tracking lets the viewport get mouse moves with no button pressed, which the tooltip filter
    // needs.
    FView->viewport()->setMouseTracking(true);
    FView->viewport()->installEventFilter(this);
    FAxisX = AddValueAxis(*FChart, *this, Qt::AlignBottom, {});
    FAxisY = AddValueAxis(*FChart, *this, Qt::AlignLeft,
                          QStringLiteral("Consumo de materia seca (kg/día)"));
    // The milk axis stays hidden and out of the grid until ShowMilk finds a curve with milk.
    FAxisMilk =
        AddValueAxis(*FChart, *this, Qt::AlignRight, Text(MilkTitle) + QStringLiteral(" (kg/día)"));
    FAxisMilk->setGridLineVisible(false);
    FAxisMilk->setVisible(false);
    // Series come after the axes because each is attached to them.
    CreateSeries();
}

TIntakeChartView::~TIntakeChartView() = default;

// Series of each kind in the legend's order; the band lies under the lines and the own points
// over them, as Qt Charts stacks areas, lines and scatter points.
void TIntakeChartView::CreateSeries() {
    FEstimate = std::make_unique<TRunSeries>(*FChart, EstimateName, LinePen(EstimateColor, 2),
                                             *FAxisX, *FAxisY);
    FNASEM =
        std::make_unique<TRunSeries>(*FChart, NASEMName, LinePen(NASEMColor, 2), *FAxisX, *FAxisY);
    FBand.push_back(CreateBand());
    // Only this first band takes true; the bands ShowBand adds take false.
    AttachSeries(*FChart, *FBand.front(), *FAxisX, *FAxisY, true);
    FOffered = new QLineSeries;
    FOffered->setName(OfferedName);
    FOffered->setPen(LinePen(OfferedColor, 1.5, Qt::DashLine));
    AttachSeries(*FChart, *FOffered, *FAxisX, *FAxisY, true);
    FOwn = OwnMarker(OfferedColor);
    AttachSeries(*FChart, *FOwn, *FAxisX, *FAxisY, true);
    FMilk = std::make_unique<TRunSeries>(*FChart, Text(MilkTitle), LinePen(MilkColor, 1.5), *FAxisX,
                                         *FAxisMilk);
    // Out of the legend until ShowMilk sees curve.Axis.Milk.
    FMilk->SetInLegend(false);
    FOwnMilk = OwnMarker(MilkColor);
    AttachSeries(*FChart, *FOwnMilk, *FAxisX, *FAxisMilk, false);
}

QAreaSeries* TIntakeChartView::CreateBand() {
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    auto* band = new QAreaSeries(upper, lower);
    // The area series does not own its edges.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(BandName);
    QColor fill = EstimateColor;
    // Alpha 45 of 255 makes the band a light, translucent tint of the estimate's colour.
    fill.setAlpha(45);
    band->setBrush(fill);
    band->setPen(Qt::NoPen);
    return band;
}

void TIntakeChartView::ShowBand(const TRuns& low, const TRuns& high) {
    // At least one band is kept, so the first one is never removed; with no runs its edges are
    // just emptied. E.g. 3 runs add two bands, and a later single run removes them again.
    const std::size_t count = std::max<std::size_t>(low.size(), 1);
    while (FBand.size() < count) {
        FBand.push_back(CreateBand());
        AttachSeries(*FChart, *FBand.back(), *FAxisX, *FAxisY, false);
    }
    while (FBand.size() > count) {
        // removeSeries hands the series back to the caller, so it is deleted here, and its edges
        // go with it as its children.
        FChart->removeSeries(FBand.back());
        delete FBand.back();
        FBand.pop_back();
    }
    for (std::size_t i = 0; i < count; ++i) {
        ReplacePoints(*FBand[i]->lowerSeries(),
                      i < low.size() ? Simplified(low[i]) : QList<QPointF>());
        ReplacePoints(*FBand[i]->upperSeries(),
                      i < high.size() ? Simplified(high[i]) : QList<QPointF>());
    }
}

void TIntakeChartView::ShowOffered(double offered) {
    // Reads FCurve, so ShowCurve must store the curve first; the level line spans the whole axis
    // from From to To.
    const TCurveAxis& axis = FCurve->Axis;
    ReplacePoints(*FOffered, {QPointF(axis.From, offered), QPointF(axis.To, offered)});
}

// The own points lie on the chart only where the axis reaches them.
void TIntakeChartView::ShowOwnPoints(const TIntakeCurve& curve) {
    QList<QPointF> points;
    QList<QPointF> milk;
    const TCurvePoint& own = curve.Own;
    const double lowest = std::min(curve.Axis.From, curve.Axis.To);
    const double highest = std::max(curve.Axis.From, curve.Axis.To);
    // The ends are ordered first, since From may exceed To on a reversed axis.
    if (own.Axis >= lowest && own.Axis <= highest) {
        if (own.Estimate)
            points.append(QPointF(own.Axis, *own.Estimate));
        if (own.NASEM)
            points.append(QPointF(own.Axis, *own.NASEM));
        // The own milk point shows only where the curve has a yield.
        if (own.Milk && curve.Yield)
            milk.append(QPointF(own.Axis, *own.Milk));
    }
    ReplacePoints(*FOwn, points);
    ReplacePoints(*FOwnMilk, milk);
}

void TIntakeChartView::ShowMilk(const TIntakeCurve& curve) {
    const TRuns milk = TRunSeries::Runs(curve.Points, MilkOf);
    FMilk->Show(milk);
    FMilk->SetInLegend(curve.Axis.Milk);
    FAxisMilk->setVisible(curve.Axis.Milk);
    // Starting at 0 gives empty milk a range of 0 .. 1: a zero span takes step 1 and top is lifted
    // from 0 to 1.
    double highest = 0;
    for (const QList<QPointF>& run : milk)
        for (const QPointF& point : run)
            highest = std::max(highest, point.y());
    // When not shown, the hidden axis keeps its old range.
    if (curve.Axis.Milk)
        FitValueAxis(*FAxisMilk, 0, highest, MostSteps, true);
    ShowYield(curve.Yield
                  ? QString::fromStdString(LactationYieldText(*curve.Yield, FDecimalSeparator))
                  : QString());
}

void TIntakeChartView::ShowYield(const QString& text) {
    // Setting margins lays the chart out again, so an unchanged text returns early.
    if (text == FYield->text() && FYield->isVisible() == !text.isEmpty())
        return;
    FYield->setText(text);
    FYield->setVisible(!text.isEmpty());
    // The line stands under the legend, in room that the chart's margin keeps for it.
    QMargins margins = ChartMargins;
    if (!text.isEmpty())
        margins.setBottom(margins.bottom() + static_cast<int>(FYield->boundingRect().height()) + 2);
    FChart->setMargins(margins);
    PlaceYield();
}

void TIntakeChartView::PlaceYield() {
    const QRectF chart = FChart->rect();
    const QRectF text = FYield->boundingRect();
    // The text's bottom rests on the base bottom margin, inside the room ShowYield added, e.g. a
    // chart 400 high and a text 14 high put it at y 382.
    FYield->setPos(chart.center().x() - text.width() / 2,
                   chart.bottom() - ChartMargins.bottom() - text.height());
}

void TIntakeChartView::ShowCurve(const std::optional<TIntakeCurve>& curve, double offered,
                                 char decimalSeparator) {
    // Stored first, since ShowOffered and the tooltips read FCurve.
    FCurve = curve;
    FDecimalSeparator = decimalSeparator;
    if (!curve) {
        FEstimate->Show({});
        FNASEM->Show({});
        FMilk->Show({});
        FMilk->SetInLegend(false);
        FAxisMilk->setVisible(false);
        ShowBand({}, {});
        ReplacePoints(*FOffered, {});
        ReplacePoints(*FOwn, {});
        ReplacePoints(*FOwnMilk, {});
        ShowYield({});
        return;
    }
    const TRuns estimate = TRunSeries::Runs(curve->Points, EstimateOf);
    // low and high start as copies of the estimate's runs, so the band keeps its x values and gaps
    // and only the y values change.
    TRuns low = estimate;
    TRuns high = estimate;
    // Starting from offered keeps the offered line inside the fitted y range.
    double lowest = offered;
    double highest = offered;
    for (std::size_t run = 0; run < estimate.size(); ++run)
        for (qsizetype i = 0; i < estimate[run].size(); ++i) {
            const TOfferedBand band = OfferedBandAround(estimate[run][i].y());
            low[run][i].setY(band.Low);
            high[run][i].setY(band.High);
            lowest = std::min(lowest, band.Low);
            highest = std::max(highest, band.High);
        }
    const TRuns nasem = TRunSeries::Runs(curve->Points, NASEMOf);
    for (const QList<QPointF>& run : nasem)
        for (const QPointF& point : run) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    FEstimate->Show(estimate);
    FNASEM->Show(nasem);
    ShowBand(low, high);
    ShowOffered(offered);
    ShowOwnPoints(*curve);
    ShowMilk(*curve);
    // Axes are fitted last, from the range gathered over the band, NASEM and the offered amount.
    FitCurveAxis(*FAxisX, curve->Axis);
    FitValueAxis(*FAxisY, lowest, highest, MostSteps, true);
}

QString TIntakeChartView::SaveImage(const QString& fileName, TImageFormat format) {
    return SaveViewImage(*FView, fileName, format,
                         QString::fromUtf8(EstimateCaption) + QStringLiteral(" y ") +
                             Text(NASEMTitle));
}

bool TIntakeChartView::eventFilter(QObject* watched, QEvent* event) {
    ShowValuesOnMove(*FView, watched, event,
                     [this](const QPoint& position) { return ValuesAt(position); });
    // The filter never consumes the event; it always goes on to the base class.
    return TIntakeChart::eventFilter(watched, event);
}

QString TIntakeChartView::ValuesAt(const QPoint& position) const {
    const TCurvePoint* const found =
        FCurve ? CurvePointAt(*FView, *FOwn, *FCurve, position) : nullptr;
    if (!found)
        return {};
    const TCurvePoint& point = *found;
    const TCurveAxis& axis = FCurve->Axis;
    const auto value = [this](std::optional<double> amount, std::string_view none) {
        return amount ? QString::fromStdString(FormatFixed(*amount, 2, FDecimalSeparator))
                      : Text(none);
    };
    QString tip = Text(axis.Title) + QStringLiteral(": ") + QString::number(point.Axis, 'f', 0);
    if (axis.Milk)
        tip += QStringLiteral("\n") + Text(MilkTitle) + QStringLiteral(": ") +
               value(point.Milk, "sin valor");
    // A missing estimate reads "sin valor", a missing NASEM value the NASEMOutsideDomain text.
    return tip + QStringLiteral("\n") + QString::fromUtf8(EstimateCaption) + QStringLiteral(": ") +
           value(EstimateOf(point), "sin valor") + QStringLiteral("\n") + Text(NASEMTitle) +
           QStringLiteral(": ") + value(point.NASEM, NASEMOutsideDomain);
}
