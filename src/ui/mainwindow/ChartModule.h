#pragma once

#include <QString>

class TChartFactory;

// The chart module, which draws the charts of the pages with Qt Charts.

// Whether this build has the chart module.
bool HasChartModule();

// The module in the program's folder, loaded at the first call and kept for the rest of the run,
// so that the window starts without Qt Charts; null, with the loader's reason in failure, where it
// cannot be loaded.
TChartFactory* LoadChartModule(QString& failure);
