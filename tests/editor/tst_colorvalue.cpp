// The value a colour box writes, and its hint.
#include "editor/engine/colornames.h"

#include <QtTest>

using namespace tf;

// Checks the text a colour box stores through ColorValue and the hint ColorHint shows.
class TstColorValue : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Input is trimmed first; blanks alone give an empty string. With hex true, a known name such
    // as Red or Choclate becomes its hex value. Any other text is kept with its letter case, so
    // "#12ab3C" stays mixed case. With hex false, only the trimming happens.
    void colorValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("value");
        QTest::newRow("listed name, hex") << "Red" << true << "#FF0000";
        QTest::newRow("listed name with blanks, hex") << "  Navy " << true << "#000080";
        QTest::newRow("list spelling Choclate, hex") << "Choclate" << true << "#D2691E";
        QTest::newRow("typed #RRGGBB kept") << "#12ab3C" << true << "#12ab3C";
        QTest::newRow("typed #RRGGBB trimmed") << " #FFFFFF  " << true << "#FFFFFF";
        QTest::newRow("unlisted name kept") << "Chocolate" << true << "Chocolate";
        QTest::newRow("other letter case is not the list's") << "navy" << true << "navy";
        QTest::newRow("blanks only, hex") << "   " << true << "";
        QTest::newRow("empty, hex") << "" << true << "";
        QTest::newRow("name, no hex") << "Red" << false << "Red";
        QTest::newRow("name with blanks, no hex") << " DarkSlateBlue " << false << "DarkSlateBlue";
        QTest::newRow("hex typed, no hex") << "#000000" << false << "#000000";
        QTest::newRow("blanks only, no hex") << "  " << false << "";
    }
    void colorValue() {
        QFETCH(QString, typed);
        QFETCH(bool, hex);
        QFETCH(QString, value);
        QCOMPARE(ColorValue(typed, hex), value);
    }

    // After trimming, a known name gets its hex value in parentheses. Other text, including a
    // typed value, comes back unchanged.
    void colorHint_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::newRow("listed") << "Red"
                                << "Red (#FF0000)";
        QTest::newRow("listed with blanks") << " AliceBlue "
                                            << "AliceBlue (#F0F8FF)";
        QTest::newRow("unlisted") << "Chocolate"
                                  << "Chocolate";
        QTest::newRow("typed value") << "#00FF00"
                                     << "#00FF00";
        QTest::newRow("blanks") << "  "
                                << "";
    }
    void colorHint() {
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        QCOMPARE(ColorHint(typed), hint);
    }
};

QTEST_GUILESS_MAIN(TstColorValue)
#include "tst_colorvalue.moc"
