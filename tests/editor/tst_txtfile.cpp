// The editor adapter: character positions, colours and files.
#include "core/engine/docfile.h"
#include "editor/txtfile.h"
#include "support/testenv.h"

#include <QFile>
#include <QtTest>

using namespace tf;

class TstTxtFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void positionsCountCrLfAsTwoAndNonAscii() {
        TxtFile ed;
        ed.SetText(QString::fromUtf8("é<b>\r\nx€y"));
        QCOMPARE(ed.TextLength(), 9);
        QCOMPARE(ed.Text(), QString::fromUtf8("é<b>\r\nx€y"));
        ed.Select(1, 3);
        QCOMPARE(ed.SelText(), QString("<b>"));
        ed.SetSelStart(8);
        ed.SetSelLength(1);
        QCOMPARE(ed.SelText(), QString("y"));
        QCOMPARE(ed.GetLineFromChar(6), 1);
        QCOMPARE(ed.GetLineFromChar(3), 0);
        // A position inside a surrogate pair stands for the end of that character.
        ed.SetText(QString::fromUtf8("a\r\n\U0001F600b\U0001F600"));
        ed.SetSelStart(4);
        QCOMPARE(ed.SelStart(), 5);
        ed.SetSelStart(7);
        QCOMPARE(ed.SelStart(), 8);
    }

    void colouringDoesNotEnterUndoOrChangeText() {
        TxtFile ed;
        int changes = 0;
        connect(&ed, &TxtFile::Changed, [&] { ++changes; });
        ed.SetText("<b>bold</b>");
        changes = 0;
        ed.SetRangeColor(0, 3, 0x0080FF);
        ed.ApplyColorSpans({{7, 4, 0x0000FF}});
        QCOMPARE(changes, 0);
        QVERIFY(!ed.isUndoAvailable());
        QCOMPARE(ed.CharColor(1), quint32(0x0080FF));
        QCOMPARE(ed.CharColor(8), quint32(0x0000FF));
    }

    void typingColourAppliesToNextInsertion() {
        TxtFile ed;
        ed.SetPlainColor(0xFFFFFF);
        ed.SetText("ab");
        ed.SetSelStart(2);
        ed.SetSelColor(0x00FF00);
        ed.SetSelText("cd");
        QCOMPARE(ed.CharColor(2), quint32(0x00FF00));
        QCOMPARE(ed.CharColor(0), quint32(0xFFFFFF));
        QCOMPARE(ed.SelStart(), 4);
        QCOMPARE(ed.SelColor(), quint32(0x00FF00));
    }

    // Text that undo or redo puts back has the colours it had when it left: a deleted
    // selection, a run of Backspace and a run of Delete.
    void undoAndRedoPutTextBackWithItsColours_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("key");
        QTest::newRow("selection") << 2 << 8 << 0;
        QTest::newRow("backspace run") << 10 << 5 << int(Qt::Key_Backspace);
        QTest::newRow("delete run") << 5 << 5 << int(Qt::Key_Delete);
    }
    void undoAndRedoPutTextBackWithItsColours() {
        QFETCH(int, from);
        QFETCH(int, keys);
        QFETCH(int, key);
        TxtFile ed;
        ed.SetPlainColor(0xFFFFFF);
        const QString text = QString::fromUtf8("\u00e9 <b>x</b> \u20ac");
        ed.SetText(text);
        ed.SetRangeColor(2, 3, 0x0080FF);
        ed.SetRangeColor(6, 4, 0x0080FF);
        const auto colours = [&] {
            QList<quint32> c;
            for (int i = 0; i < ed.TextLength(); ++i)
                c << ed.CharColor(i);
            return c;
        };
        const QList<quint32> before = colours();
        if (key == 0) {
            ed.Select(from, keys);
            ed.removeSelectedText();
        } else {
            ed.SetSelStart(from);
            for (int i = 0; i < keys; ++i)
                QTest::keyClick(&ed, Qt::Key(key));
        }
        QVERIFY(ed.Text() != text);
        while (ed.Text() != text && ed.isUndoAvailable())
            ed.undo();
        QCOMPARE(ed.Text(), text);
        QCOMPARE(colours(), before);
        // Redo takes it out again; undo once more brings it back coloured.
        while (ed.isRedoAvailable())
            ed.redo();
        while (ed.Text() != text && ed.isUndoAvailable())
            ed.undo();
        QCOMPARE(colours(), before);
    }

    void findHonoursOptions() {
        TxtFile ed;
        ed.SetText("Table table tables");
        QCOMPARE(ed.Find("table", 0, -1, TxtFile::FindMatchCase), 6);
        QCOMPARE(ed.Find("table", 7, -1, TxtFile::FindWholeWord), -1);
        QCOMPARE(ed.Find("TABLE", 1), 6);
        QCOMPARE(ed.SelText(), QString("table"));
    }

    // Case folding covers accented letters as it covers ASCII ones.
    void findFoldsAccentedLetters() {
        TxtFile ed;
        const QString text =
            QString::fromUtf8("\U0001F600 CAF\u00c9 caf\u00e9s caf\u00e9 \u00c9T\u00c9");
        ed.SetText(text);
        const QString cafe = QString::fromUtf8("caf\u00e9");
        QCOMPARE(ed.Find(cafe, 0), 3);
        QCOMPARE(ed.SelText(), QString::fromUtf8("CAF\u00c9"));
        QCOMPARE(ed.Find(cafe, 0, -1, TxtFile::FindMatchCase), 8);
        QCOMPARE(ed.Find(cafe, 4, -1, TxtFile::FindWholeWord), 14);
        QCOMPARE(ed.Find(cafe, 9, 16), -1); // must end before the end position
        QCOMPARE(ed.Find(QString::fromUtf8("\u00e9t\u00e9"), 0, -1, TxtFile::FindNoHighlight), 19);
        QCOMPARE(ed.SelStart(), 14); // the last match found with highlighting stays selected
        // The folded copy follows changes to the text.
        ed.Select(0, 2);
        ed.SetSelText(QString::fromUtf8("\u00e9t\u00c9"));
        QCOMPARE(ed.Find(QString::fromUtf8("\u00c9T\u00e9"), 0), 0);
        QCOMPARE(ed.SelLength(), 3);
    }

    void scanForwardStopsBeforeCharOrAtEnd() {
        TxtFile ed;
        ed.SetText("<a href=x>");
        ed.SetSelStart(1);
        QCOMPARE(ed.ScanForward(">"), 9);
        QCOMPARE(ed.ScanForward("#"), 10);
    }

    void roundTripsFilesByteForByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lf") << QByteArray("<p>\na\n</p>\n");
        QTest::newRow("crlf") << QByteArray("<p>\r\na\r\n");
        QTest::newRow("cp1252") << QByteArray("caf\xe9 \x80 \x81\r\n");
        QTest::newRow("utf8-bom") << QByteArray("\xEF\xBB\xBF"
                                                "caf\xC3\xA9\n");
        QTest::newRow("utf8") << QByteArray("caf\xC3\xA9");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd");
        QTest::newRow("cr") << QByteArray("a\rb\r");
        QTest::newRow("cp1252, lf") << QByteArray("\x93quoted\x94\n\xe9\n");
        // A U+FEFF after the byte order mark, or first in UTF-16 text, is a character of
        // the text like any other.
        QTest::newRow("utf8-bom, U+FEFF twice")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF<p>");
        QTest::newRow("utf16, U+FEFF first") << QByteArray("\xFF\xFE\xFF\xFE<\0p\0>\0", 10);
    }
    void roundTripsFilesByteForByte() {
        QFETCH(QByteArray, bytes);
        test::TestEnv env;
        const QString path = env.dir() + "/f.htm";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        DecodedText d;
        QString reason;
        QVERIFY(ReadDocumentFile(path, d, reason));
        TxtFile ed;
        ed.SetText(d.text);
        ed.SetFormat(d.format);
        QCOMPARE(ed.Text(), d.text);
        ed.selectAll();
        QCOMPARE(ed.SelText(), d.text);
        ed.SaveFile(path, TxtFile::PlainText);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        f.close();

        // The same through the lean load path: the file's UTF-8 bytes handed to the
        // editor once, saved from the editor's own bytes.
        DocumentReader reader(3);
        QVERIFY(reader.Open(path, reason));
        TxtFile viaBytes;
        viaBytes.BeginUtf8Text(reader.SizeHint());
        QVERIFY(reader.ReadInto([&](QByteArrayView p) { viaBytes.AppendUtf8Text(p); }, reason));
        viaBytes.EndUtf8Text();
        viaBytes.SetFormat(reader.Format());
        QCOMPARE(viaBytes.Text(), d.text);
        QVERIFY(!viaBytes.isUndoAvailable());
        QVERIFY(!viaBytes.isModified());
        const QString again = env.dir() + "/again.htm";
        viaBytes.SaveFile(again, TxtFile::PlainText);
        QFile g(again);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), bytes);
    }

    // A long run of one repeated character is coloured in two styles of one look, so
    // that the widget lays it out from its cache: the colour reads the same everywhere.
    void longRepeatedRunKeepsOneColour() {
        TxtFile ed;
        ed.SetText(QString(6000, '<') + "x");
        ed.ApplyColorSpans({ColorSpan{0, 6000, 0x0000FF}, ColorSpan{6000, 1, 0x00FF00}});
        for (int pos : {0, 15, 16, 31, 32, 5999})
            QCOMPARE(ed.CharColor(pos), 0x0000FFu);
        QCOMPARE(ed.CharColor(6000), 0x00FF00u);
        const long a = ed.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0L);
        const long b = ed.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 16L);
        QVERIFY(a != b);
        QFont font("Courier New", 17);
        ed.SetEditorFont(font);
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, b),
                 ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, a));
        QCOMPARE(ed.CharColor(16), 0x0000FFu);
    }

    void lfFileShowsCrLfInEditor() {
        test::TestEnv env;
        const QString path = env.dir() + "/lf.htm";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a\nb");
        f.close();
        DecodedText d;
        QString reason;
        QVERIFY(ReadDocumentFile(path, d, reason));
        TxtFile ed;
        ed.SetText(d.text);
        QCOMPARE(ed.Text(), QString("a\r\nb"));
    }
};

QTEST_MAIN(TstTxtFile)
#include "tst_txtfile.moc"
