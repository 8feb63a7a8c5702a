// Colour names and their hexadecimal values.
#include "editor/engine/colornames.h"

#include <QtTest>

using namespace tf;

// Checks ColorNameToHex against fixed pairs and against every name returned by ColorNameList.
class TstColorNames : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Lookup is exact. Other letter case, a leading blank and spellings outside the table all give
    // an empty string. Several names share a value: Grey and Gray, Aqua and Cyan, Fuchsia and
    // Magenta, Azura and Azure.
    void nameToHex_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hex");
        QTest::newRow("AliceBlue") << "AliceBlue"
                                   << "#F0F8FF";
        QTest::newRow("Navy") << "Navy"
                              << "#000080";
        QTest::newRow("Firebrick") << "Firebrick"
                                   << "#B22222";
        // Azura is the list's entry at index 4, and Azure maps to the same value without being
        // listed. So the lookup knows names that ColorNameList omits.
        QTest::newRow("Azura") << "Azura"
                               << "#F0FFFF";
        QTest::newRow("Azure") << "Azure"
                               << "#F0FFFF";
        // Choclate, as the list spells it, maps to a value; Chocolate and the lower-case choclate
        // give nothing.
        QTest::newRow("Choclate") << "Choclate"
                                  << "#D2691E";
        QTest::newRow("Chocolate") << "Chocolate"
                                   << "";
        QTest::newRow("choclate") << "choclate"
                                  << "";
        QTest::newRow("Grey") << "Grey"
                              << "#808080";
        QTest::newRow("Gray") << "Gray"
                              << "#808080";
        QTest::newRow("DarkGray") << "DarkGray"
                                  << "#A9A9A9";
        QTest::newRow("Green") << "Green"
                               << "#008000";
        QTest::newRow("Lime") << "Lime"
                              << "#00FF00";
        QTest::newRow("Aqua") << "Aqua"
                              << "#00FFFF";
        QTest::newRow("Cyan") << "Cyan"
                              << "#00FFFF";
        QTest::newRow("Fuchsia") << "Fuchsia"
                                 << "#FF00FF";
        QTest::newRow("Magenta") << "Magenta"
                                 << "#FF00FF";
        QTest::newRow("Purple") << "Purple"
                                << "#800080";
        QTest::newRow("Orange") << "Orange"
                                << "#FFA500";
        QTest::newRow("Maroon") << "Maroon"
                                << "#800000";
        QTest::newRow("Olive") << "Olive"
                               << "#808000";
        QTest::newRow("Teal") << "Teal"
                              << "#008080";
        QTest::newRow("Silver") << "Silver"
                                << "#C0C0C0";
        QTest::newRow("Burlywood") << "Burlywood"
                                   << "#DEB887";
        QTest::newRow("MediumAquaMarine") << "MediumAquaMarine"
                                          << "#66CDAA";
        // Only the list's spelling with a capital M is known.
        QTest::newRow("MediumAquamarine") << "MediumAquamarine"
                                          << "";
        QTest::newRow("navy lower case") << "navy"
                                         << "";
        // LawnGreen and Moccasin have no entry at all.
        QTest::newRow("LawnGreen absent") << "LawnGreen"
                                          << "";
        QTest::newRow("Moccasin absent") << "Moccasin"
                                         << "";
        // ColorNameToHex does no trimming; ColorValue and ColorHint trim before looking up.
        QTest::newRow("blank around") << " Navy"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void nameToHex() {
        QFETCH(QString, name);
        QFETCH(QString, hex);
        QCOMPARE(ColorNameToHex(name), hex);
    }

    // Pins the list: 138 entries and no duplicates, since the set keeps all 138. It also fixes the
    // first and last names and the positions of Azura and Choclate, and confirms that Azure and
    // Grey are absent though they map.
    void everyListedNameIsKnownAndWellFormed() {
        const QStringList& list = ColorNameList();
        QCOMPARE(list.size(), 138);
        QCOMPARE(list.first(), QString("AliceBlue"));
        QCOMPARE(list.last(), QString("YellowGreen"));
        QCOMPARE(list.indexOf("Azura"), 4);
        QCOMPARE(list.indexOf("Choclate"), 15);
        QVERIFY(!list.contains("Azure"));
        QVERIFY(!list.contains("Grey"));
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 138);
        // Every listed name must give # and six upper-case hex digits. A lower-case digit or an
        // empty result fails, naming the name.
        static const QRegularExpression hex("^#[0-9A-F]{6}$");
        for (const QString& name : list)
            QVERIFY2(hex.match(ColorNameToHex(name)).hasMatch(), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TstColorNames)
#include "tst_colornames.moc"
