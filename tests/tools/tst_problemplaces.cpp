// Problem places in the editor's bytes: positions of a checked text as UTF-8 offsets,
// and places following the edits made after the check.
#include "tools/engine/problemplaces.h"

#include <QtTest>

using namespace tf;

Q_DECLARE_METATYPE(tf::TextEdit)

class TstProblemPlaces : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void utf8Offsets() {
        // a, é (2 bytes), € (3), 😀 (a surrogate pair, 4), b
        const QString text = QString::fromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
                                               "b");
        QCOMPARE(Utf8Offsets(text, {0, 1, 2, 3, 5, 5, 99}),
                 (QVector<qint64>{0, 1, 3, 6, 10, 10, 11}));
        // Inside the pair: its start.
        QCOMPARE(Utf8Offsets(text, {4}), (QVector<qint64>{6}));
    }

    void followEdit_data() {
        QTest::addColumn<TextEdit>("edit");
        QTest::addColumn<QVector<qint64>>("after");
        // Places 10, 20, 20, 30.
        QTest::newRow("insert before all")
            << TextEdit{0, 5, true} << QVector<qint64>{15, 25, 25, 35};
        QTest::newRow("insert at a place")
            << TextEdit{20, 3, true} << QVector<qint64>{10, 23, 23, 33};
        QTest::newRow("insert after all")
            << TextEdit{31, 3, true} << QVector<qint64>{10, 20, 20, 30};
        QTest::newRow("remove before") << TextEdit{0, 5, false} << QVector<qint64>{5, 15, 15, 25};
        QTest::newRow("remove over places")
            << TextEdit{15, 10, false} << QVector<qint64>{10, 15, 15, 20};
        QTest::newRow("remove up to a place")
            << TextEdit{25, 5, false} << QVector<qint64>{10, 20, 20, 25};
        QTest::newRow("remove after") << TextEdit{31, 5, false} << QVector<qint64>{10, 20, 20, 30};
    }
    void followEdit() {
        QFETCH(TextEdit, edit);
        QFETCH(QVector<qint64>, after);
        QVector<qint64> places{10, 20, 20, 30};
        FollowEdit(places, edit);
        QCOMPARE(places, after);
    }
};

QTEST_GUILESS_MAIN(TstProblemPlaces)
#include "tst_problemplaces.moc"
