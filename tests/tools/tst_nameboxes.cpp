// The tools' name boxes on real widgets, typed into as a user types: every colour box
// keeps the typed text exactly, letter case included (only picking from the list gives
// the list's spelling), and the font lists show plain family names.
#include "core/commandregistry.h"
#include "core/digitbox.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "editor/editorfixture.h"
#include "support/modalwindow.h"
#include "tools/frmfont.h"
#include "tools/frmform.h"
#include "tools/frmtable.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

using namespace tf;
using namespace tf::test;

namespace {

// Keys as a user types them: each goes to the widget that has the focus.
void type(const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

using test::whileShown;

} // namespace

class TstNameBoxes : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() {
        delete ToolWindow<frmTable>::Current();
        delete ToolWindow<frmForm>::Current();
        f.reset();
    }

    // Lower case stays lower case, a part of a name is not completed, an exact name is
    // converted, and a name picked from the list comes in the list's spelling.
    void tableColorBoxes() {
        WriteSetting("Options", "HexColors", "1");
        RunCommand("mnuTableItem");
        QPointer<frmTable> dlg = ToolWindow<frmTable>::Current();
        QVERIFY(dlg);
        QApplication::setActiveWindow(dlg);
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        press(Qt::Key_D, Qt::AltModifier);
        type("navy");
        press(Qt::Key_Tab);
        QCOMPARE(dlg->cboDarkBorder->currentText(), QString("navy"));
        press(Qt::Key_K, Qt::AltModifier);
        type("Navy");
        press(Qt::Key_E, Qt::AltModifier);
        type("gr");
        press(Qt::Key_L, Qt::AltModifier);
        press(Qt::Key_Down);
        QCOMPARE(dlg->cboLightBorder->currentText(), QString("AliceBlue"));
        press(Qt::Key_Tab);
        QCOMPARE(dlg->cboBgColor->currentText(), QString("Navy"));
        QCOMPARE(dlg->cboBorderColor->currentText(), QString("gr"));
        press(Qt::Key_2, Qt::AltModifier);
        type("x");
        press(Qt::Key_Return);
        press(Qt::Key_O, Qt::AltModifier); // the button's click follows shortly
        QTRY_COMPARE(f->ed->Text(), QString("<table bgcolor=\"#000080\" bordercolor=\"gr\" "
                                            "bordercolordark=\"navy\" bordercolorlight=\"#F0F8FF\">"
                                            "\r\n<tr>\r\n   <td>x</td>\r\n</tr>\r\n</table>"));
        QTRY_VERIFY(!dlg);
    }

    void fontColorBox_data() {
        QTest::addColumn<QString>("typed"); // empty: Down picks the list's first name
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("lower case, hex") << "navy" << true << "<font color=\"navy\"></font>";
        QTest::newRow("listed name, hex") << "Navy" << true << "<font color=\"#000080\"></font>";
        QTest::newRow("lower case") << "navy" << false << "<font color=\"navy\"></font>";
        QTest::newRow("part of a name") << "re" << true << "<font color=\"re\"></font>";
        QTest::newRow("picked") << "" << true << "<font color=\"#F0F8FF\"></font>";
    }
    void fontColorBox() {
        QFETCH(QString, typed);
        QFETCH(bool, hex);
        QFETCH(QString, inserted);
        WriteSetting("Options", "HexColors", hex ? "1" : "0");
        WriteSetting("Options", "TagsUpperCase", "0");
        whileShown<frmFont>("mnuFontItem", [&](frmFont* dlg) {
            press(Qt::Key_Tab); // the substitute is off without a font
            QCOMPARE(QApplication::focusWidget(), dlg->cboFontColor);
            if (typed.isEmpty())
                press(Qt::Key_Down);
            else
                type(typed);
            press(Qt::Key_Tab); // leaving the box
            press(Qt::Key_Return);
            QVERIFY(!dlg->isVisible());
        });
        QCOMPARE(f->ed->Text(), inserted);
    }

    // A font name typed in lower case is written as typed.
    void fontNameAsTyped() {
        WriteSetting("Options", "TagsUpperCase", "0");
        whileShown<frmFont>("mnuFontItem", [&](frmFont* dlg) {
            QCOMPARE(QApplication::focusWidget(), dlg->cboFonts[0]);
            type("dejavu s");
            press(Qt::Key_Tab);
            type("nimbus sans");
            press(Qt::Key_Tab);
            QCOMPARE(dlg->cboFonts[0]->currentText(), QString("dejavu s"));
            press(Qt::Key_Return);
        });
        QCOMPARE(f->ed->Text(), QString("<font face=\"dejavu s, nimbus sans\"></font>"));
    }

    // Plain family names, each once, sorted without regard to case; every family of
    // the system is there.
    void fontListsShowPlainNames() {
        frmFont* dlg = frmFont::Instance();
        for (QComboBox* box : {dlg->cboFonts[0], dlg->cboFonts[1]}) {
            QStringList shown;
            for (int i = 0; i < box->count(); ++i)
                shown << box->itemText(i);
            QVERIFY(!shown.isEmpty());
            const QRegularExpression foundryTag(R"( \[[^\]]*\]$)");
            for (const QString& name : shown)
                QVERIFY2(!foundryTag.match(name).hasMatch(), qPrintable(name));
            QStringList folded;
            for (const QString& name : shown)
                folded << name.toCaseFolded();
            QStringList once = folded;
            once.removeDuplicates();
            QCOMPARE(once, folded);
            for (int i = 1; i < shown.size(); ++i)
                QVERIFY2(shown[i - 1].compare(shown[i], Qt::CaseInsensitive) <= 0,
                         qPrintable(shown[i]));
            for (QString family : QFontDatabase::families()) {
                family.remove(foundryTag);
                QVERIFY2(shown.contains(family), qPrintable(family));
            }
        }
    }

    void formColorBox() {
        RunCommand("mnuFormItem");
        frmForm* form = ToolWindow<frmForm>::Current();
        QVERIFY(form);
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->ChoosePage(FormPage::TableProperties);
        auto* bgColor = form->findChild<QComboBox*>("cboBgColor");
        QVERIFY(bgColor);
        bgColor->setFocus(Qt::TabFocusReason);
        type("navy");
        press(Qt::Key_Tab);
        QCOMPARE(bgColor->currentText(), QString("navy"));
        QVERIFY(form->AssembleForm().contains("bgcolor=\"navy\""));
    }
};

QTEST_MAIN(TstNameBoxes)
#include "tst_nameboxes.moc"
