/*
 * Draws a curve's energy and protein densities along its axis, each on its own coloured value axis
 * with a marker on the cow's own point, and hides the whole plot for a curve without densities.
 * ShowCurve sets everything: it filters the curve, sets the title, shows or hides the axes, then
 * replaces the run series and markers and refits all three axes. The constructor calls it once
 * with no curve, so the chart starts empty with hidden axes.
 */
#include "ui/chartmodule/TLactationChartView.h"

#include "model/UVesk.h"
#include "platform/number_text.h"
#include "ui/chartmodule/ChartAxes.h"
#include "ui/chartmodule/ChartImage.h"
#include "ui/chartmodule/CurveTips.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Each colour is used by its line and by the axis it belongs to.
const QColor EnergyColor(0xc6, 0x28, 0x28);
const QColor ProteinColor(0x5e, 0x35, 0xb1);

// The series' names, which the mouse shows; the axes, titled in the colours of their lines, take
// the legend's place, which the page's small chart needs for its lines.
const QString EnergyName = QStringLiteral("ENL NASEM 2021");
const QString ProteinName = QStringLiteral("PM NASEM 2021");

// At most this many steps between the labels of a density's axis.
constexpr double MostSteps = 6;

std::optional<double> EnergyOf(const TCurvePoint& point) {
    return point.Energy;
}

std::optional<double> ProteinOf(const TCurvePoint& point) {
    return point.Protein;
}

// Fits axis to the values of runs.
void FitDensityAxis(QValueAxis& axis, const TRunSeries::TRuns& runs) {
    // Any value replaces these starts; with no values lowest stays infinite and the axis keeps its
    // old range.
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (const QList<QPointF>& run : runs)
        for (const QPointF& point : run) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    if (std::isfinite(lowest))
        FitValueAxis(axis, lowest, highest, MostSteps, false);
}

} // namespace

