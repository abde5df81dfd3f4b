#pragma once

#include "ui/chart/TChartFactory.h"

#include <QObject>

// The chart module's root object: the window loads the module when a chart page is first shown
// and asks it for the page's chart.
class TChartModule : public QObject, public TChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TChartFactory_iid)
    Q_INTERFACES(TChartFactory)

public:
    TIntakeChart* CreateIntakeChart(QWidget* parent) override;
    TNASEMChart* CreateNASEMChart(QWidget* parent) override;
    TLactationChart* CreateLactationChart(QWidget* parent) override;
};
