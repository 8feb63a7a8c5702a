/*
 * Implements the script database editor dialog: it builds the widgets, opens the ScriptIndex in
 * Load, and shows one record at a time through showRecord. showRecord reads the index entry and
 * then its script file, and fills the boxes through setBoxes. Every button handler checks m_flags
 * (adding, changed) and asks before unsaved work is dropped. m_shown holds the 1-based number of
 * the shown record (0 for none), and m_beforeAdd holds the record to return to when an addition
 * ends. Errors that make the index unusable go through closeAfterError, whose m_closing lets
 * reject close without questions.
 */
#include "sitetools/frmscriptdbase.h"

#include "core/activeeditor.h"
#include "core/engine/appglobals.h"
#include "core/fileerror.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/programchange.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tf {
namespace {

// Background colour markMissing gives a box that failed Save's checks; unmark puts back the
// default palette.
const QColor MissingColor(192, 0, 0);

// Used for the headings of the three editable boxes; the "Script number:" label stays plain.
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// An information box with NoteTitle; every caller ignores the returned button.
int note(const QString& text) {
    return MsgBox(text, Msg::OKOnly | Msg::Information, NoteTitle);
}

// Folder paths in messages use the platform's separators, e.g. "C:/web/scripts" becomes
// "C:\web\scripts" on Windows.
QString nativeFolder(const QString& folder) {
    return QDir::toNativeSeparators(folder);
}

} // namespace

// An empty folder argument means ScriptsFolder; the index is not opened here but in Load, so the
// dialog is unusable until Load returns true.
frmScriptDbase::frmScriptDbase(QWidget* parent, const QString& folder)
    : QDialog(parent), m_index(folder.isEmpty() ? ScriptsFolder : folder) {
    buildUi();
}

frmScriptDbase::~frmScriptDbase() = default;

