// Run from the unpacked zip's folder: whether Qt finds its Spanish translation where a deployed
// program's Qt looks for it, in "translations" beside the program. Prints the folder that Qt names
// and gives 0 when the translation loads from there.

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(translations)));
    const bool beside = QDir(translations) == QDir(QCoreApplication::applicationDirPath() +
                                                   QStringLiteral("/translations"));
    QTranslator translator;
    const bool loaded =
        translator.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                        QStringLiteral("_"), translations);
    return beside && loaded ? 0 : 1;
}
