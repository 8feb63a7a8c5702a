// The folders show the layers: core < editor < the areas (mainwindow, tagmanager,
// tools, sitetools, preview, options, side by side) < startup < main. A file includes
// only from its own folder and the floors below it, so no folder cycle can form; the
// engine sees only the engine, and only the main window, the start-up sequence and main
// know the frame's own class (everything else talks to it through core/frame.h).
// Only the web part (preview/web/, loaded when a page is first shown) uses the browser
// engine.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString sourceRoot() {
    return QFileInfo(QFINDTESTDATA("../../src/main.cpp")).absolutePath();
}

struct Include {
    QString file; // relative to src/
    int line = 0;
    QString header;
};

// Project headers ("...") or, with system set, every header (<...> too).
QList<Include> projectIncludes(bool system = false) {
    QList<Include> out;
    const QString root = sourceRoot();
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    static const QRegularExpression any(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"));
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString rel = QDir(root).relativeFilePath(path);
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const auto m = (system ? any : include).match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch()) out.append({rel, n, m.captured(1)});
        }
    }
    return out;
}

// The floor of a file or header by its folder (main.cpp on top).
int floorOf(const QString& path) {
    static const QHash<QString, int> floors = {
        {"core", 0},      {"editor", 1},  {"mainwindow", 2}, {"tagmanager", 2}, {"tools", 2},
        {"sitetools", 2}, {"preview", 2}, {"options", 2},    {"startup", 3},
    };
    if (!path.contains('/')) return 4;
    return floors.value(path.section('/', 0, 0), -1);
}

QString where(const Include& i) {
    return i.file + ":" + QString::number(i.line) + " includes " + i.header;
}

} // namespace

class TstLayers : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void sourcesAreFound() {
        QVERIFY2(QFile::exists(sourceRoot() + "/core/frame.h"), qPrintable(sourceRoot()));
        QVERIFY(projectIncludes().size() > 100);
    }

    void everyIncludeRunsDownTheFloors() {
        QStringList wrong;
        for (const Include& i : projectIncludes()) {
            const int from = floorOf(i.file), to = floorOf(i.header);
            QVERIFY2(from >= 0 && to >= 0, qPrintable("a folder with no floor: " + where(i)));
            const bool sameFolder = i.file.section('/', 0, 0) == i.header.section('/', 0, 0);
            if (sameFolder || to < from) continue;
            wrong << where(i);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void theEngineSeesOnlyTheEngine() {
        QStringList wrong;
        for (const Include& i : projectIncludes())
            if (i.file.contains("/engine/") && !i.header.contains("/engine/")) wrong << where(i);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void onlyTheMainWindowStartUpAndMainKnowTheFrame() {
        QStringList wrong;
        int known = 0;
        for (const Include& i : projectIncludes()) {
            if (i.header != "mainwindow/mditagforge.h") continue;
            ++known;
            if (!i.file.startsWith("mainwindow/") && !i.file.startsWith("startup/") &&
                i.file != "main.cpp")
                wrong << where(i);
        }
        QVERIFY(known > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void onlyTheWebPartUsesTheBrowserEngine() {
        QStringList wrong;
        int inPart = 0;
        for (const Include& i : projectIncludes(true)) {
            const bool engine = i.header.startsWith("QWebEngine") ||
                                i.header.startsWith("QtWebEngine") ||
                                i.header.startsWith("preview/web/");
            if (!engine) continue;
            if (i.file.startsWith("preview/web/"))
                ++inPart;
            else
                wrong << where(i);
        }
        QVERIFY(inPart > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The dialog kit lies in core/: no other area reaches into the tools' windows (the
    // composition root only calls their Register function).
    void onlyTheToolsSeeTheirWindows() {
        QStringList wrong;
        for (const Include& i : projectIncludes())
            if (i.header.startsWith("tools/") && !i.header.startsWith("tools/engine/") &&
                !i.file.startsWith("tools/") &&
                !(i.file == "startup/composition.cpp" && i.header == "tools/registration.h"))
                wrong << where(i);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TstLayers)
#include "tst_layers.moc"
