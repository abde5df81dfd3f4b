#include "ui/app/RunVesk.h"

#include "platform/program_arguments.h"
#include "ui/app/TVeskApplication.h"
#include "ui/mainwindow/TfrmVeskIn.h"
#include "ui/widgets/ErrorReport.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

const char* const Usage =
    "Uso: vesk [ARCHIVO]\n"
    "     vesk --help | --version\n"
    "Abre la ventana con el animal por omisión, o con el modelo del archivo ARCHIVO.\n"
    "  --help     muestra esta ayuda y termina\n"
    "  --version  muestra la versión y termina\n";

// The text that the one argument --help or --version asks for, or null.
const char* Information(int argc, char** argv) {
    if (argc != 2)
        return nullptr;
    const std::string_view argument = argv[1];
    if (argument == "--help")
        return Usage;
    if (argument == "--version")
        return "vesk " VESK_VERSION "\n";
    return nullptr;
}

// No argument, or one that names a file: the program has no options, and an empty name names no
// file.
bool ValidArguments(int argc, char** argv) {
    return argc <= 1 || (argc == 2 && argv[1][0] != '\0' && argv[1][0] != '-');
}

} // namespace

// Qt sees the program's name only, so that the file named is never taken for one of its options.
int RunVesk(int argc, char** argv, const std::function<void()>& shown) {
    if (const char* information = Information(argc, argv)) {
        if (!(std::cout << information << std::flush)) {
            std::cerr << "No se puede escribir en la salida estándar.\n";
            return 2;
        }
        return 0;
    }
    if (!ValidArguments(argc, argv)) {
        std::cerr << Usage;
        return 2;
    }
    TProgramArguments arguments(argc, argv);
    const QString modelFile = argc == 2 ? QString::fromUtf8(arguments.Values()[1]) : QString();
    int qtArgc = std::min(argc, 1);
    // The widget tests start the program inside their own application object.
    std::optional<TVeskApplication> application;
    if (!QCoreApplication::instance())
        application.emplace(qtArgc, argv);
    TfrmVeskIn frmVeskIn;
    frmVeskIn.show();
    if (!modelFile.isEmpty())
        Reported([&] { frmVeskIn.FileOpen1Accept(modelFile); });
    if (shown)
        shown();
    return QApplication::exec();
}
