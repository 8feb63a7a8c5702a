/*
 * Turns the program's arguments into a CommandLine in one pass. Options set the help or version
 * flags, and any other argument is a file. Files are made absolute against currentFolder and given
 * native separators. The first argument that cannot be understood sets error and ends parsing.
 */
#include "startup/engine/commandline.h"

#include "core/engine/appglobals.h"

#include <QDir>
#include <QUrl>

namespace tf {

CommandLine ParseCommandLine(const QStringList& args, const QString& currentFolder) {
    CommandLine out;
    bool optionsEnded = false;
    for (const QString& arg : args) {
        // A lone "-" has no second character, so it is taken as a file name; after "--", even
        // arguments starting with '-' are files.
        if (!optionsEnded && arg.startsWith('-') && arg.size() > 1) {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                out.help = true;
            } else if (arg == "--version" || arg == "-v") {
                out.version = true;
            } else {
                // Parsing stops at the first unknown option; files gathered before it stay in
                // out.files and later arguments are ignored.
                out.error = QStringLiteral("Unknown option: %1").arg(arg);
                return out;
            }
            continue;
        }
        // Empty arguments are skipped rather than resolving to currentFolder itself.
        if (arg.isEmpty()) continue;
        QString path = arg;
        if (arg.startsWith("file:", Qt::CaseInsensitive)) {
            const QUrl url(arg);
            const QString host = url.host();
            // Only a file: address with no host, or with "localhost", is accepted; one naming
            // another host ends parsing with an error.
            if (!url.isLocalFile() || (!host.isEmpty() && host != "localhost")) {
                out.error = QStringLiteral("Not a local file: %1").arg(arg);
                return out;
            }
            path = url.toLocalFile();
        }
        // Relative paths resolve against currentFolder and cleanPath folds "." and ".." away, e.g.
        // "../a.htm" from /home/u/site gives /home/u/a.htm.
        path = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
        out.files << QDir::toNativeSeparators(path);
    }
    return out;
}

QString CommandLineHelp(const QString& programName) {
    return QStringLiteral("Usage: %1 [options] [file...]\n"
                          "%2 %3: an editor for writing HTML by hand.\n"
                          "\n"
                          "Opens each file given as a document of its own. When the program\n"
                          "is already running, the files open in the running copy.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this text and stop.\n"
                          "  -v, --version  Show the version and stop.\n")
        .arg(programName, AppTitle, VersionText());
}

} // namespace tf