void frmScriptDbase::buildUi() {
    setWindowTitle(ScriptDbaseCaption);
    setObjectName("frmScriptDbase");
    setMouseTracking(true);

    lblScriptNum = new QLabel("0", this);
    lblScriptNum->setObjectName("lblScriptNum");
    lblScriptNum->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblScriptNum->setMinimumWidth(48);
    lblScriptNum->setAlignment(Qt::AlignCenter);
    lblNumberRecords = new QLabel(this);
    lblNumberRecords->setObjectName("lblNumberRecords");

    txtScriptFilename = new QLineEdit(this);
    txtScriptFilename->setObjectName("txtScriptFilename");
    SetTypingLimit(txtScriptFilename, ScriptFileNameWidth);
    txtScriptTitle = new QLineEdit(this);
    txtScriptTitle->setObjectName("txtScriptTitle");
    SetTypingLimit(txtScriptTitle, ScriptTitleWidth);
    txtScriptContents = new QPlainTextEdit(this);
    txtScriptContents->setObjectName("txtScriptContents");
    // No wrapping and permanent scroll bars keep each script line on one row; with tabChangesFocus
    // false, Tab types a tab character into the script instead of moving on.
    txtScriptContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtScriptContents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtScriptContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtScriptContents->setTabChangesFocus(false);
    // The Monospace style hint lets font matching pick another fixed-width font when Courier New
    // is not installed.
    QFont mono("Courier New");
    mono.setStyleHint(QFont::Monospace);
    txtScriptContents->setFont(mono);

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false); // Enter in a box saves nothing by accident
        return b;
    };
    btnPrevious = button("<< Previous", "btnPrevious");
    btnNext = button("Next >>", "btnNext");
    btnGoTo = button("Go to...", "btnGoTo");
    btnAdd = button("Add...", "btnAdd");
    btnDelete = button("Delete", "btnDelete");
    btnSave = button("Save", "btnSave");
    btnDone = button("Done", "btnDone");

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel("Script number:", this), 0, 0);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(lblScriptNum);
    numberRow->addStretch();
    numberRow->addWidget(lblNumberRecords);
    fields->addLayout(numberRow, 0, 1);
    fields->addWidget(boldLabel("Script filename:", this), 1, 0);
    fields->addWidget(txtScriptFilename, 1, 1);
    fields->addWidget(boldLabel("Script title:", this), 2, 0);
    fields->addWidget(txtScriptTitle, 2, 1);
    // The name box is capped at the width of 24 'W' characters in the dialog's font instead of
    // stretching across the grid column.
    txtScriptFilename->setMaximumWidth(fontMetrics().horizontalAdvance(QString(24, 'W')));

    auto* moves = new QHBoxLayout;
    for (QPushButton* b : {btnPrevious, btnNext, btnGoTo})
        moves->addWidget(b);
    moves->addStretch();
    for (QPushButton* b : {btnAdd, btnDelete, btnSave, btnDone})
        moves->addWidget(b);

    auto* root = new QVBoxLayout(this);
    root->addLayout(fields);
    root->addWidget(boldLabel("Script contents:", this));
    root->addWidget(txtScriptContents, 1);
    root->addLayout(moves);
    resize(720, 520);

    setTabOrder(txtScriptFilename, txtScriptTitle);
    setTabOrder(txtScriptTitle, txtScriptContents);
    setTabOrder(txtScriptContents, btnPrevious);
    setTabOrder(btnPrevious, btnNext);
    setTabOrder(btnNext, btnGoTo);
    setTabOrder(btnGoTo, btnAdd);
    setTabOrder(btnAdd, btnDelete);
    setTabOrder(btnDelete, btnSave);
    setTabOrder(btnSave, btnDone);

    // Typing sets the change flags; text the program puts in does not.
    connect(txtScriptFilename, &QLineEdit::textEdited, this, [this] {
        // Typing in a box that a failed Save marked red clears the mark at once.
        m_flags.fileName = true;
        unmark(txtScriptFilename);
    });
    connect(txtScriptTitle, &QLineEdit::textEdited, this, [this] {
        m_flags.title = true;
        unmark(txtScriptTitle);
    });
    connect(txtScriptContents, &QPlainTextEdit::textChanged, this, [this] {
        // QPlainTextEdit has no textEdited signal, so the program's own setPlainText calls, made
        // under a ProgramChange in setBoxes, are filtered out here.
        if (ProgramChange::Active(this)) return;
        m_flags.contents = true;
        unmark(txtScriptContents);
    });
    // The filter lets a box lose its red mark when the focus leaves it (see eventFilter).
    for (QWidget* w :
         {static_cast<QWidget*>(txtScriptFilename), static_cast<QWidget*>(txtScriptTitle),
          static_cast<QWidget*>(txtScriptContents)})
        w->installEventFilter(this);

    connect(btnNext, &QPushButton::clicked, this, &frmScriptDbase::Next);
    connect(btnPrevious, &QPushButton::clicked, this, &frmScriptDbase::Previous);
    connect(btnGoTo, &QPushButton::clicked, this, &frmScriptDbase::GoTo);
    connect(btnAdd, &QPushButton::clicked, this, &frmScriptDbase::Add);
    connect(btnSave, &QPushButton::clicked, this, &frmScriptDbase::Save);
    connect(btnDelete, &QPushButton::clicked, this, &frmScriptDbase::Delete);
    // Done takes the same path as Esc, so the questions about unsaved work in reject apply to it
    // too.
    connect(btnDone, &QPushButton::clicked, this, &frmScriptDbase::reject);
}

// The dialog is not visible yet, so any message comes first and the caller drops the dialog on
// false. With an empty index, showNext(0) only shows the last-script note and answers true,
// leaving number 0 and empty boxes.
bool frmScriptDbase::Load() {
    m_flags = {};
    lblScriptNum->setText("0");
    const ScriptStatus s = m_index.open();
    if (!s.ok()) {
        if (s.fault == ScriptFault::FolderNotFound)
            MsgBox(CannotAccessDirText(nativeFolder(m_index.folder()), ScriptDirContext::Opening),
                   Msg::OKOnly | Msg::Critical | Msg::HelpButton, CannotAccessDirTitle);
        else
            ShowFileError(s.path, FileAction::Read, s.reason);
        m_closedWhileLoading = true;
        return false;
    }
    showRecordCount();
    if (!showNext(0, Showing::Opening)) {
        m_closedWhileLoading = true;
        return false;
    }
    // Centred on the screen.
    if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : this->screen()))
        move(screen->availableGeometry().center() - rect().center());
    return true;
}

