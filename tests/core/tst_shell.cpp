// Desktop calls, number-field key filter and window effects.
#include "core/api.h"
#include "core/fxcode.h"
#include "support/testenv.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tf;

class TstShell : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The exit status of the started program is returned. A program that cannot start and an empty
    // command both give -1.
    void runAndWaitAnswersTheExitCode_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::newRow("exit code") << "sh -c \"exit 3\"" << 3;
        QTest::newRow("success") << "true" << 0;
        QTest::newRow("missing program") << "/no/such/program --x" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void runAndWaitAnswersTheExitCode() {
        QFETCH(QString, command);
        QFETCH(int, code);
        QCOMPARE(RunAndWait(command), code);
    }

    // The script writes each of its first two arguments followed by "|" into out.txt beside
    // itself. "a b|;|" shows that the quotes kept "a b" as one argument and that ";" arrived as
    // plain text.
    void runAndWaitPassesQuotedArgumentsWithoutAShell() {
        test::TestEnv env;
        const QString script = env.dir() + "/args.sh";
        QFile sh(script);
        QVERIFY(sh.open(QIODevice::WriteOnly));
        sh.write("printf '%s|' \"$1\" \"$2\" > \"$(dirname \"$0\")/out.txt\"\n");
        sh.close();
        // A ";" is an argument, not a command separator: no shell reads the line.
        QCOMPARE(RunAndWait("sh \"" + script + "\" \"a b\" ; "), 0);
        QFile f(env.dir() + "/out.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("a b|;|"));
    }

    // env.beeps counts refused keys. In "1a2-3" only "a" and "-" are refused, so the text is "123"
    // with two beeps.
    void numberFieldSwallowsOtherKeysWithABeep() {
        test::TestEnv env;
        QLineEdit field;
        AttachDigitsOnly(&field);
        field.show();
        QTest::keyClicks(&field, "1a2-3");
        QCOMPARE(field.text(), QString("123"));
        QCOMPARE(env.beeps, 2);
        // Backspace and the Left arrow go through without a beep. Left moves the caret from 2 to
        // 1.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QString("12"));
        QTest::keyClick(&field, Qt::Key_Left); // navigation keys pass
        QCOMPARE(field.cursorPosition(), 1);
        QCOMPARE(env.beeps, 2);

        // The second form takes a predicate. While it answers true every key passes, so "ab" goes
        // in. Once it answers false, "c" is refused and "4" is kept, giving "ab4".
        bool allow = true;
        QLineEdit free;
        AttachDigitsOnly(&free, [&] { return allow; });
        QTest::keyClicks(&free, "ab");
        allow = false;
        QTest::keyClicks(&free, "c4");
        QCOMPARE(free.text(), QString("ab4"));
    }

    // Channel 1 is green, 2 is blue and 0 is red. At 512 rows each of the 256 levels covers two
    // rows: rows 0 and 1 are 255, row 2 is 254 and row 511 reaches 0.
    void gradientBandsFadeToBlack() {
        const QImage img = GradientImage(QSize(10, 512), 1);
        QCOMPARE(img.pixelColor(5, 0), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(5, 1), QColor(0, 255, 0));
        QCOMPARE(img.pixelColor(5, 2), QColor(0, 254, 0));
        QCOMPARE(img.pixelColor(5, 511), QColor(0, 0, 0));
        QCOMPARE(GradientImage(QSize(4, 100), 2).pixelColor(0, 0), QColor(0, 0, 255));
        // At 100 rows the steps do not divide evenly, so the bottom row only has to come within 2
        // of black.
        const QImage small = GradientImage(QSize(4, 100), 0);
        QCOMPARE(small.pixelColor(0, 0), QColor(255, 0, 0));
        QVERIFY(small.pixelColor(0, 99).red() <= 2);
        // Channel 3 is outside the known channels and gives a null image.
        QVERIFY(GradientImage(QSize(4, 4), 3).isNull());
    }

    // An unknown channel shows the error message once and leaves background filling off. A later
    // valid call turns filling on without adding a message.
    void gradientFillWithAnUnknownChannelSaysSoOnce() {
        test::TestEnv env;
        QWidget w;
        w.resize(50, 256);
        GradientFill(&w, 7);
        QCOMPARE(env.messages.size(), 1);
        QCOMPARE(env.lastMessage(), QString("Internal Error in Color Selection!"));
        QVERIFY(!w.autoFillBackground());
        GradientFill(&w, 0);
        QVERIFY(w.autoFillBackground());
        QCOMPARE(env.messages.size(), 1);
    }

    void centerFormCentresOnTheScreen() {
        QWidget w;
        w.resize(200, 100);
        w.show();
        CenterForm(&w);
        const QRect area = w.screen()->availableGeometry();
        // The one-pixel tolerance allows for rounding when the spare width or height is odd.
        QVERIFY(qAbs(w.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(w.frameGeometry().center().y() - area.center().y()) <= 1);
    }

    void explodeFormGrowsARectangleOverTheWindowThenRemovesIt() {
        QWidget w;
        w.setGeometry(100, 100, 300, 200);
        w.show();
        // The effect is a separate top-level widget named "ExplodeRect", painted in the given
        // colour and at first narrower than the window. The QPointer turns null once the widget is
        // deleted, which QTRY_VERIFY waits for.
        ExplodeForm(&w, 3, Qt::red);
        auto rect = [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == "ExplodeRect") return t;
            return static_cast<QWidget*>(nullptr);
        };
        QPointer<QWidget> box = rect();
        QVERIFY(box);
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::red));
        QVERIFY(box->width() < w.frameGeometry().width());
        QTRY_VERIFY(!box);
    }

    void selectAllText() {
        QLineEdit field("hello");
        field.setCursorPosition(2);
        SelectAllText(&field);
        QCOMPARE(field.selectedText(), QString("hello"));
        // A null widget must be accepted without a crash.
        SelectAllText(nullptr);
    }

    // The dialog labels show the file name, the folder with native separators and the size as "(5
    // bytes)". Closing deletes the dialog, so the QPointer goes null. A file that does not exist
    // gives no dialog.
    void filePropertiesShowsThePath() {
        test::TestEnv env;
        const QString path = env.dir() + "/page.htm";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("12345");
        f.close();
        QPointer<QDialog> dlg = ShowFileProperties(path);
        QVERIFY(dlg);
        QVERIFY(dlg->isVisible());
        QStringList texts;
        for (QLabel* l : dlg->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY(texts.contains("page.htm"));
        QVERIFY(texts.contains(QDir::toNativeSeparators(env.dir())));
        QVERIFY(texts.join(' ').contains("(5 bytes)"));
        dlg->close();
        QTRY_VERIFY(!dlg);
        QVERIFY(!ShowFileProperties(env.dir() + "/none.htm"));
    }

    // The handlers replace opening an address and the connection check. Both are set back to
    // nullptr before the end so that later tests get the normal behaviour.
    void openAndConnectedSeams() {
        QStringList opened;
        SetOpenHandler([&](const QString& a) {
            opened << a;
            return true;
        });
        SetConnectedHandler([] { return false; });
        QVERIFY(OpenWithDefaultHandler("https://example.org/"));
        QVERIFY(!IsDialUpConnected());
        SetOpenHandler(nullptr);
        SetConnectedHandler(nullptr);
        QCOMPARE(opened, QStringList{"https://example.org/"});
    }
};

QTEST_MAIN(TstShell)
#include "tst_shell.moc"
