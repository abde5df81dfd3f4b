/*
 * Maps each image index to a PNG among the resource icons. LazyIcon is given a function that
 * builds the icon from that path, not the icon itself.
 */
#include "ui/widgets/ImageList.h"

#include "ui/widgets/TLazyIconEngine.h"

#include <array>

namespace {

// Kept in TImageIndex order: iiCalc, value 6, names "06-calc".
const std::array<const char*, ImageListCount> IconFiles = {
    "00-exit",  "01-sheet", "02-open",        "03-note",  "04-result", "05-model", "06-calc",
    "07-print", "08-bold",  "09-italic",      "10-font",  "11-save",   "12-table", "13-cancel",
    "14-edit",  "15-post",  "16-spreadsheet", "17-chart", "18-nasem"};

QIcon ResourceIcon(const char* name) {
    // "06-calc" becomes ":/icons/06-calc.png".
    const QString path = QStringLiteral(":/icons/%1.png").arg(QLatin1String(name));
    return LazyIcon([path] { return QIcon(path); });
}

} // namespace

QIcon ImageListIcon(TImageIndex index) {
    // at() throws std::out_of_range for ImageListCount or any value outside 0 to 18.
    return ResourceIcon(IconFiles.at(index));
}

QIcon WindowIcon() {
    return ResourceIcon("vesk");
}
