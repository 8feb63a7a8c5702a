#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tf::AppName);
    tf::InitProgramFolders(QApplication::applicationDirPath());
    tf::MDITagforge main;
    main.showMaximized();
    tf::NewDocument();
    return app.exec();
}
