#include "ui/mainwindow/ChartModule.h"

#include "platform/program_file.h"
#include "ui/chart/TChartFactory.h"

#include <QPluginLoader>

#include <string>
#include <string_view>

namespace {

// The file name of the chart module, in the program's folder; none in a build without it.
#ifdef VESK_CHART_MODULE
constexpr std::string_view ChartModuleFile = VESK_CHART_MODULE;
#else
constexpr std::string_view ChartModuleFile;
#endif

} // namespace

bool HasChartModule() {
    return !ChartModuleFile.empty();
}

TChartFactory* LoadChartModule(QString& failure) {
    static QPluginLoader loader(
        QString::fromStdString(ProgramDir() + std::string(ChartModuleFile)));
    auto* factory = qobject_cast<TChartFactory*>(loader.instance());
    if (!factory)
        failure = loader.errorString();
    return factory;
}
