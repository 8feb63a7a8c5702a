// The HTML tag reference of the help pages is generated from the Tag Manager's
// catalogue: the shipped page must be exactly what the catalogue gives today.
// TF_WRITE_TAG_REFERENCE=1 rewrites the shipped page instead of comparing.
#include "tagmanager/engine/tagcatalogue.h"
#include "tagmanager/engine/tagreference.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tf;

// Compares the shipped help page with BuildTagReference output and checks that every catalogue tag
// has a description, an anchor and a link to it.
class TstTagReference : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // QFINDTESTDATA returns an empty string when the file is missing. In write mode the path then
    // falls back to the source folder, so the page can be created.
    void shippedPageMatchesTheCatalogue() {
        const QString path = QFINDTESTDATA("../../data/help/tags.html");
        const QString generated = BuildTagReference();
        if (qEnvironmentVariableIntValue("TF_WRITE_TAG_REFERENCE") == 1) {
            QFile out(path.isEmpty() ? QString(QT_TESTCASE_SOURCEDIR "/../data/help/tags.html")
                                     : path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(generated.toUtf8());
            return;
        }
        QVERIFY2(!path.isEmpty(), "data/help/tags.html not found");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString shipped = QString::fromUtf8(f.readAll());
        // The comparison is exact after UTF-8 decoding, so any change in the catalogue output
        // fails the test until the page is rewritten.
        QVERIFY2(shipped == generated,
                 "data/help/tags.html differs from the catalogue: run this test with "
                 "TF_WRITE_TAG_REFERENCE=1 to write it again");
    }

    void everyTagIsDescribedAndReachable() {
        const QString page = BuildTagReference();
        QSet<QString> anchors;
        static const QRegularExpression anchor("name=\"(tag-[^\"]+)\"");
        for (auto it = anchor.globalMatch(page); it.hasNext();)
            anchors.insert(it.next().captured(1));
        int tags = 0;
        for (const CatalogueNode& n : TagCatalogue()) {
            // The root (parent below zero), attribute leaves and groups are skipped. Every other
            // node counts as a tag and must have a description.
            if (n.parent < 0 || n.image == "leaf" || CatalogueIsGroup(n)) continue;
            ++tags;
            QVERIFY2(!TagDescription(CatalogueTagName(n)).isEmpty(), qPrintable(n.caption));
        }
        QCOMPARE(tags, 81 + 42); // the classic tags and the HTML5 group's
        // anchors is a set, so equal sizes mean every tag has its own distinct anchor.
        QCOMPARE(anchors.size(), tags);
        static const QRegularExpression link("href=\"#(tag-[^\"]+)\"");
        int links = 0;
        // Each link must name an existing anchor, and the count check below requires exactly one
        // link per tag.
        for (auto it = link.globalMatch(page); it.hasNext(); ++links)
            QVERIFY(anchors.contains(it.next().captured(1)));
        QCOMPARE(links, tags);
        // Markers of the catalogue come out as words.
        QVERIFY(page.contains("<b>checked</b></td><td><code>checked</code></td><td>none"));
        QVERIFY(page.contains("chosen from: <code>get</code>, <code>post</code>"));
        QVERIFY(page.contains("<code>&lt;br&gt;</code> (empty: no closing tag)"));
        QVERIFY(page.contains("in the tree under Form &gt; Select"));
        QVERIFY(page.contains("in the tree under HTML5"));
        QVERIFY(page.contains("id=\"global-attributes\""));
        QVERIFY(page.contains("<b>data-*</b></td><td><code>data-</code></td>"));
    }
};

QTEST_GUILESS_MAIN(TstTagReference)
#include "tst_tagreference.moc"
