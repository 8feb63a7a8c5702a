/*
 * Modeless tool window of sixteen character buttons that write into the active document at the
 * caret. ShowSpecialCharacters keeps a single instance in g_window, creating it and centring it
 * over the main window only on first use. Each button's index selects its Specials row. TextFor
 * turns that row into a named entity or a numeric reference depending on chkEntity, and click
 * inserts the text, then hands the focus back to the document window.
 */
#include "tagmanager/frmspecial.h"
#include "tagmanager/registration.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/failure.h"
#include "core/frame.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"

#include <QCheckBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

namespace tf {
namespace {

// One row per button, by index: the code gives the button's caption, and the tip gives its tooltip
// and hover hint.
struct Special {
    int code; // Windows-1252 code of the character shown
    const char* tip;
    const char* entity; // "" when none
};

const Special Specials[16] = {
    {169, "copyright", "&copy;"},
    {174, "trademark", "&reg;"},
    {60, "less than", "&lt;"},
    {62, "greater than", "&gt;"},
    {34, "non-breaking space", "&nbsp;"},
    {162, "cent", ""},
    {161, "inverted exclamation point", ""},
    {164, "general currency", ""},
    {163, "pound sterling", ""},
    {177, "tolerance", ""},
    {178, "superscript two", ""},
    {179, "superscript three", ""},
    {188, "one-fourth", ""},
    {189, "one-half", ""},
    {190, "three-fourths", ""},
    {182, "paragraph", ""},
};

QPointer<frmSpecial> g_window;

} // namespace

// WindowDoesNotAcceptFocus, together with NoFocus buttons, keeps the keyboard with the editor
// while the window is clicked.
frmSpecial::frmSpecial(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("frmSpecial");
    setWindowTitle("Special Characters");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(3165 / 15, 1200 / 15);
    const int side = 375 / 15;
    // Eight buttons per row: with side 25 and width 211, left is (211 - 200) / 2 = 5, so button 9
    // sits at x 30, y 29 and the check box at y 58.
    const int left = (width() - 8 * side) / 2;
    for (int i = 0; i < 16; ++i) {
        const QString caption =
            i == 4 ? QStringLiteral("\" \"") : QString(QChar(char16_t(Specials[i].code)));
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString("btnSp%1").arg(i));
        b->setToolTip(Specials[i].tip);
        b->setGeometry(left + (i % 8) * side, 4 + (i / 8) * side, side, side);
        b->setFocusPolicy(Qt::NoFocus);
        // WA_Hover makes the buttons send HoverMove, which the filter turns into a hint.
        b->setAttribute(Qt::WA_Hover);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { click(i); });
        btnSp[i] = b;
    }
    chkEntity = new QCheckBox("Use character entities", this);
    chkEntity->setObjectName("chkEntity");
    chkEntity->setChecked(true);
    chkEntity->setGeometry(left, 8 + 2 * side, width() - left, 20);
}

QString frmSpecial::TextFor(int index) const {
    const Special& s = Specials[index];
    // An entity is used only when the box is checked and the row has one; button 5 has none, so it
    // always writes &#162; from its caption's code.
    if (chkEntity->isChecked() && *s.entity) return QString::fromLatin1(s.entity);
    // The non-breaking space button shows quotes around a space; its reference is
    // that of the non-breaking space itself.
    const int code = index == 4 ? 160 : btnSp[index]->text().at(0).unicode();
    return "&#" + QString::number(code) + ";";
}

void frmSpecial::click(int index) {
    try {
        InsertAtCaret(TextFor(index));
        // The editor takes the keyboard again, so typing goes on after each character.
        if (frmTemplate* w = ActiveDocumentWindow()) {
            w->activateWindow();
            w->FocusEditor();
        }
    } catch (const Failure& f) {
        ReportError(f.number, f.description, "frmSpecial.btnSp_Click");
    }
}

bool frmSpecial::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::HoverMove) {
        if (auto* b = qobject_cast<QPushButton*>(watched))
            ShowHint("Insert the " + b->toolTip() + " character.");
    }
    return QDialog::eventFilter(watched, event);
}

frmSpecial* ShowSpecialCharacters() {
    // A closed window deletes itself, emptying the QPointer, so the next call builds a fresh one.
    if (!g_window) {
        QWidget* main = DialogParent();
        g_window = new frmSpecial(main);
        if (main) {
            const QRect r = main->geometry();
            g_window->move(r.center() - QPoint(g_window->width() / 2, g_window->height() / 2));
        }
    }
    g_window->show();
    g_window->raise();
    return g_window;
}

void RegisterSpecialCharacterCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuSpecialCharItem, [] {
        try {
            ShowSpecialCharacters();
        } catch (const Failure& f) {
            ReportError(f.number, f.description, "mnuSpecialCharItem_Click");
        }
    });
}

} // namespace tf