// ---------------------------------------------------------------------------
// Showing records

bool frmScriptDbase::showNext(int number, Showing why) {
    if (number >= m_index.count()) {
        note(LastScriptText);
        return true;
    }
    return showRecord(number + 1, why, number);
}

// An unreadable index entry closes the dialog. A failing script file either keeps this record with
// empty contents or falls back once: the retry passes Showing::Again, so the recursion is at most
// two deep. Example: Next from 3 to 4 with file 4 missing shows 3 again, and shows it without
// contents if its file fails too.
bool frmScriptDbase::showRecord(int number, Showing why, int fallback) {
    ScriptRecord record;
    ScriptStatus s = m_index.read(number, record);
    if (!s.ok()) {
        ShowFileError(s.path, FileAction::Read, s.reason);
        closeAfterError();
        return false;
    }
    ScriptText text;
    s = m_index.readScript(record.fileName, text);
    if (s.ok()) {
        // The encoding read here is kept so that a later Save writes the script back in it.
        m_encoding = text.encoding;
        m_shown = number;
        setBoxes(record, text.text);
        return true;
    }

    // The message, then the dialog's state is an idle one again.
    m_flags = {};
    btnAdd->setText("Add...");
    if (s.fault == ScriptFault::FolderNotFound) {
        // Again and Moving share the Moving wording.
        const ScriptDirContext where = why == Showing::Opening   ? ScriptDirContext::Opening
                                       : why == Showing::GoingTo ? ScriptDirContext::GoingTo
                                                                 : ScriptDirContext::Moving;
        MsgBox(CannotAccessDirText(nativeFolder(m_index.folder()), where),
               Msg::OKOnly | Msg::Critical | Msg::HelpButton, CannotAccessDirTitle);
        closeAfterError();
        return false;
    }
    if (s.fault == ScriptFault::FileNotFound)
        MsgBox(ScriptFileNotFoundText(record.fileName, nativeFolder(m_index.folder())),
               Msg::OKOnly | Msg::Critical | Msg::HelpButton, ScriptFileNotFoundTitle);
    else
        ShowFileError(s.path, FileAction::Read, s.reason);

    // A record that is not moved away from is shown without contents, so that it can
    // be repaired or deleted.
    if (why == Showing::Opening || why == Showing::Again || fallback < 1 || fallback == number) {
        // Contents that could not be read get Windows1252, which is what Save passes on if this
        // record is saved.
        m_encoding = TextEncoding::Windows1252;
        m_shown = number;
        setBoxes(record, QString());
        return true;
    }
    return showRecord(fallback, Showing::Again, 0);
}

// No record: number 0, empty boxes, and setBoxes also clears the remembered stored file name.
void frmScriptDbase::showEmpty() {
    m_shown = 0;
    m_encoding = TextEncoding::Windows1252;
    setBoxes({}, QString());
}

// Callers set m_shown first, since the number label is taken from it. The ProgramChange scope ends
// before the flags are cleared, so only the program's own text is ignored.
void frmScriptDbase::setBoxes(const ScriptRecord& record, const QString& contents) {
    {
        ProgramChange loading(this);
        txtScriptFilename->setText(record.fileName);
        txtScriptTitle->setText(record.title);
        txtScriptContents->setPlainText(contents);
    }
    // The name as it is on disk, which Save compares with the typed name to choose among
    // overwrite, create and rename questions.
    m_storedFileName = record.fileName;
    for (QWidget* box :
         {static_cast<QWidget*>(txtScriptFilename), static_cast<QWidget*>(txtScriptTitle),
          static_cast<QWidget*>(txtScriptContents)})
        unmark(box);
    lblScriptNum->setText(QString::number(m_shown));
    clearFlags();
}

// Keeps the adding flag, so showing boxes during an addition does not end it.
void frmScriptDbase::clearFlags() {
    const bool adding = m_flags.adding;
    m_flags = {};
    m_flags.adding = adding;
}

// Ends an addition: every flag is cleared and the button reads "Add..." again.
void frmScriptDbase::dropAddition() {
    m_flags = {};
    btnAdd->setText("Add...");
}

