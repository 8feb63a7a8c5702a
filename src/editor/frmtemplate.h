// frmTemplate: the document window. Holds the editor (txtFile) filling the window and
// the hidden label with the document's full path, and owns its document's state: path
// and caption, file format (encoding and line ends), the modified flag (the editor's
// save point), saving, saving under a new name and the save question on closing. It
// shows the caret line, opens files dropped from the file list, and signals what
// changed; the frame's enabling rules follow those signals.
#pragma once

#include "core/engine/docfile.h"

#include <QWidget>
#include <functional>

class QLabel;
class QMdiSubWindow;
class QMimeData;

namespace tf {

class TxtFile;

class frmTemplate : public QWidget {
    Q_OBJECT
  public:
    explicit frmTemplate(int slot, QWidget* parent = nullptr);
    ~frmTemplate() override;

    TxtFile* txtFile = nullptr;
    QLabel* lblCaption = nullptr; // full path, empty for an unsaved document

    // Slot number as text.
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }
    int Slot() const { return m_tag.toInt(); }

    // ---- the document's state
    QString Caption() const;
    void SetCaption(const QString& caption);
    QString FullPath() const;
    void SetFullPath(const QString& path);
    // A caption that begins with "Untitled": the document was never saved.
    bool IsUntitled() const;
    // Encoding and line ends the document is saved in.
    FileFormat Format() const;
    void SetFormat(const FileFormat& format);
    // True when the text differs from what was last loaded or saved (or the document
    // was marked modified). SetModified(false) makes the current text the save point.
    bool IsModified() const;
    void SetModified(bool modified);
    // Makes a file the document, read straight into the editor: text, format, path and
    // caption (the file name); unmodified. False (with a reason) when the file could
    // not be read to its end.
    bool SetContent(const QString& path, DocumentReader& reader, QString& reason);

    // ---- saving and closing
    // Saves under the document's own name; asks for one (Save As) when it is untitled
    // or askForName is set. False when the dialog was cancelled or the save failed.
    bool Save(bool askForName = false);
    // Writes the document to path (rich: as rich text, after a note) and takes that
    // name. A failure is reported in a message; the document keeps its changes.
    bool SaveFile(const QString& path, bool rich);
    // The question on closing a modified document ("Save changes to ...?"), asked with
    // the window in front. True when the window may close.
    bool MaybeSave();
    // Closes the window through its close request (save question). False when it stays.
    bool CloseWindow();
    // Shows the window in front of the other documents and makes it the active one.
    void BringToFront();

    // What the frame's rules ask of the document: whether text is selected, whether
    // the document holds any text; and the editor taking the keyboard.
    bool HasSelection() const;
    bool HasText() const;
    QString Text() const;
    void FocusEditor();

    // 1-based line of the caret.
    int GetEditorLine() const;
    // Stores the caret line and signals it (the frame shows "Line: " + line).
    void TheLine();
    int CurrentLine() const { return m_line; }

    // The frame's child window holding this document (null outside the frame).
    QMdiSubWindow* SubWindow() const;

    // Activation as the frame reports it.
    void Activate();
    void Deactivate();

    // Editor got the focus (line, start-up hand-over, commands, hint).
    void GotFocus();

    // Runs when a document's editor gets the focus, before the window's own rules (the
    // start-up sequence hands the first document over here). Null: nothing.
    static void SetFocusHandOver(std::function<void(frmTemplate*)> handOver);

  Q_SIGNALS:
    // The text changed (not during a colouring or case pass).
    void ContentChanged();
    // The selection or caret may have moved.
    void SelectionChanged();
    // The caret's line as TheLine stored it.
    void LineChanged(int line);
    void ModifiedChanged(bool modified);
    // The editor got the focus (after the start-up hand-over).
    void FocusGained();
    // The window unloaded; its slot is free.
    void Closed();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Load();
    bool EditorEvent(QObject* watched, QEvent* event);
    void CloseRequest(QCloseEvent* e);
    void EditorChanged();
    void Unload();
    bool DragAccepted(const QMimeData* mime) const;
    void DropFile(const QString& path);
    void ModifiedMayHaveChanged();

    QString m_tag;
    bool m_markedModified = false; // modified whatever the save point says
    bool m_shownModified = false;  // the state last signalled
    bool m_unloading = false;
    bool m_unloaded = false;
    int m_line = 1;
};

} // namespace tf
