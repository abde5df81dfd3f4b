#pragma once

#include <functional>
#include <string>

// Shows a saved workbook file to the user; false when nothing can open it.
using TSheetOpener = std::function<bool(const std::string& path)>;

// The desktop's default handler for the file's type.
bool OpenOnDesktop(const std::string& path);
