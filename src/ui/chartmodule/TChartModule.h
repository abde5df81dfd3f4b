#pragma once

#include "ui/chart/TIntakeChartFactory.h"

#include <QObject>

// The chart module's root object: the window loads the module when the page "Gráfico" is first
// shown and asks it for the chart.
class TChartModule : public QObject, public TIntakeChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TIntakeChartFactory_iid)
    Q_INTERFACES(TIntakeChartFactory)

public:
    TIntakeChart* CreateChart(QWidget* parent) override;
};
