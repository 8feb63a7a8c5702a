// Shared set-up of the document tests: an isolated environment, a main window shown
// offscreen and an empty document table.
#pragma once

#include "core/engine/appglobals.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace tf::test {

struct DocFixture {
    TestEnv env;
    std::unique_ptr<MDITagforge> main;

    DocFixture() {
        ResetDocumentTable();
        StartupChoice.clear();
        StartupChoiceDone = false;
        AllDocumentsClosed = false;
        DragFromFileList = false;
        ClosingAfterError = false;
        main = std::make_unique<MDITagforge>();
        main->show();
    }
    ~DocFixture() {
        main.reset();
        ResetDocumentTable();
    }

    // Writes a file below the test folder (creating folders) and answers its native path.
    QString writeFile(const QString& relPath, const QByteArray& bytes) const {
        const QString path = QDir(env.dir()).filePath(relPath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        return QDir::toNativeSeparators(path);
    }
    QString path(const QString& relPath) const {
        return QDir::toNativeSeparators(QDir(env.dir()).filePath(relPath));
    }

    static QByteArray readBytes(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    int documentWindows() const {
        int n = 0;
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (auto* w = qobject_cast<frmTemplate*>(sub->widget());
                w && DocumentWindow(w->Slot()) == w)
                ++n;
        return n;
    }
};

} // namespace tf::test
