#pragma once

#include <QtPlugin>

class QWidget;
class TIntakeChart;

// The root object of the chart module, through which the window makes its chart.
class TIntakeChartFactory {
public:
    virtual ~TIntakeChartFactory() = default;
    virtual TIntakeChart* CreateChart(QWidget* parent) = 0;
};

#define TIntakeChartFactory_iid "vesk.TIntakeChartFactory/1"
Q_DECLARE_INTERFACE(TIntakeChartFactory, TIntakeChartFactory_iid)
