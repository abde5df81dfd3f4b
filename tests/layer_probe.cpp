// A source of the model that reaches for a window header: it must not build, since the model
// library exposes only its own headers and those of the layers below it.
#include "model/UVesk.h"
#include "ui/widgets/TNumericEdit.h"
