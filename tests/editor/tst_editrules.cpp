// Text rules behind the typing aids, the insertion primitives and Replace All.
#include "editor/engine/editrules.h"

#include <QtTest>

using namespace tf;

// Each _data slot adds rows whose columns the matching test slot reads by name with QFETCH, so
// renaming a column or changing its type has to be done in both slots.
class TstEditRules : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each expected length counts the characters after the leading '=' and leaves the '=' out.
    // When the run holds a '>', the value stops there even past an earlier ';': "=a;b>" gives
    // "a;b", which is 3. Without a '>', ';' or ')' ends it: "=color:red;x" gives "color:red",
    // which is 9. A lone "=" and "=>" both give 0.
    void unquotedValueLength_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<int>("length");
        QTest::newRow("plain") << "=a.gif" << 5;
        QTest::newRow("ends at >") << "=50>text" << 2;
        QTest::newRow("> last") << "=50>" << 2;
        QTest::newRow("ends at ;") << "=color:red;x" << 9;
        QTest::newRow("ends at )") << "=b)" << 1;
        QTest::newRow("> wins over ;") << "=a;b>" << 3;
        QTest::newRow("empty value") << "=>" << 0;
        QTest::newRow("only =") << "=" << 0;
    }
    // QCOMPARE reports the row name on failure, which is why each row is named after the case it
    // checks.
    void unquotedValueLength() {
        QFETCH(QString, run);
        QFETCH(int, length);
        QCOMPARE(UnquotedValueLength(run), length);
    }

    // In the first row, the spaces around both inputs are dropped and the field name is
    // upper-cased. The message and the sentence naming the field are joined by two CRLF pairs. The
    // second row expects a leading tab in the message to stay.
    void missingDataText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("trims and capitals")
            << "  Please enter a name.  "
            << "  first name "
            << "Please enter a name.\r\n\r\nEnter required data in the FIRST NAME field.";
        QTest::newRow("keeps inner spaces and tabs")
            << "\tA  b"
            << "url"
            << "\tA  b\r\n\r\nEnter required data in the URL field.";
    }
    void missingDataText() {
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QCOMPARE(MissingDataText(message, field), text);
    }

    // The styles hold one byte per text byte, and each match is an offset and a length into the
    // original text. In "grow", each 'x' has style '0', so each "yy" gets "00": "111" + "00" +
    // "2222" + "0" + "00" gives "111002222000". Bytes outside the matches keep their own styles,
    // as "01234" becomes "024" in "shrink". Empty styles stay empty however the text changes.
    void replaceMatches_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("styles");
        QTest::addColumn<QVector<ByteMatch>>("matches");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("newText");
        QTest::addColumn<QByteArray>("newStyles");
        QTest::newRow("grow, styles follow")
            << QByteArray("<b>x</b> x") << QByteArray("1110222200")
            << QVector<ByteMatch>{{3, 1}, {9, 1}} << QByteArray("yy") << QByteArray("<b>yy</b> yy")
            << QByteArray("111002222000");
        QTest::newRow("shrink to nothing")
            << QByteArray("aXbXc") << QByteArray("01234") << QVector<ByteMatch>{{1, 1}, {3, 1}}
            << QByteArray() << QByteArray("abc") << QByteArray("024");
        QTest::newRow("no matches")
            << QByteArray("abc") << QByteArray("000") << QVector<ByteMatch>{} << QByteArray("z")
            << QByteArray("abc") << QByteArray("000");
        QTest::newRow("whole text")
            << QByteArray("ab") << QByteArray("77") << QVector<ByteMatch>{{0, 2}}
            << QByteArray("xyz") << QByteArray("xyz") << QByteArray("777");
        QTest::newRow("without styles")
            << QByteArray("a-a") << QByteArray() << QVector<ByteMatch>{{0, 1}, {2, 1}}
            << QByteArray("bb") << QByteArray("bb-bb") << QByteArray();
    }
    void replaceMatches() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, styles);
        QFETCH(QVector<ByteMatch>, matches);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, newText);
        QFETCH(QByteArray, newStyles);
        // ReplaceMatches gives back the new text and its styles together, and both are compared.
        const ReplacedText r = ReplaceMatches(text, styles, matches, replacement);
        QCOMPARE(r.text, newText);
        QCOMPARE(r.styles, newStyles);
    }
};

// QTEST_GUILESS_MAIN runs these rules without a GUI application, because no widget is involved.
QTEST_GUILESS_MAIN(TstEditRules)
#include "tst_editrules.moc"
