#pragma once

#include <QtPlugin>

class QWidget;
class TIntakeChart;
class TLactationChart;
class TNASEMChart;

// The root object of the chart module, through which the window makes its charts.
class TChartFactory {
public:
    virtual ~TChartFactory() = default;
    virtual TIntakeChart* CreateIntakeChart(QWidget* parent) = 0;
    virtual TNASEMChart* CreateNASEMChart(QWidget* parent) = 0;
    virtual TLactationChart* CreateLactationChart(QWidget* parent) = 0;
};

#define TChartFactory_iid "vesk.TChartFactory/2"
Q_DECLARE_INTERFACE(TChartFactory, TChartFactory_iid)
