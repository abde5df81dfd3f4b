#include "ui/chartmodule/TIntakeChartView.h"

#include "model/OfferedBand.h"
#include "model/UVesk.h"
#include "platform/number_text.h"
#include "ui/chartmodule/ChartImage.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor EstimateColor(0x1e, 0x6f, 0xd0);
const QColor NASEMColor(0xe0, 0x6c, 0x00);
const QColor OfferedColor(0x30, 0x30, 0x30);

// The legend's names, short enough to stand in one row under the chart; the page and the
// tooltips name the two intakes in full.
const QString EstimateName = QStringLiteral("Estimado (Vesk)");
const QString NASEMName = QStringLiteral("NASEM 2021");
const QString BandName = QStringLiteral("Rango del ofrecido");
const QString OfferedName = QStringLiteral("Ofrecido");
const QString OwnName = QStringLiteral("Este animal");

// At most this many steps between the labels of an axis.
constexpr double MostSteps = 8;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The smallest of 1, 2, 5, 10, 20, 50 ... that divides span into at most MostSteps steps.
double StepFor(double span) {
    double decade = 1;
    for (; std::isfinite(decade); decade *= 10)
        for (const double factor : {1.0, 2.0, 5.0})
            if (span / (factor * decade) <= MostSteps)
                return factor * decade;
    return decade;
}

template <class TValue> std::vector<QList<QPointF>> Runs(const TIntakeCurve& curve, TValue value) {
    std::vector<QList<QPointF>> runs;
    bool open = false;
    for (const TCurvePoint& point : curve.Points) {
        const std::optional<double> y = value(point);
        if (!y) {
            open = false;
            continue;
        }
        if (!open)
            runs.emplace_back();
        open = true;
        runs.back().append(QPointF(point.Axis, *y));
    }
    return runs;
}

std::optional<double> EstimateOf(const TCurvePoint& point) {
    if (!point.Estimate)
        return std::nullopt;
    return *point.Estimate;
}

std::optional<double> NASEMOf(const TCurvePoint& point) {
    return point.NASEM;
}

// Gives series the points unless it holds them already: a series left as it was is not drawn
// again, so that a change of one intake redraws its own line only.
void Replace(QXYSeries& series, const QList<QPointF>& points) {
    if (series.points() != points)
        series.replace(points);
}

// The widget's font in its regular weight, for the chart's labels; titles keep the bold.
QFont LabelFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(false);
    return font;
}

