/*
 * Gives the program's sans and mono fonts, and registers the TrueType files in the program's fonts
 * folder.
 */
#include "ui/widgets/Fonts.h"

#include "platform/program_file.h"

#include <QDir>
#include <QFontDatabase>

QFont SansFont(int pointSize, bool bold) {
    return QFont(QStringLiteral("Liberation Sans"), pointSize, bold ? QFont::Bold : QFont::Normal);
}

QFont MonoFont(int pointSize) {
    return QFont(QStringLiteral("Liberation Mono"), pointSize, QFont::Normal);
}

void AddProgramFonts() {
    // ProgramDir() is joined to "fonts" with no separator, so its result must end in one.
    const QDir fonts(QString::fromStdString(ProgramDir() + "fonts"));
    // A missing folder lists nothing; a file that fails to load is skipped without notice.
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
