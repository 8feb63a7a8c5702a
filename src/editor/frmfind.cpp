/*
 * Runs the Find/Replace dialog on the active editor. Find Next searches from the selection, and
 * Replace alternates replacing the current occurrence with finding the next one. Replace All
 * collects every occurrence first and then swaps the whole stretch in one undo step, keeping
 * colours. The counters m_findCount and m_replaceCount, together with the flags m_foundAny,
 * m_notFound and m_replaceAll, carry state between button clicks. Because ShowFindDialog builds a
 * new dialog each time, this state starts fresh with every opening.
 */
#include "editor/frmfind.h"
#include "core/activeeditor.h"
#include "core/tagforgeapp.h"
#include "editor/registration.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/failure.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/engine/editrules.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <new>

namespace tf {
namespace {

using Sci = QsciScintillaBase;

// setMaxLength cuts longer text, so neither the find text nor the replacement can exceed 50
// characters.
constexpr int kMaxFindLength = 50;

template <class F> void guarded(const char* source, F&& f) {
    Guard(source, f);
}

// Editor repainting suspended for the life of an operation.
struct RedrawOff {
    explicit RedrawOff(TxtFile* ed) : ed(ed) { ed->SetRedraw(false); }
    // repaint() draws at once, so in ReplaceAll the editor shows the new text before the result
    // message box opens.
    ~RedrawOff() {
        ed->SetRedraw(true);
        ed->viewport()->repaint();
    }
    // A copy would turn redraw back on a second time when it was destroyed.
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;
    TxtFile* ed;
};

void focusActiveEditor() {
    FocusActiveEditor();
}

} // namespace

frmFind::frmFind(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFind");
    setWindowTitle("Find/Replace");

    txtFind = new QLineEdit(this);
    txtFind->setObjectName("txtFind");
    txtFind->setMaxLength(kMaxFindLength);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName("txtReplace");
    txtReplace->setMaxLength(kMaxFindLength);
    auto* lblFind = new QLabel("&Find What:", this);
    lblFind->setBuddy(txtFind);
    auto* lblReplace = new QLabel("&Replace with:", this);
    lblReplace->setBuddy(txtReplace);

    fraSearch = new QGroupBox("Search", this);
    optEntire = new QRadioButton("&Entire document", fraSearch);
    optEntire->setObjectName("optEntire");
    optCursor = new QRadioButton("From cur&sor", fraSearch);
    optCursor->setObjectName("optCursor");
    optCursor->setToolTip("Search from current cursor position");
    optCursor->setChecked(true);
    optSelectedText = new QRadioButton("Selected te&xt", fraSearch);
    optSelectedText->setObjectName("optSelectedText");
    optSelectedText->setEnabled(false);
    optSelectedText->setVisible(false);
    auto* searchLay = new QVBoxLayout(fraSearch);
    searchLay->addWidget(optEntire);
    searchLay->addWidget(optCursor);
    searchLay->addWidget(optSelectedText);

    fraOptions = new QGroupBox("Options", this);
    chkCase = new QCheckBox("Match C&ASE", fraOptions);
    chkCase->setObjectName("chkCase");
    chkWholeWord = new QCheckBox("Match &whole word", fraOptions);
    chkWholeWord->setObjectName("chkWholeWord");
    chkWholeWord->setToolTip("Match whole word only");
    auto* optionsLay = new QVBoxLayout(fraOptions);
    optionsLay->addWidget(chkCase);
    optionsLay->addWidget(chkWholeWord);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With auto-default off, Enter in a field presses only btnFind, the one default button.
        b->setAutoDefault(false);
        return b;
    };
    btnFind = button("btnFind", "Find &Next");
    btnFind->setDefault(true);
    // These buttons stay disabled until the textChanged handler below sees non-blank find text.
    btnFind->setEnabled(false);
    btnReplace = button("btnReplace", "Rep&lace");
    btnReplace->setEnabled(false);
    btnReplaceAll = button("btnReplaceAll", "Re&place All");
    btnReplaceAll->setEnabled(false);
    btnCancel = button("btnCancel", "&Cancel");
    btnHelp = button("btnHelp", "&Help");

    fraStatus = new QGroupBox("Status", this);
    lblStatus = new QLabel("Ready.", fraStatus);
    lblStatus->setObjectName("lblStatus");
    auto* statusLay = new QVBoxLayout(fraStatus);
    statusLay->addWidget(lblStatus);

