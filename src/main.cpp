#include "core/engine/appglobals.h"
#include "core/startup.h"
#include "startup/frmsplash.h"

#include "core/engine/registry.h"
#include "core/tagforgeapp.h"
#include "editor/docrecovery.h"

int main(int argc, char* argv[]) {
    tf::TagforgeApplication app(argc, argv);
    QApplication::setApplicationName(tf::AppName);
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
