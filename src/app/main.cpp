// Start-up of the program: command line, the single-instance lock, and
// either the main window or one of the batch commands.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>

#include "extras/BatchStatement.h"
#include "extras/Export.h"
#include "lists/BatchPrint.h"
#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/DataDirLock.h"
#include "platform/qt/FontNames.h"
#include "platform/qt/InstanceLock.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "print/PrintPages.h"
#include "ratings/BatchCalculate.h"
#include "shell/ui/DataFolderSetup.h"
#include "shell/ui/dbh.h"
#include "store/AppState.h"

using namespace dorkat;

namespace {

// Both ways of running that change the data share this text: `calculate` writes it to stderr, the
// window shows it in a message box.
const char* const kRunningAlready = "This application is running already!";

// The command given on the line, if any ("calculate"); "--help" and
// "--version" count as commands too, since they need no window either.
QString CommandOf(int argc, char** argv) {
    // This runs before an application object exists, since main picks the class of that object
    // from the result. It therefore reads the raw arguments instead of asking QCommandLineParser.
    // For `--dir /data calculate` the first two arguments are skipped and "calculate" is returned.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--help") || a == QLatin1String("-h") || a == QLatin1String("--help-all") ||
            a == QLatin1String("--version") || a == QLatin1String("-v"))
            return a;
        // These are the options that SetupParser declares with a value, and the two lists must
        // stay in step. A value option left out here would have its value taken for the command.
        // The form `--dir=/data` needs no entry, because it is one argument and starts with a
        // dash.
        if (a == QLatin1String("--dir") || a == QLatin1String("--drive-a") || a == QLatin1String("--from") ||
            a == QLatin1String("--to") || a == QLatin1String("--pdf") || a == QLatin1String("--text") ||
            a == QLatin1String("--html") || a == QLatin1String("--csv")) {
            // Steps over the value; the loop's own increment then goes on to the next argument.
            // When the option comes last the loop just ends, and the missing value is reported
            // later by the parser.
            ++i;
            continue;
        }
        // Flags such as --take-over-lock fall through here, and the scan goes on behind them.
        if (!a.startsWith('-')) return a;
    }
    // An empty result stands for the window; main and Dispatch both branch on it.
    return {};
}

// `print ... --pdf FILE` draws with fonts; the text form needs none.
bool WantsPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Both spellings the parser accepts have to be recognised, `--pdf FILE` and `--pdf=FILE`,
        // because this too looks at the raw line before the parser exists.
        if (a == QLatin1String("--pdf") || a.startsWith(QLatin1String("--pdf="))) return true;
    }
    return false;
}

// One parser serves the window and the commands, so it accepts every option with each of them. An
// option that a command does not read is ignored: `print ranking --text out.txt --from 3` prints
// as if --from were not there.
void SetupParser(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Dorkat Ranking System: ratings and ranking lists of a club's players.\n"
                       "Without a command the program window opens on the data directory.\n\n"
                       "Commands:\n"
                       "  calculate [--from M] [--to M] [--take-over-lock]\n"
                       "                                  recalculate the ratings without a window\n"
                       "  print LIST (--pdf FILE | --text FILE)\n"
                       "                                  write a list as printed, without any dialog; LIST is\n"
                       "                                  ranking, master-id, master-membership, master-name,\n"
                       "                                  history-id or history-name. The text form is\n"
                       "                                  Windows-1252 with CR LF line ends and a form feed\n"
                       "                                  between pages.\n"
                       "  statement ID (--pdf FILE | --text FILE)\n"
                       "                                  the rating statement of a player (Sys Id or membership\n"
                       "                                  number): every rated duel of the year as the calculation\n"
                       "                                  applies it\n"
                       "  export LIST (--html FILE | --csv FILE)\n"
                       "                                  a list to publish, in UTF-8; LIST is ranking,\n"
                       "                                  master-name or history-name. Writes nothing in the\n"
                       "                                  data directory."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Data directory (default: the current directory)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("drive-a"),
                      QStringLiteral("Folder that stands for drive A:, where the sanctioned report files of a small "
                                     "tournament go (default: the folder A in the data directory, made when first "
                                     "needed)."),
                      QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("from"), QStringLiteral("calculate: first month (default 1)."), QStringLiteral("M")});
    parser.addOption({QStringLiteral("to"), QStringLiteral("calculate: last month (default: the current month)."),
                      QStringLiteral("M")});
    // Declared without a value name, which makes it a plain flag; CommandOf accordingly does not
    // skip an argument after it.
    parser.addOption({QStringLiteral("take-over-lock"),
                      QStringLiteral("calculate: take over the data directory's lock held from another computer "
                                     "(only when that copy is no longer running).")});
    parser.addOption(
        {QStringLiteral("pdf"), QStringLiteral("print: write the pages to this PDF file."), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("text"), QStringLiteral("print: write the pages to this text file."), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("html"), QStringLiteral("export: write the list as a web page."), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("csv"), QStringLiteral("export: write the list for a spreadsheet."), QStringLiteral("FILE")});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("calculate, print, statement or export, or nothing for the window."),
                                 QStringLiteral("[command]"));
}

