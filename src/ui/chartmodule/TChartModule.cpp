/*
 * Hands each chart page its Qt Charts view, made with the given parent through the plugin's
 * factory interface.
 */
#include "ui/chartmodule/TChartModule.h"

#include "ui/chartmodule/TIntakeChartView.h"
#include "ui/chartmodule/TLactationChartView.h"
#include "ui/chartmodule/TNASEMChartView.h"

TIntakeChart* TChartModule::CreateIntakeChart(QWidget* parent) {
    return new TIntakeChartView(parent);
}

TNASEMChart* TChartModule::CreateNASEMChart(QWidget* parent) {
    return new TNASEMChartView(parent);
}

TLactationChart* TChartModule::CreateLactationChart(QWidget* parent) {
    return new TLactationChartView(parent);
}
