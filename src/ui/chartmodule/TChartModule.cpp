#include "ui/chartmodule/TChartModule.h"

#include "ui/chartmodule/TIntakeChartView.h"

TIntakeChart* TChartModule::CreateChart(QWidget* parent) {
    return new TIntakeChartView(parent);
}
