#include "ui/app/TVeskApplication.h"

#include "ui/app/TVeskStyle.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"

#include <QLibraryInfo>
#include <QLocale>

namespace {

// The title of the taskbar button and of the error report. Set as the application name, not the
// display name, so that the platform does not append it to the window's own caption.
const char* const ApplicationTitle = "Rumiva - Vesk";

// Whether the environment names the C locale for messages: the first of LC_ALL, LC_MESSAGES and
// LANG that is set is C, C.UTF-8 or POSIX. There, as in the C library's own messages, a list of
// languages in LANGUAGE counts for nothing. With none set the system's locale decides.
bool MessagesInCLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            return locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
                   locale.startsWith(QLatin1String("C."));
    }
    return false;
}

} // namespace

TVeskApplication::TVeskApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(ApplicationTitle));
    // The distribution's catalogue of Qt's own texts for the user's languages; where there is
    // none they stay in English. The window's texts never pass through it.
    if (!MessagesInCLocale() &&
        FQtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FQtTranslator);
    setStyle(new TVeskStyle);
    AddProgramFonts();
    setFont(SansFont(8, false));
}

bool TVeskApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowException(failure);
        return false;
    }
}
