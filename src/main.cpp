#include "core/engine/appglobals.h"
#include "core/startup.h"
#include "startup/frmsplash.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tf::AppName);
    tf::frmSplash splash;
    splash.Load();
    const int rc = app.exec();
    tf::ExitCleanUp();
    return rc;
}
