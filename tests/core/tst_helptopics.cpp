// Help topic numbers and the help pages they open.
#include "core/engine/appglobals.h"
#include "core/engine/helptopics.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tf;

class TstHelpTopics : public QObject {
    Q_OBJECT
    QString helpDir;

  private Q_SLOTS:
    void initTestCase() {
        // QFINDTESTDATA yields an empty string when the folder is not found, and a failure in
        // initTestCase stops every later slot. The later slots can therefore use helpDir without
        // checking it.
        helpDir = QFINDTESTDATA("../../data/help");
        QVERIFY2(!helpDir.isEmpty(), "shipped help folder not found");
    }

    void everyTopicOpensAShippedPageAndAnchor() {
        // The set collects each topic number as it is seen, so a repeated number fails with that
        // number as the message.
        QSet<int> numbers;
        for (const HelpTopic& t : HelpTopics()) {
            QVERIFY2(!numbers.contains(t.number), qPrintable(QString::number(t.number)));
            numbers.insert(t.number);
            // This dereferences the title's first character, so a title that is an empty string
            // fails.
            QVERIFY(*t.title);
            const QString target = HelpTopicTarget(t.number);
            // With a target such as "tools.html#topic330", the page part is "tools.html" and the
            // anchor part is "topic330". A target without '#' gives an empty anchor.
            const QString page = target.section('#', 0, 0);
            const QString anchor = target.section('#', 1);
            QFile f(QDir(helpDir).filePath(page));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(target));
            if (anchor.isEmpty()) continue;
            const QString html = QString::fromUtf8(f.readAll());
            // The anchor is escaped so that characters like '.' match literally. It may appear
            // either as name="…" or as id="…" anywhere in the page text.
            const QRegularExpression name("(name|id)=\"" + QRegularExpression::escape(anchor) +
                                          "\"");
            QVERIFY2(html.contains(name), qPrintable(target));
        }
    }

    void contentsForUnknownTopicsAndTopicsWithoutText() {
        // The contents topic, an unknown number and a negative number all fall back to the index
        // page, with no anchor.
        QCOMPARE(HelpTopicTarget(ContentsTopic), QString("index.html"));
        QCOMPARE(HelpTopicTarget(9999), QString("index.html"));
        QCOMPARE(HelpTopicTarget(-1), QString("index.html"));
    }

    // Every link between the help pages lands on a page that exists, and on its anchor.
    void everyLinkOfTheHelpPagesLands() {
        const QDir dir(helpDir);
        QHash<QString, QString> pages;
        // Only *.html files directly in the help folder are loaded, keyed by bare file name. A
        // link into a subfolder would therefore fail the check below.
        for (const QString& name : dir.entryList({"*.html"}, QDir::Files)) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            pages.insert(name, QString::fromUtf8(f.readAll()));
        }
        QVERIFY(pages.contains("index.html"));
        // The pattern captures only double-quoted href values of <a> tags.
        static const QRegularExpression href("<a\\s[^>]*href=\"([^\"]+)\"");
        int links = 0;
        for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
            for (auto it = href.globalMatch(page.value()); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.contains(':')) continue; // web and mail addresses
                ++links;
                // A link such as "#top" has an empty file part, so it points into the page it
                // appears on.
                const QString file =
                    target.section('#', 0, 0).isEmpty() ? page.key() : target.section('#', 0, 0);
                const QString anchor = target.section('#', 1);
                const QString where = page.key() + " -> " + target;
                QVERIFY2(pages.contains(file), qPrintable(where));
                if (anchor.isEmpty()) continue;
                const QRegularExpression name("(name|id)=\"" + QRegularExpression::escape(anchor) +
                                              "\"");
                QVERIFY2(pages.value(file).contains(name), qPrintable(where));
            }
        }
        // This count keeps the test from passing vacuously when the pattern matches nothing.
        QVERIFY(links > 50);
    }

    void pathIsInTheHelpFolder() {
        InitProgramFolders("/opt/tf");
        QCOMPARE(HelpTopicPath(330), QDir::toNativeSeparators("/opt/tf/help") + QDir::separator() +
                                         "tools.html#topic330");
        // An unknown topic number yields exactly HelpFile.
        QCOMPARE(HelpTopicPath(12345), HelpFile);
    }
};

QTEST_GUILESS_MAIN(TstHelpTopics)
#include "tst_helptopics.moc"
