/*
 * Runs the program from the command line to the end of the event loop. It first parses the
 * arguments and answers a parse error, help or version on the console, before any application
 * object exists. Otherwise it creates the application and wires the program together. It then
 * either hands the files to a running instance and exits, or starts listening and loads the
 * splash. When the loop ends, document recovery is abandoned or finished depending on
 * ClosingAfterError, then clean-up runs and the loop's exit code is returned.
 */
#include "core/engine/appglobals.h"
#include "core/startup.h"
#include "startup/composition.h"
#include "startup/engine/commandline.h"
#include "startup/frmsplash.h"
#include "startup/singleinstance.h"
#include "startup/startupsequence.h"

#include "core/engine/registry.h"
#include "core/tagforgeapp.h"
#include "editor/docrecovery.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Help and version need no display, so they are answered before the application
    // object exists.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const tf::CommandLine line = tf::ParseCommandLine(args, QDir::currentPath());
    // The program name shown in the help text is the file name of argv[0], or AppName when the
    // system passes no arguments at all.
    const QString program =
        argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString(tf::AppName);
    if (!line.error.isEmpty()) {
        std::fputs(qPrintable(line.error + "\n\n" + tf::CommandLineHelp(program)), stderr);
        // A bad command line prints the error and then the full help to stderr and exits with 2,
        // distinct from the 0 of help and version.
        return 2;
    }
    if (line.help) {
        std::fputs(qPrintable(tf::CommandLineHelp(program)), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(qPrintable(QString("%1 %2\n").arg(tf::AppTitle, tf::VersionText())), stdout);
        return 0;
    }

    tf::TagforgeApplication app(argc, argv);
    tf::WireProgram();
    QApplication::setApplicationName(tf::AppName);
    QApplication::setApplicationVersion(tf::VersionText());
    QApplication::setDesktopFileName("org.webtagforge.Tagforge");

    tf::SingleInstance instance;
    // Another instance that accepts the files ends this one with 0 before any window appears; only
    // the first instance listens and gets later file lists through FilesReceived.
    if (instance.SendToRunning(line.files)) return 0;
    instance.Listen();
    QObject::connect(&instance, &tf::SingleInstance::FilesReceived,
                     [](const QStringList& files) { tf::OpenFilesFromOutside(files); });
    tf::SetCommandLineFiles(line.files);

    tf::FillDefaults();
    tf::frmSplash splash;
    splash.Load();
    const int rc = app.exec();
    if (tf::ClosingAfterError)
        tf::AbandonDocumentRecovery();
    else
        tf::FinishDocumentRecovery();
    tf::ExitCleanUp();
    return rc;
}
