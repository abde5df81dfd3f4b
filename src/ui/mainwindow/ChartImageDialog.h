#pragma once

class QWidget;
class TChart;

// "Guardar imagen...": asks for a file in a dialog parented to window and saves chart there as
// PNG or SVG, the format chosen by the dialog's filter (a name without an extension takes the
// filter's). A failing save raises std::runtime_error with the file's name and the reason.
void SaveChartImage(TChart& chart, QWidget* window);