// Returns false only for a bad value. An absent option counts as success and leaves `out` as it
// was, so the caller's default stands. Text that is no number, 0 and 13 are all refused; whether
// --from lies after --to is not checked here.
bool MonthOption(const QCommandLineParser& parser, const QString& name, std::optional<int>& out) {
    if (!parser.isSet(name)) return true;
    bool ok = false;
    const int m = parser.value(name).toInt(&ok);
    if (!ok || m < 1 || m > 12) {
        std::cerr << "dorkat: --" << name.toStdString() << " must be a month from 1 to 12\n";
        return false;
    }
    out = m;
    return true;
}

int RunCalculate(const QCommandLineParser& parser, const QString& dir) {
    CalculateCommand cmd;
    cmd.dir = dir.toLocal8Bit().toStdString();
    // The months are checked before the lock is taken, so a typing error gives exit code 2 even
    // while another copy is running. A bad --from ends the test at once, and --to is then not
    // looked at.
    if (!MonthOption(parser, QStringLiteral("from"), cmd.fromMonth) ||
        !MonthOption(parser, QStringLiteral("to"), cmd.toMonth))
        return 2;
    cmd.takeOverLock = parser.isSet(QStringLiteral("take-over-lock"));
    // The same lock the window takes in Dispatch. It is held by this local variable until the
    // calculation has returned. --take-over-lock is handed on in `cmd` and has no influence on
    // this one.
    auto lock = InstanceLock::Take();
    if (!lock) {
        std::cerr << kRunningAlready << "\n";
        return 3;
    }
    SystemClock clock;
    return RunCalculateCommand(cmd, clock, std::cout, std::cerr);
}

// Pages into a PDF or text file, as the options ask.
int WritePages(const QCommandLineParser& parser, const std::optional<BatchPages>& pages) {
    // No pages means that the builder failed. The output file has not been touched at this point,
    // so an earlier file of that name stays as it was.
    if (!pages) return 1;
    // Relies on PdfOrText having been called first: with exactly one of the two options set, no
    // --pdf means that --text is there.
    if (!parser.isSet(QStringLiteral("pdf"))) {
        const QString path = parser.value(QStringLiteral("text"));
        return WriteTextPages(pages->pages, path.toLocal8Bit().toStdString(), std::cerr) ? 0 : 1;
    }
    const std::string path = parser.value(QStringLiteral("pdf")).toLocal8Bit().toStdString();
    // Drawing text needs a QGuiApplication, which main creates for `print` and `statement` when
    // WantsPdf finds the option. The callback borrows `pages` by reference, which the caller keeps
    // alive throughout this call.
    const IoResult written = PrintPdfFile(path, pages->orientation, PrintFontName, PrintFontSize,
                                          [&pages](Printer& p) { SendPages(p, pages->pages); });
    if (!written) {
        std::cerr << "dorkat: " << written.error << "; nothing was written\n";
        return 1;
    }
    return 0;
}

bool PdfOrText(const QCommandLineParser& parser, const char* command) {
    // The two flags are equal when both options are given and when neither is, so one comparison
    // refuses both cases.
    if (parser.isSet(QStringLiteral("pdf")) == parser.isSet(QStringLiteral("text"))) {
        std::cerr << "dorkat: " << command << " needs either --pdf FILE or --text FILE\n";
        return false;
    }
    return true;
}