    auto* fields = new QGridLayout;
    fields->addWidget(lblFind, 0, 0);
    fields->addWidget(txtFind, 0, 1);
    fields->addWidget(lblReplace, 1, 0);
    fields->addWidget(txtReplace, 1, 1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(fraSearch);
    frames->addWidget(fraOptions);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(frames);
    left->addWidget(fraStatus);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnFind, btnReplace, btnReplaceAll, btnCancel, btnHelp})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addLayout(buttons);

    // Load.
    btnHelp->hide();
    connect(txtFind, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A find text made only of spaces keeps the buttons off, although searches use the
        // untrimmed text.
        const bool any = !text.trimmed().isEmpty();
        btnFind->setEnabled(any);
        btnReplace->setEnabled(any);
        btnReplaceAll->setEnabled(any);
    });
    txtFind->installEventFilter(this);
    // This is set after the connect so that a non-blank selection also enables the buttons.
    if (TxtFile* ed = ActiveEditor()) txtFind->setText(ed->SelText());

    connect(optEntire, &QRadioButton::clicked, this, [] {
        guarded("frmFind.optEntire_Click", [] {
            // This puts the selection start at 0, which is where findNext's first search begins.
            if (TxtFile* ed = ActiveEditor()) ed->SetSelStart(0);
        });
    });
    connect(btnFind, &QPushButton::clicked, this,
            [this] { guarded("frmFind.btnFind_Click", [this] { FindNext(); }); });
    connect(btnReplace, &QPushButton::clicked, this,
            [this] { guarded("frmFind.btnReplace_Click", [this] { Replace(); }); });
    connect(btnReplaceAll, &QPushButton::clicked, this,
            [this] { guarded("frmFind.btnReplaceAll_Click", [this] { ReplaceAll(); }); });
    connect(btnCancel, &QPushButton::clicked, this,
            [this] { guarded("frmFind.btnCancel_Click", [this] { Cancel(); }); });
    // Esc and the close box end the dialog like Cancel.
    connect(this, &QDialog::rejected, this, [] { focusActiveEditor(); });
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtFind, [this] { txtFind->selectAll(); });
    // The event still goes on to txtFind.
    return QDialog::eventFilter(watched, event);
}

int frmFind::findOptions() const {
    int options = 0;
    if (chkWholeWord->isChecked()) options |= TxtFile::FindWholeWord;
    if (chkCase->isChecked()) options |= TxtFile::FindMatchCase;
    return options;
}

// line is 1-based. Clearing m_notFound lets the next Replace replace the occurrence just found.
void frmFind::foundOnLine(int line) {
    if (FrameInterface* f = Frame()) f->SetPanelText(4, "Line: " + QString::number(line));
    lblStatus->setText("String found on line " + QString::number(line));
    m_notFound = false;
}

bool frmFind::findNext() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return false;
    // After the first search, starting one position past the selection start lets the search move
    // beyond an occurrence that begins there.
    const int from = m_findCount == 0 ? ed->SelStart() : ed->SelStart() + 1;
    const int pos = ed->Find(txtFind->text(), from, -1, findOptions());
    // This counts every search, found or not.
    ++m_findCount;
    if (pos < 0) {
        if (!m_replaceAll) {
            MsgBox("String not found.", Msg::OKOnly | Msg::Information, "Search complete");
            lblStatus->setText("String not found.");
        }
        // After a miss, Replace stops replacing until a later search finds something again.
        m_notFound = true;
        m_replaceAll = false;
        return false;
    }
    // GetLineFromChar's line is shifted by one for display.
    foundOnLine(ed->GetLineFromChar(pos) + 1);
    m_foundAny = true;
    return true;
}

void frmFind::FindNext() {
    findNext();
}

void frmFind::Replace() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    // The first use only finds, unless Find Next has already selected an occurrence.
    if (m_replaceCount == 0 && !m_foundAny) {
        findNext();
    } else if (m_notFound) {
        ed->SetSelStart(ed->SelStart());
    } else {
        // The grouping makes one undo remove exactly this replacement.
        ed->beginUndoAction();
        ed->SetSelText(txtReplace->text());
        ed->endUndoAction();
        findNext();
    }
    // This counts in every branch, so only the very first Replace can fall into the find-only
    // case.
    ++m_replaceCount;
}