void frmScriptDbase::showRecordCount() {
    lblNumberRecords->setText(RecordCountText(m_index.count()));
}

// QDialog::reject is called directly, bypassing this class's reject and its questions. During Load
// the dialog is not visible yet, so only m_closing and the closed index remain and Load's false
// return tells the caller.
void frmScriptDbase::closeAfterError() {
    m_flags = {};
    btnAdd->setText("Add...");
    m_index.close();
    m_closing = true;
    if (isVisible()) QDialog::reject();
}

// ---------------------------------------------------------------------------
// Questions

bool frmScriptDbase::confirmCancel() {
    // No is the default button, so Enter keeps the work; only Yes answers true.
    return MsgBox(ConfirmCancelText(m_flags), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                  ConfirmCancelTitle) == Msg::Yes;
}

bool frmScriptDbase::confirmLeaving() {
    // QuestionBeforeLeaving picks which question, if any, the current flags call for; None lets
    // the move go ahead.
    switch (QuestionBeforeLeaving(m_flags)) {
    case ScriptQuestion::CancelAddition:
        return MsgBox(CancelAdditionText(), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                      CancelAdditionTitle) == Msg::Yes;
    case ScriptQuestion::ConfirmCancel:
        return confirmCancel();
    case ScriptQuestion::None:
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Buttons

void frmScriptDbase::Next() {
    // Leaving an addition goes to the last record rather than m_beforeAdd, then notes that it is
    // the last. If showing it closed the dialog, the note is skipped.
    if (m_flags.adding) {
        if (!confirmLeaving()) return;
        dropAddition();
        if (m_index.count() == 0)
            showEmpty();
        else if (!showRecord(m_index.count(), Showing::Again, 0))
            return;
        note(LastScriptText);
        return;
    }
    if (!confirmLeaving()) return;
    const int shown = m_shown;
    // Example: record 5 of 5 shown, so there is nothing after it and only the note appears.
    if (shown >= m_index.count()) {
        note(LastScriptText);
        return;
    }
    showRecord(shown + 1, Showing::Moving, shown);
}

void frmScriptDbase::Previous() {
    // As in Next, an ended addition returns to the last record, but without a note.
    if (m_flags.adding) {
        if (!confirmLeaving()) return;
        dropAddition();
        if (m_index.count() == 0)
            showEmpty();
        else
            showRecord(m_index.count(), Showing::Again, 0);
        return;
    }
    if (!confirmLeaving()) return;
    const int shown = m_shown;
    // Covers the empty state too (m_shown 0), where there is nothing before.
    if (shown <= 1) {
        note(FirstScriptText);
        return;
    }
    showRecord(shown - 1, Showing::Moving, shown);
}

// An ended addition returns to m_beforeAdd only while that number still exists; the prompt for a
// number follows in every case.
void frmScriptDbase::GoTo() {
    if (m_flags.adding) {
        if (!confirmLeaving()) return;
        dropAddition();
        // Back to the record shown before the addition, as Cancel Add does.
        if (m_beforeAdd >= 1 && m_beforeAdd <= m_index.count()) {
            if (!showRecord(m_beforeAdd, Showing::Again, 0)) return;
        } else {
            showEmpty();
        }
    } else if (m_flags.changed() && !confirmCancel()) {
        return;
    }
    const int count = m_index.count();
    const GoToDecision d = GoToAnswer(InputBox(GoToPrompt(count), GoToTitle), count);
    switch (d.action) {
    case GoToDecision::Nothing:
        return;
    case GoToDecision::OutOfRange:
        note(ScriptNumberRangeText(count));
        return;
    case GoToDecision::Show:
        // The fallback is the number before the chosen one: going to 7 with its file missing shows
        // 6, while going to 1 (fallback 0) keeps 1 with empty contents.
        showRecord(d.number, Showing::GoingTo, d.number - 1);
        return;
    }
}

void frmScriptDbase::Add() {
    // A second press is "Cancel Add" and ends the addition without asking, returning to
    // m_beforeAdd when that record still exists.
    if (m_flags.adding) {
        dropAddition();
        if (m_beforeAdd >= 1 && m_beforeAdd <= m_index.count())
            showRecord(m_beforeAdd, Showing::Again, 0);
        else
            showEmpty();
        return;
    }
    if (m_flags.changed() && !confirmCancel()) return;
    m_beforeAdd = m_shown;
    // The new record takes the number after the last one, e.g. 13 when the index holds 12.
    const int number = m_index.count() + 1;
    m_shown = number;
    m_encoding = TextEncoding::Windows1252;
    setBoxes({OfferedScriptFileName(number), QString()}, QString());
    // With no stored name, Save's file question treats the typed name as a new file rather than a
    // rename.
    m_storedFileName.clear();
    txtScriptFilename->setFocus();
    // Selects all but the last five characters of the offered name, e.g. 7 of 12, so typing
    // replaces the front and keeps the rest.
    txtScriptFilename->setSelection(0, int(txtScriptFilename->text().size()) - 5);
    // Set after setBoxes, whose clearFlags would otherwise keep the previous adding value.
    m_flags = {};
    m_flags.adding = true;
    btnAdd->setText("Cancel Add");
}

void frmScriptDbase::Save() {
    // Nothing to save: no addition and no change, or no record to save it in.
    if (!m_flags.adding && (!m_flags.changed() || m_shown < 1 || m_shown > m_index.count())) {
        MsgBox(NothingToSaveText(), Msg::OKOnly | Msg::Information, NoteTitle);
        return;
    }
    // Read once, so the text that is validated is the same text that is saved.
    const QString contents = txtScriptContents->toPlainText();
    // Maps a failing field to its box; ScriptField::None gives nullptr.
    auto boxOf = [this](ScriptField field) -> QWidget* {
        switch (field) {
        case ScriptField::FileName:
            return txtScriptFilename;
        case ScriptField::Title:
            return txtScriptTitle;
        case ScriptField::Contents:
            return txtScriptContents;
        case ScriptField::None:
            break;
        }
        return nullptr;
    };

    const ScriptCheck check =
        ValidateScriptEntry(txtScriptFilename->text(), txtScriptTitle->text(), contents);
    if (!check.passed()) {
        // Only the field the check names is marked red and focused; typing in it or leaving it
        // clears the mark.
        QWidget* box = boxOf(check.field);
        markMissing(box);
        box->setFocus();
        if (check.kind == ScriptCheckKind::Missing)
            ShowMissingData(check.message, check.fieldName);
        else
            MsgBox(check.message, Msg::OKOnly | Msg::Exclamation, InvalidDataTitle);
        return;
    }

    QList<ScriptRecord> records;
    // All records are read again, so uniqueness is checked against the index as it is now, and a
    // new record's number comes from that list, not from m_shown.
    if (const ScriptStatus s = m_index.readAll(records); !s.ok()) {
        ShowFileError(s.path, FileAction::Read, s.reason);
        return;
    }
    const bool adding = m_flags.adding;
    const int number = adding ? int(records.size()) + 1 : m_shown;
    const ScriptCheck unique =
        CheckScriptUnique(records, number, txtScriptFilename->text(), txtScriptTitle->text());
    if (!unique.passed()) {
        note(unique.message);
        boxOf(unique.field)->setFocus();
        return;
    }
    {
        // Names and titles are stored without surrounding spaces, and the boxes are updated to
        // show the trimmed text.
        ProgramChange trimming(this);
        txtScriptFilename->setText(txtScriptFilename->text().trimmed());
        txtScriptTitle->setText(txtScriptTitle->text().trimmed());
    }
    const QString name = txtScriptFilename->text();
    const QString title = txtScriptTitle->text();

    QString oldFile;
    // oldFile is set only when the user agrees to a rename, and save receives it; it stays empty
    // otherwise. Overwrite defaults to No, while Create and Rename default to Yes.
    switch (FileQuestionOnSave(adding, name, m_storedFileName, m_index.scriptExists(name))) {
    case ScriptFileQuestion::Overwrite:
        if (MsgBox(OverwriteText(name), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                   OverwriteTitle) != Msg::Yes)
            return;
        break;
    case ScriptFileQuestion::Create:
        if (MsgBox(CreateText(name), Msg::YesNo | Msg::Question, CreateTitle) != Msg::Yes) return;
        break;
    case ScriptFileQuestion::Rename:
        if (MsgBox(RenameText(m_storedFileName, name), Msg::YesNo | Msg::Question, RenameTitle) !=
            Msg::Yes)
            return;
        oldFile = m_storedFileName;
        break;
    case ScriptFileQuestion::None:
        break;
    }

    // m_encoding is the encoding the script was read in, or Windows1252 for an addition or
    // unreadable contents.
    const ScriptStatus s = m_index.save({number, {name, title}, contents, m_encoding, oldFile});
    if (!s.ok()) {
        ShowFileError(s.path, FileAction::Write, s.reason);
        return;
    }
    // adding was copied before this point because dropAddition clears it, and the final note still
    // needs it to choose between Added and Saved.
    m_shown = number;
    m_storedFileName = name;
    lblScriptNum->setText(QString::number(number));
    dropAddition();
    showRecordCount();
    note(adding ? AddedText : SavedText);
}

void frmScriptDbase::Delete() {
    // Deleting is refused during an addition, since the record does not exist in the index yet.
    if (m_flags.adding) {
        MsgBox(NotAllowedText, Msg::OKOnly | Msg::Information, NotAllowedTitle);
        return;
    }
    if (m_flags.changed() && !confirmCancel()) return;
    if (MsgBox(DeleteQuestionText(), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
               DeleteTitle) != Msg::Yes)
        return;
    // In the empty state (m_shown 0) nothing is removed, but the steps after still run.
    if (m_shown >= 1 && m_shown <= m_index.count()) {
        const ScriptStatus s = m_index.remove(m_shown);
        if (!s.ok()) {
            ShowFileError(s.path, FileAction::Write, s.reason);
            // The dialog closes only when the failed removal also left the index closed.
            if (!m_index.isOpen()) closeAfterError();
            return;
        }
    }
    showRecordCount();
    // NumberAfterDelete picks the record to show next; 0 means none is left, and the dialog then
    // offers the Go To prompt.
    const int number = NumberAfterDelete(m_shown, m_index.count());
    if (number == 0) {
        showEmpty();
        GoTo();
        return;
    }
    showRecord(number, Showing::Again, 0);
}

void frmScriptDbase::reject() {
    // After closeAfterError, m_closing skips the questions. Otherwise a pending addition and
    // unsaved changes can each stop the close.
    if (!m_closing) {
        if (m_flags.adding &&
            MsgBox(CancelAdditionText(), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                   CancelAdditionTitle) != Msg::Yes)
            return;
        if (m_flags.changed() && !confirmCancel()) return;
    }
    m_flags = {};
    m_index.close();
    QDialog::reject();
    // Focus goes back to the editor only on this path, not after closeAfterError.
    FocusActiveEditor();
}

// ---------------------------------------------------------------------------
// Marks and hints

void frmScriptDbase::markMissing(QWidget* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, MissingColor);
    box->setPalette(p);
    // The property records the mark so unmark knows to reset the palette; boxes never marked keep
    // their palette untouched.
    box->setProperty("tfMissing", true);
}

void frmScriptDbase::unmark(QWidget* box) {
    if (!box->property("tfMissing").toBool()) return;
    // Resets to the default palette, not to one saved before marking.
    box->setPalette(QPalette());
    box->setProperty("tfMissing", false);
}

bool frmScriptDbase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A message box taking the focus does not count as leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            unmark(static_cast<QWidget*>(watched));
    }
    // The filter never consumes an event; every event still reaches the box.
    return QDialog::eventFilter(watched, event);
}

void frmScriptDbase::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking, set in buildUi, makes moves over the dialog's background clear the hint even
    // with no button held.
    ShowHint(QString());
    QDialog::mouseMoveEvent(event);
}

// The factory deletes a dialog whose Load failed and returns nullptr, so no window appears. loaded
// stays true whenever the factory is not called.
bool RunScriptDatabase(QWidget* parent) {
    bool loaded = true;
    ToolWindow<frmScriptDbase>::RunModal([&]() -> frmScriptDbase* {
        auto* dialog = new frmScriptDbase(parent);
        if (!dialog->Load()) {
            loaded = false;
            delete dialog;
            return nullptr;
        }
        return dialog;
    });
    return loaded;
}

} // namespace tf
