// thalmuro: the desktop program. Opens the main window; the program ends when its last window
// is closed.
//
//   thalmuro [--language el|en] [PROBLEM.json]
//   thalmuro --version | -h | --help | --help-all
//
// A problem file named on the command line is opened at start, as with "Άνοιγμα…". The windows
// show the language chosen last in the menu "Γλώσσα / Language", Greek at first; --language
// shows Greek (el) or English (en) for this run and leaves the choice kept as it is. The options
// are described in the same language.

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <io.h>
#endif

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "bitmaps.h"
#include "language.h"
#include "number_locale.h"
#include "program.h"
#include "project_files.h"

namespace {

// The name and version --version shows.
void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("thalmuro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(THALMURO_VERSION));
}

// The options, described in the language shown.
void describeOptions(QCommandLineParser& arguments) {
    arguments.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Υδραυλικός υπολογισμός διαχυτήρα: ανοίγει το αρχείο προβλήματος που δίνεται."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption({QStringLiteral("language"),
                         QCoreApplication::translate(
                             "CommandLine", "Γλώσσα των παραθύρων: el (Ελληνικά) ή en (English)."),
                         QStringLiteral("el|en")});
    arguments.addPositionalArgument(
        QStringLiteral("PROBLEM.json"),
        QCoreApplication::translate("CommandLine", "αρχείο προβλήματος"),
        QStringLiteral("[PROBLEM.json]"));
}

// The language the last --language names on the command line, "--language en" or
// "--language=en"; none without the option or with a name that is not el or en.
std::optional<thalmuro::Language> languageAsked(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    std::optional<QString> code;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (argument == option && i + 1 < arguments.size()) {
            code = arguments[++i];
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            code = argument.mid(option.size() + 1);
        }
    }
    return code ? thalmuro::languageOfCode(*code) : std::nullopt;
}

// Shows the windows, and the description of the options, in the language of this run: the one
// --language names, else the one kept from the menu.
void showLanguageAsked() {
    thalmuro::setInterfaceLanguage(
        languageAsked(QCoreApplication::arguments())
            .value_or(thalmuro::savedLanguage(thalmuro::programSettings())));
}

// Writes `text` on `stream`: on a console as its characters, whatever the console's code page,
// elsewhere (a file, a pipe) as UTF-8.
void print(std::FILE* stream, const QString& text) {
#ifdef _WIN32
    const int descriptor = _fileno(stream);
    const auto console = descriptor < 0 ? INVALID_HANDLE_VALUE
                                        : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode)) {
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(console, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
#endif
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

#ifdef _WIN32
// A program of the windows has no console of its own. Started from a command prompt, it prints
// its answers to the command line (the version, the options, a wrong option) on the prompt's
// console, where they would otherwise be lost or shown in a message box; a stream the prompt sent
// to a file or a pipe stays there.
void printOnTheParentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (_fileno(stdout) < 0) static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    if (_fileno(stderr) < 0) static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}
#endif

// The language of --language; nothing without the option. Any other value than el or en is a
// usage error that ends the program, worded in English: whoever typed it may not read Greek.
std::optional<thalmuro::Language> languageOption(const QCommandLineParser& arguments) {
    const QString code = arguments.value(QStringLiteral("language"));
    if (code.isEmpty()) return std::nullopt;
    const std::optional<thalmuro::Language> language = thalmuro::languageOfCode(code);
    if (!language) {
        print(stderr, QStringLiteral("thalmuro: --language: el or en, not \"%1\"\n").arg(code));
        std::exit(2);
    }
    return language;
}

// The application object of the windows needs a display and ends the program without one (over
// ssh, in a text console). The version and the options need none: they are answered here, on a
// core application object, and the program ends. A command line that this parser cannot read,
// as one with Qt's own options such as -platform NAME, is left to the parser of the windows'
// application object, which knows them and reports errors as before.
void answerWithoutDisplay(int argc, char** argv) {
    const QCoreApplication core(argc, argv);
    nameProgram();
    QCommandLineParser arguments;
    describeOptions(arguments);
    if (!arguments.parse(QCoreApplication::arguments())) return;
    if (arguments.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        std::exit(EXIT_SUCCESS);
    }
    if (arguments.isSet(QStringLiteral("help"))) {
        showLanguageAsked();
        QCommandLineParser described;
        describeOptions(described);
        print(stdout, described.helpText());
        std::exit(EXIT_SUCCESS);
    }
    // A wrong language ends the program here, before a display is needed.
    languageOption(arguments);
    // --help-all lists the options of the windows' application object, so that one is created
    // for it; no window opens, and the offscreen platform needs no display.
    if (arguments.isSet(QStringLiteral("help-all")) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    printOnTheParentConsole();
#endif
    answerWithoutDisplay(argc, argv);

    QApplication application(argc, argv);
    nameProgram();
    // The desktop entry the session matches the windows to, for the taskbar's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(THALMURO_DESKTOP_ID));
    QApplication::setWindowIcon(thalmuro::programIcon());

    // The options are described (--help-all) in the language of the run.
    showLanguageAsked();
    QCommandLineParser arguments;
    describeOptions(arguments);
    arguments.process(application);
    // A wrong language ends the program.
    languageOption(arguments);

    // Numbers are read and written in the user's regional format (LC_ALL, LC_NUMERIC, LANG).
    thalmuro::Program program(thalmuro::systemNumberLocale());
    program.start();
    const QStringList files = arguments.positionalArguments();
    if (!files.isEmpty()) program.mainWindow().projectFiles().openFile(files.constFirst());
    return QApplication::exec();
}
