#pragma once

#include <QFont>

// Liberation Sans and Liberation Mono stand in, metric for metric, for the window's fonts.
QFont SansFont(int pointSize, bool bold);
QFont MonoFont(int pointSize);

// Adds the fonts that travel with the program, in the folder "fonts" beside it (the Windows
// zip's), to those of the system; a program installed with its fonts as packages has none.
void AddProgramFonts();