QPen LinePen(const QColor& color, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(color, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

TIntakeChartView::TIntakeChartView(QWidget* parent)
    // The view made with its chart owns it; one made without makes a chart of its own, which
    // setChart would leave to its caller.
    : TIntakeChart(parent), FView(new QChartView(new QChart, this)), FChart(FView->chart()) {
    setObjectName(QStringLiteral("Chart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FChart->setBackgroundRoundness(0);
    FChart->setMargins(QMargins(4, 4, 8, 4));
    FChart->layout()->setContentsMargins(0, 0, 0, 0);
    FChart->legend()->setFont(LabelFont(*this));
    FChart->legend()->setAlignment(Qt::AlignBottom);
    FView->setRenderHint(QPainter::Antialiasing);
    FView->viewport()->setMouseTracking(true);
    FView->viewport()->installEventFilter(this);
    CreateAxes();
    CreateSeries();
}

void TIntakeChartView::CreateAxes() {
    const QFont labels = LabelFont(*this);
    QFont title = labels;
    title.setBold(true);
    FAxisX = new QValueAxis;
    FAxisY = new QValueAxis;
    for (QValueAxis* axis : {FAxisX, FAxisY}) {
        axis->setLabelFormat(QStringLiteral("%.0f"));
        axis->setLabelsFont(labels);
        axis->setTitleFont(title);
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setMinorTickCount(0);
    }
    FAxisY->setTitleText(QStringLiteral("Consumo de materia seca (kg/día)"));
    FChart->addAxis(FAxisX, Qt::AlignBottom);
    FChart->addAxis(FAxisY, Qt::AlignLeft);
}

// Series of each kind in the legend's order; the band lies under the lines and the own point
// over them, as Qt Charts stacks areas, lines and scatter points.
void TIntakeChartView::CreateSeries() {
    const auto line = [this](const QString& name, const QPen& pen) {
        auto* series = new QLineSeries;
        series->setName(name);
        series->setPen(pen);
        Attach(series, true);
        return series;
    };
    FEstimate.push_back(line(EstimateName, LinePen(EstimateColor, 2)));
    FNASEM.push_back(line(NASEMName, LinePen(NASEMColor, 2)));
    FBand.push_back(CreateBand());
    Attach(FBand.front(), true);
    FOffered = line(OfferedName, LinePen(OfferedColor, 1.5, Qt::DashLine));
    FOwn = new QScatterSeries;
    FOwn->setName(OwnName);
    FOwn->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    FOwn->setMarkerSize(9);
    FOwn->setColor(OfferedColor);
    FOwn->setBorderColor(Qt::white);
    Attach(FOwn, true);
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
    fill.setAlpha(45);
    band->setBrush(fill);
    band->setPen(Qt::NoPen);
    return band;
}

void TIntakeChartView::Attach(QAbstractSeries* series, bool inLegend) {
    FChart->addSeries(series);
    series->attachAxis(FAxisX);
    series->attachAxis(FAxisY);
    if (!inLegend)
        for (QLegendMarker* marker : FChart->legend()->markers(series))
            marker->setVisible(false);
}

void TIntakeChartView::Detach(QAbstractSeries* series) {
    FChart->removeSeries(series);
    delete series;
}

void TIntakeChartView::ShowRuns(std::vector<QLineSeries*>& lines, const TRuns& runs) {
    const std::size_t count = std::max<std::size_t>(runs.size(), 1);
    while (lines.size() < count) {
        auto* line = new QLineSeries;
        line->setName(lines.front()->name());
        line->setPen(lines.front()->pen());
        Attach(line, false);
        lines.push_back(line);
    }
    while (lines.size() > count) {
        Detach(lines.back());
        lines.pop_back();
    }
    for (std::size_t i = 0; i < count; ++i)
        Replace(*lines[i], i < runs.size() ? runs[i] : QList<QPointF>());
}

void TIntakeChartView::ShowBand(const TRuns& low, const TRuns& high) {
    const std::size_t count = std::max<std::size_t>(low.size(), 1);
    while (FBand.size() < count) {
        FBand.push_back(CreateBand());
        Attach(FBand.back(), false);
    }
    while (FBand.size() > count) {
        Detach(FBand.back());
        FBand.pop_back();
    }
    for (std::size_t i = 0; i < count; ++i) {
        Replace(*FBand[i]->lowerSeries(), i < low.size() ? low[i] : QList<QPointF>());
        Replace(*FBand[i]->upperSeries(), i < high.size() ? high[i] : QList<QPointF>());
    }
}

void TIntakeChartView::ShowOffered(double offered) {
    const TCurveAxis& axis = FCurve->Axis;
    Replace(*FOffered, {QPointF(axis.From, offered), QPointF(axis.To, offered)});
}

// The own point lies on the chart only where the axis reaches it.
void TIntakeChartView::ShowOwnPoint(const TIntakeCurve& curve) {
    QList<QPointF> points;
    const TCurvePoint& own = curve.Own;
    const double lowest = std::min(curve.Axis.From, curve.Axis.To);
    const double highest = std::max(curve.Axis.From, curve.Axis.To);
    if (own.Axis >= lowest && own.Axis <= highest) {
        if (own.Estimate)
            points.append(QPointF(own.Axis, *own.Estimate));
        if (own.NASEM)
            points.append(QPointF(own.Axis, *own.NASEM));
    }
    Replace(*FOwn, points);
}

void TIntakeChartView::FitAxes(const TCurveAxis& axis, double lowest, double highest) {
    const double first = std::min(axis.From, axis.To);
    const double last = std::max(axis.From, axis.To);
    const double step = StepFor(last - first);
    FAxisX->setTitleText(Text(axis.Title));
    FAxisX->setRange(std::floor(first / step) * step, last);
    FAxisX->setTickInterval(step);
    FAxisX->setReverse(axis.Step < 0);

    lowest = std::min(lowest, 0.0);
    const double interval = StepFor(std::max(highest - lowest, 1.0));
    double top = std::ceil(highest / interval) * interval;
    // Room above the highest value for its marker.
    if (top - highest < interval / 10)
        top += interval;
    FAxisY->setRange(std::floor(lowest / interval) * interval, top);
    FAxisY->setTickInterval(interval);
}

void TIntakeChartView::ShowCurve(const std::optional<TIntakeCurve>& curve, double offered,
                                 char decimalSeparator) {
    FCurve = curve;
    FDecimalSeparator = decimalSeparator;
    if (!curve) {
        ShowRuns(FEstimate, {});
        ShowRuns(FNASEM, {});
        ShowBand({}, {});
        Replace(*FOffered, {});
        Replace(*FOwn, {});
        return;
    }
    const TRuns estimate = Runs(*curve, EstimateOf);
    TRuns low = estimate;
    TRuns high = estimate;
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
    const TRuns nasem = Runs(*curve, NASEMOf);
    for (const QList<QPointF>& run : nasem)
        for (const QPointF& point : run) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    ShowRuns(FEstimate, estimate);
    ShowRuns(FNASEM, nasem);
    ShowBand(low, high);
    ShowOffered(offered);
    ShowOwnPoint(*curve);
    FitAxes(curve->Axis, lowest, highest);
}

QString TIntakeChartView::SaveImage(const QString& fileName, TImageFormat format) {
    return SaveViewImage(*FView, fileName, format,
                         QString::fromUtf8(EstimateCaption) + QStringLiteral(" y ") +
                             Text(NASEMTitle));
}

bool TIntakeChartView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FView->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QString values = ValuesAt(position);
        if (values.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(FView->viewport()->mapToGlobal(position), values, FView->viewport());
    }
    return TIntakeChart::eventFilter(watched, event);
}

QString TIntakeChartView::ValuesAt(const QPoint& position) const {
    if (!FCurve || FCurve->Points.empty())
        return {};
    const QPointF inChart = FChart->mapFromScene(FView->mapToScene(position));
    if (!FChart->plotArea().contains(inChart))
        return {};
    const double x = FChart->mapToValue(inChart).x();
    const TCurveAxis& axis = FCurve->Axis;
    const double index = std::round((x - axis.From) / axis.Step);
    const auto last = static_cast<double>(FCurve->Points.size() - 1);
    const TCurvePoint& point =
        FCurve->Points[static_cast<std::size_t>(std::clamp(index, 0.0, last))];
    const auto intake = [this](std::optional<double> value, std::string_view none) {
        return value ? QString::fromStdString(FormatFixed(*value, 2, FDecimalSeparator))
                     : Text(none);
    };
    return QStringLiteral("%1: %2\n%3: %4\n%5: %6")
        .arg(Text(axis.Title), QString::number(point.Axis, 'f', 0),
             QString::fromUtf8(EstimateCaption), intake(EstimateOf(point), "sin valor"),
             Text(NASEMTitle), intake(point.NASEM, NASEMOutsideDomain));
}