// The pages of a list, as printed, into a PDF or text file. It only reads
// the data directory, so it runs beside an open program window.
int RunPrint(const QCommandLineParser& parser, const QString& dir) {
    const QStringList args = parser.positionalArguments();
    // The command itself is the first positional argument, so a correct line has exactly two.
    // `print` alone and `print ranking extra` both end as an unknown list.
    const auto kind = args.size() == 2 ? PrintKindFromName(args[1].toStdString()) : std::nullopt;
    if (!kind) {
        std::cerr << "dorkat: print needs one list: ranking, master-id, master-membership, master-name, "
                     "history-id or history-name\n";
        return 2;
    }
    if (!PdfOrText(parser, "print")) return 2;
    QtClock clock;
    return WritePages(parser, BuildBatchPages(dir.toLocal8Bit().toStdString(), *kind, clock, std::cerr));
}

// A player's rating statement into a PDF or text file; reads only.
int RunStatement(const QCommandLineParser& parser, const QString& dir) {
    const QStringList args = parser.positionalArguments();
    // The player is passed on as text, and the builder works out which of the two numbers it is.
    if (args.size() != 2) {
        std::cerr << "dorkat: statement needs one player: his Sys Id or membership number\n";
        return 2;
    }
    if (!PdfOrText(parser, "statement")) return 2;
    QtClock clock;
    return WritePages(parser, BuildStatementBatchPages(dir.toLocal8Bit().toStdString(),
                                                       args[1].toLocal8Bit().toStdString(), clock, std::cerr));
}

// A list to publish, as a web page or for a spreadsheet; reads only.
int RunExportCommand(const QCommandLineParser& parser, const QString& dir) {
    const QStringList args = parser.positionalArguments();
    const auto kind = args.size() == 2 ? ExportKindFromName(args[1].toStdString()) : std::nullopt;
    if (!kind) {
        std::cerr << "dorkat: export needs one list: ranking, master-name or history-name\n";
        return 2;
    }
    const bool html = parser.isSet(QStringLiteral("html"));
    // As in PdfOrText, equal flags mean both or neither. After this test `html` alone decides the
    // path and the format, with CSV as the other case.
    if (html == parser.isSet(QStringLiteral("csv"))) {
        std::cerr << "dorkat: export needs either --html FILE or --csv FILE\n";
        return 2;
    }
    const QString path = parser.value(html ? QStringLiteral("html") : QStringLiteral("csv"));
    QtClock clock;
    return RunExport(dir.toLocal8Bit().toStdString(), *kind, html ? ExportFormat::Html : ExportFormat::Csv,
                     path.toLocal8Bit().toStdString(), clock, std::cerr)
               ? 0
               : 1;
}

int RunWindow(QApplication& app, const QString& dir, const QString& driveA) {
    QtDialogs dialogs;
    // One copy at a time on the data directory, of any user on any computer.
    const auto dirLock = TakeLockWithDialogs(dir.toLocal8Bit().toStdString(), dialogs);
    // Not getting the lock ends the program with code 0, as an ordinary end and not an error.
    if (!dirLock) return 0;
    // From here on relative paths are resolved in the data directory. Dispatch has already made
    // the values of --dir and --drive-a absolute, so they keep the meaning they had where the
    // program was started.
    QDir::setCurrent(dir);
    FsDataDir dataDir(dir.toLocal8Bit().toStdString());
    QtClock clock;
    StdRandom random(static_cast<unsigned>(clock.SecondsSinceMidnight()));
    QtPrinter printer;
    // The state is built from the objects above it, and the window from the state. Locals are
    // destroyed in reverse order, so the window goes first and the directory lock is released
    // after all of these. Keep the declarations in this order.
    AppState state(dataDir, dialogs, clock, random, printer);
    // Set before the window exists, so that start-up already sees it. Without the option the path
    // that AppState begins with is kept.
    if (!driveA.isEmpty()) state.DriveAPath = driveA.toLocal8Bit().toStdString();
    dbh window(state);
    // The dialogs and the printer had to exist before the window, so they get it as their parent
    // afterwards, but still before Startup runs.
    dialogs.SetParent(&window);
    printer.SetParent(&window);
    // Start-up runs outside the event loop, where a Qt quit request would have no effect. An end
    // during start-up therefore comes back as a value, and exec() is entered only when neither
    // ending was reported.
    const StartupOutcome outcome = window.Startup();
    if (outcome == StartupOutcome::EndAtOnce) return 0;
    if (outcome == StartupOutcome::Ended) {
        window.hide();
        return 0;
    }
    return app.exec();
}