void frmFind::ReplaceAll() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    m_replaceAll = true;
    int count = 0;
    {
        RedrawOff redraw(ed);
        // The occurrences that Find Next and a replacement, repeated, would reach. Each
        // search after a replacement starts one character after the replaced text, that
        // is one character after the occurrence's end in the text as it was; so every
        // occurrence is found in the unchanged text first and all are replaced at once.
        const QString what = txtFind->text();
        const int options = findOptions() | TxtFile::FindNoHighlight;
        QVector<ByteMatch> matches;
        // "Entire document" covers the whole text, wherever an earlier search stopped.
        int from = optEntire->isChecked() ? 0
                   : m_findCount == 0     ? ed->SelStart()
                                          : ed->SelStart() + 1;
        for (;;) {
            const int pos = ed->Find(what, from, -1, options);
            ++m_findCount;
            if (pos < 0) break;
            // These are the match's byte range as Scintilla's target holds it, and the replacement
            // works in bytes.
            const long a = ed->SendScintilla(Sci::SCI_GETTARGETSTART);
            const long b = ed->SendScintilla(Sci::SCI_GETTARGETEND);
            matches.append(ByteMatch{int(a), int(b - a)});
            // The next search starts one character past the match's end. Searching "aa" in "aaaaa"
            // thus finds positions 0 and 3 but not 1 or 2.
            from = ed->ByteToChar(b) + 1;
        }
        // The flags are left as a failed Find Next leaves them.
        m_notFound = true;
        m_replaceAll = false;
        count = int(matches.size());

        if (count > 0) {
            const long spanStart = matches.first().start;
            const long spanEnd = matches.last().start + matches.last().length;
            const long spanLength = spanEnd - spanStart;
            // Text and style bytes of the span, interleaved.
            QByteArray styled(2 * spanLength + 2, '\0');
            ed->SendScintilla(Sci::SCI_GETSTYLEDTEXT, spanStart, spanEnd, styled.data());
            QByteArray text(spanLength, '\0');
            QByteArray styles(spanLength, '\0');
            const char* src = styled.constData();
            char* t = text.data();
            char* st = styles.data();
            for (long i = 0; i < spanLength; ++i) {
                t[i] = src[2 * i];
                st[i] = src[2 * i + 1];
            }
            // Match starts become offsets into text and styles.
            for (ByteMatch& m : matches)
                m.start -= int(spanStart);
            // The replacement is converted to UTF-8 because the matches and the span are in bytes.
            const QByteArray replacement = txtReplace->text().toUtf8();
            const ReplacedText r = ReplaceMatches(text, styles, matches, replacement);

            ed->beginUndoAction();
            ed->SendScintilla(Sci::SCI_SETTARGETRANGE, spanStart, spanEnd);
            // Only [spanStart, spanEnd) changes; text outside the first and last match is
            // untouched.
            ed->SendScintilla(Sci::SCI_REPLACETARGET, uintptr_t(r.text.size()), r.text.constData());
            ed->Flush();
            ed->endUndoAction();
            // Styles are set after the undo action closes, as in FormatDocument.
            ed->SendScintilla(Sci::SCI_STARTSTYLING, spanStart, 0L);
            ed->SendScintilla(Sci::SCI_SETSTYLINGEX, uintptr_t(r.styles.size()),
                              r.styles.constData());
            // Undo and redo bring the colours of the stretch back with its text.
            ed->RememberStylesForUndo(spanStart, styles);
            ed->RememberStylesForUndo(spanStart, r.styles);
            // The caret ends after the last replacement, as the last search left it.
            const long newEnd = spanStart + r.text.size();
            ed->SendScintilla(Sci::SCI_SETEMPTYSELECTION, newEnd);
            // The span ends with the last replacement, so its first byte is replacement.size()
            // bytes before newEnd, and that byte gives the reported line.
            const long lastStart = newEnd - replacement.size();
            foundOnLine(int(ed->SendScintilla(Sci::SCI_LINEFROMPOSITION, lastStart)) + 1);
            // foundOnLine cleared this flag. Setting it again keeps a following Replace from
            // replacing the text at the caret.
            m_notFound = true;
        }
    }
    // The message comes after RedrawOff has restored drawing, and it also appears when count is 0.
    const QString n = QString::number(count);
    MsgBox(n + " replacements were made.", Msg::OKOnly | Msg::Information, n + " Replacements");
    lblStatus->setText(n + " relacements were made.");
}

void frmFind::Cancel() {
    // This closes the modal exec() in ShowFindDialog with Rejected.
    done(QDialog::Rejected);
    focusActiveEditor();
}

void ShowFindDialog() {
    if (!ActiveEditor()) return;
    // The dialog lives on the stack only for this exec(), so its counters and flags start from
    // zero each time the dialog opens.
    frmFind dlg(DialogParent());
    // One override cursor is removed so the dialog does not open under it.
    QApplication::restoreOverrideCursor();
    dlg.exec();
}

void RegisterFindCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuFindItem, [] { ShowFindDialog(); });
}

} // namespace tf
