// Numbers read leniently from boxes and files, and box text brought to CR LF.
#include "core/engine/generic.h"
#include "core/engine/textcodec.h"

#include <QLocale>
#include <QtTest>

using namespace tf;

// These are table-driven checks of LenientInt, LenientNumber, ToCrLf and IndentLines against fixed
// expected values.
class TstLenient : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void lenientInt_data() {
        // The rows define the LenientInt rules. Leading blanks or tabs are skipped, and a sign is
        // read only when allowSign is set. ASCII digits are then read up to the first other
        // character. Reading no digit gives 0, and values past the int range clamp to its ends.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowSign");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << true << 42;
        QTest::newRow("leading zero as typed") << "07" << true << 7;
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("blanks only") << "   " << true << 0;
        QTest::newRow("garbage") << "abc" << true << 0;
        QTest::newRow("leading digits of garbage") << "12px" << true << 12;
        QTest::newRow("blanks before") << "  5" << true << 5;
        QTest::newRow("tab before") << "\t8" << true << 8;
        QTest::newRow("minus") << "-3" << true << -3;
        QTest::newRow("plus") << "+3" << true << 3;
        // Without allowSign, the '-' is not read as part of the number, so no digit is reached and
        // the result is 0.
        QTest::newRow("sign not allowed") << "-3" << false << 0;
        QTest::newRow("sign alone") << "-" << true << 0;
        QTest::newRow("decimal part ends it") << "2.75" << true << 2;
        QTest::newRow("inner blank ends it") << "1 2" << true << 1;
        // A digit outside ASCII counts as no digit at all, so the result is 0.
        QTest::newRow("other digits are not digits") << QString::fromUtf8("\u0663") << true << 0;
        QTest::newRow("too large") << "99999999999999999999" << true << 2147483647;
        // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
        // int.
        QTest::newRow("too small") << "-99999999999999999999" << true << -2147483647 - 1;
    }
    void lenientInt() {
        QFETCH(QString, text);
        QFETCH(bool, allowSign);
        QFETCH(int, value);
        QCOMPARE(LenientInt(text, allowSign), value);
    }

    void lenientNumber_data() {
        // LenientNumber takes '.' as its only decimal point. It reads one point at most and no
        // exponent, and stops at the first other character. For example, "1.5.3" gives 1.5 and
        // "2e3" gives 2.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("margin") << "0.25" << 0.25;
        QTest::newRow("no leading zero") << ".5" << 0.5;
        QTest::newRow("whole") << "6" << 6.0;
        QTest::newRow("point at the end") << "3." << 3.0;
        QTest::newRow("comma is not a decimal point") << "1,5" << 1.0;
        QTest::newRow("second point ends it") << "1.5.3" << 1.5;
        QTest::newRow("exponent is not read") << "2e3" << 2.0;
        QTest::newRow("negative") << "-1.25" << -1.25;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("garbage") << "inch" << 0.0;
        QTest::newRow("unit after it") << "1.5in" << 1.5;
    }
    void lenientNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LenientNumber(text), value);
    }

    // The default locale is set to German, whose decimal mark is a comma. It is restored before
    // QCOMPARE, because a failing QCOMPARE returns at once and would otherwise leave the locale
    // changed for later slots.
    void lenientNumberIgnoresTheLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const double v = LenientNumber("0.75");
        QLocale::setDefault(before);
        QCOMPARE(v, 0.75);
    }

    void toCrLf_data() {
        // Each lone LF, each lone CR and each existing CR LF becomes exactly one CR LF. For
        // example, "c\rd" becomes "c\r\nd" and "a\r\nb" stays as it is.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("box lines") << "a\nb\n"
                                   << "a\r\nb\r\n";
        QTest::newRow("already CR LF") << "a\r\nb"
                                       << "a\r\nb";
        QTest::newRow("mixed") << "a\r\nb\nc\rd"
                               << "a\r\nb\r\nc\r\nd";
        QTest::newRow("empty lines kept") << "\n\n"
                                          << "\r\n\r\n";
        QTest::newRow("one line") << "x"
                                  << "x";
    }
    void toCrLf() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ToCrLf(text), expected);
    }

    // The expected string shows IndentLines prefixing each CR LF line and ending the last line
    // with CR LF, even though "two" had none.
    void crLfBeforeIndentLines() {
        // A multi-line box's text, indented line by line as the tools do.
        QCOMPARE(IndentLines(ToCrLf("one\ntwo"), "   "), QString("   one\r\n   two\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstLenient)
#include "tst_lenient.moc"
