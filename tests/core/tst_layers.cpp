// The folders show the layers: what core/ holds sees no window above it, the engine
// sees only the engine, and only the main window, the start-up sequence and main know
// the frame's own class (everything else talks to it through core/frame.h).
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

QList<Include> projectIncludes() {
    QList<Include> out;
    const QString root = sourceRoot();
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString rel = QDir(root).relativeFilePath(path);
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const auto m = include.match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch()) out.append({rel, n, m.captured(1)});
        }
    }
    return out;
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

    void coreSeesNoWindowAboveIt() {
        const QStringList above = {"editor/",    "mainwindow/", "tagmanager/", "tools/",
                                   "sitetools/", "preview/",    "options/",    "startup/"};
        QStringList wrong;
        for (const Include& i : projectIncludes())
            if (i.file.startsWith("core/"))
                for (const QString& folder : above)
                    if (i.header.startsWith(folder)) wrong << where(i);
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

    // The dialog kit lies in core/: no other area reaches into the tools' windows.
    void onlyTheToolsSeeTheirWindows() {
        QStringList wrong;
        for (const Include& i : projectIncludes())
            if (i.header.startsWith("tools/") && !i.header.startsWith("tools/engine/") &&
                !i.file.startsWith("tools/"))
                wrong << where(i);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TstLayers)
#include "tst_layers.moc"