// Parses the line and runs the window or the command on the data directory.
int Dispatch(QCoreApplication& app, const QString& command) {
    QCommandLineParser parser;
    SetupParser(parser);
    // Ends the process itself for --help, --version, an unknown option or a missing value, so
    // nothing below runs in those cases.
    parser.process(app);
    std::optional<QString> dirOption;
    // Made absolute while the current directory is still the one the program was started in:
    // `--dir data` from /home/club becomes /home/club/data.
    if (parser.isSet(QStringLiteral("dir"))) dirOption = QDir(parser.value(QStringLiteral("dir"))).absolutePath();
    // Only the window may ask where the data lives; a command goes by what
    // it is told and what was chosen before.
    QSettings settings;
    // A second copy of the window ends at once, before it asks anything.
    std::unique_ptr<QLockFile> instance;
    if (command.isEmpty()) {
        // `instance` is declared outside this block so that the lock lasts until Dispatch returns,
        // which covers the whole run of the window. Inside the block it would be released before
        // the window opened.
        instance = InstanceLock::Take();
        if (!instance) {
            QtDialogs dialogs;
            dialogs.Beep();
            dialogs.Message(kRunningAlready, Buttons::Ok, Icon::None, {});
            return 0;
        }
    }
    // The fourth argument is true only for the window, which keeps a command from stopping at a
    // question.
    const std::optional<QString> chosen = ResolveDataFolder(dirOption, QDir::currentPath(), DefaultProposedFolder(),
                                                            command.isEmpty(), settings, AskDataFolder);
    if (!chosen) return 0;
    const QString dir = *chosen;
    if (!QDir(dir).exists()) {
        std::cerr << "dorkat: no such directory: " << dir.toStdString() << "\n";
        return 2;
    }
    if (command.isEmpty()) {
        const QString driveA = parser.isSet(QStringLiteral("drive-a"))
                                   ? QDir(parser.value(QStringLiteral("drive-a"))).absolutePath()
                                   : QString();
        // The cast holds because main creates a QApplication exactly when the command is empty. A
        // change to that choice in main has to keep this true.
        return RunWindow(static_cast<QApplication&>(app), dir, driveA);
    }
    if (command == QLatin1String("calculate")) return RunCalculate(parser, dir);
    if (command == QLatin1String("print")) return RunPrint(parser, dir);
    if (command == QLatin1String("statement")) return RunStatement(parser, dir);
    if (command == QLatin1String("export")) return RunExportCommand(parser, dir);
    std::cerr << "dorkat: unknown command " << command.toStdString() << " (see --help)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come first, since a process can have only one application object and its class
    // depends on the command.
    const QString command = CommandOf(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dorkat"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.22"));
    // Where QSettings keeps the chosen data folder (~/.config/Dorkat/dorkat.conf).
    QCoreApplication::setOrganizationName(QStringLiteral("Dorkat"));
    if ((command == QLatin1String("print") || command == QLatin1String("statement")) && WantsPdf(argc, argv)) {
        // A PDF needs the fonts of a GUI application, which the offscreen
        // platform gives without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform plugin is loaded in this constructor, so the variable must be set before
        // it. A platform the user has set is left alone.
        QGuiApplication gui(argc, argv);
        return Dispatch(gui, command);
    }
    if (!command.isEmpty()) {
        // Commands need no display.
        QCoreApplication core(argc, argv);
        return Dispatch(core, command);
    }
    // Before the fonts are loaded: the font dialog then offers the print
    // font under its own name where another face stands in for it.
    OfferFontUnderItsName(PrintFontName);
    QApplication app(argc, argv);
    // The desktop entry and its icon, so that the window shows them.
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.dorkat.RankingSystem"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("dk.dorkat.RankingSystem")));
    // The window lives inside this call and is gone before `app` is destroyed, as Qt requires of
    // widgets.
    return Dispatch(app, command);
}