TLactationChartView::TLactationChartView(QWidget* parent)
    : TLactationChart(parent), FView(CreateChartView(*this, QMargins(4, 4, 4, 4))),
      FChart(FView->chart()) {
    setObjectName(QStringLiteral("LactationChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FChart->legend()->setVisible(false);
    // With localized numbers the axis labels follow the chart's locale, which ShowCurve sets from
    // the decimal separator.
    FChart->setLocalizeNumbers(true);
    FView->viewport()->setMouseTracking(true);
    FView->viewport()->installEventFilter(this);
    FAxisX = AddValueAxis(*FChart, *this, Qt::AlignBottom, {});
    FAxisEnergy = AddValueAxis(*FChart, *this, Qt::AlignLeft, QStringLiteral("ENL (Mcal/kg MS)"));
    FAxisProtein = AddValueAxis(*FChart, *this, Qt::AlignRight, QStringLiteral("PM (% MS)"));
    FAxisProtein->setGridLineVisible(false);
    for (const auto& [axis, color] :
         {std::pair{FAxisEnergy, EnergyColor}, std::pair{FAxisProtein, ProteinColor}}) {
        axis->setLinePenColor(color);
        axis->setTitleBrush(color);
        axis->setLabelsColor(color);
    }
    FEnergy = std::make_unique<TRunSeries>(*FChart, EnergyName, QPen(EnergyColor, 2), *FAxisX,
                                           *FAxisEnergy);
    FProtein = std::make_unique<TRunSeries>(*FChart, ProteinName, QPen(ProteinColor, 2), *FAxisX,
                                            *FAxisProtein);
    // Both markers share one dark colour; the axis they fall on tells them apart.
    FOwnEnergy = OwnMarker(QColor(0x30, 0x30, 0x30));
    AttachSeries(*FChart, *FOwnEnergy, *FAxisX, *FAxisEnergy, true);
    FOwnProtein = OwnMarker(QColor(0x30, 0x30, 0x30));
    AttachSeries(*FChart, *FOwnProtein, *FAxisX, *FAxisProtein, false);
    // Starts empty, with the axes hidden.
    ShowCurve(std::nullopt, '.');
}

TLactationChartView::~TLactationChartView() = default;

void TLactationChartView::ShowCurve(const std::optional<TIntakeCurve>& curve,
                                    char decimalSeparator) {
    FDecimalSeparator = decimalSeparator;
    // A curve without densities is treated as none at all.
    FCurve = curve && curve->Axis.Densities ? curve : std::nullopt;
    const QString title = FCurve ? QString::fromUtf8(LactationChartTitle(FCurve->Axis)) : QString();
    // The title and the accessible name change together, and only when the title changes.
    if (FChart->title() != title) {
        FChart->setTitle(title);
        setAccessibleName(title);
    }
    for (QValueAxis* axis : {FAxisX, FAxisEnergy, FAxisProtein})
        axis->setVisible(FCurve.has_value());
    if (!FCurve) {
        FEnergy->Show({});
        FProtein->Show({});
        ReplacePoints(*FOwnEnergy, {});
        ReplacePoints(*FOwnProtein, {});
        return;
    }
    // A ',' separator picks Spain's Spanish locale for the labels, anything else the C locale;
    // setLocale runs only on a change.
    const QLocale locale =
        decimalSeparator == ',' ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c();
    if (FChart->locale() != locale)
        FChart->setLocale(locale);
    const TRunSeries::TRuns energy = TRunSeries::Runs(FCurve->Points, EnergyOf);
    const TRunSeries::TRuns protein = TRunSeries::Runs(FCurve->Points, ProteinOf);
    FEnergy->Show(energy);
    FProtein->Show(protein);
    const TCurvePoint& own = FCurve->Own;
    // The ends are ordered first, since From may exceed To.
    const bool onAxis = own.Axis >= std::min(FCurve->Axis.From, FCurve->Axis.To) &&
                        own.Axis <= std::max(FCurve->Axis.From, FCurve->Axis.To);
    ReplacePoints(*FOwnEnergy, onAxis && own.Energy ? QList<QPointF>{QPointF(own.Axis, *own.Energy)}
                                                    : QList<QPointF>());
    ReplacePoints(*FOwnProtein, onAxis && own.Protein
                                    ? QList<QPointF>{QPointF(own.Axis, *own.Protein)}
                                    : QList<QPointF>());
    FitCurveAxis(*FAxisX, FCurve->Axis);
    // Each density axis is fitted to its own runs only.
    FitDensityAxis(*FAxisEnergy, energy);
    FitDensityAxis(*FAxisProtein, protein);
}

QString TLactationChartView::SaveImage(const QString& fileName, TImageFormat format) {
    return SaveViewImage(*FView, fileName, format, FChart->title());
}

bool TLactationChartView::eventFilter(QObject* watched, QEvent* event) {
    ShowValuesOnMove(*FView, watched, event,
                     [this](const QPoint& position) { return ValuesAt(position); });
    return TLactationChart::eventFilter(watched, event);
}

QString TLactationChartView::ValuesAt(const QPoint& position) const {
    const TCurvePoint* const found =
        FCurve ? CurvePointAt(*FView, *FOwnEnergy, *FCurve, position) : nullptr;
    if (!found)
        return {};
    const TCurvePoint& point = *found;
    const TCurveAxis& axis = FCurve->Axis;
    const auto value = [this](std::optional<double> density, int decimals) {
        return density ? QString::fromStdString(FormatFixed(*density, decimals, FDecimalSeparator))
                       : Text(NASEMOutsideDomain);
    };
    // Energy shows 3 decimals and protein 2; a missing density reads the NASEMOutsideDomain text.
    return Text(axis.Title) + QStringLiteral(": ") + QString::number(point.Axis, 'f', 0) +
           QStringLiteral("\n") + Text(EnergyDensityTitle) + QStringLiteral(": ") +
           value(point.Energy, 3) + QStringLiteral("\n") + Text(ProteinDensityTitle) +
           QStringLiteral(": ") + value(point.Protein, 2);
}
