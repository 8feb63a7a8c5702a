// What the program was asked for on its command line: files to open, help or version.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

struct CommandLine {
    QStringList files; // absolute paths, in the order given
    bool help = false;
    bool version = false;
    QString error; // not empty: the arguments could not be understood
};

// args without the program name. Relative file names are taken from currentFolder;
// "file://" addresses become their local paths; "--" ends the options.
CommandLine ParseCommandLine(const QStringList& args, const QString& currentFolder);

// The text --help prints.
QString CommandLineHelp(const QString& programName);

} // namespace tf
