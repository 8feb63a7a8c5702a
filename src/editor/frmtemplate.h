// frmTemplate: the document window. Holds the editor (txtFile) filling the window and
// the hidden label with the document's full path. It keeps the main window's
// clipboard, Save, Print and Find commands in step with the editor, shows the caret
// line, asks to save changes on closing and opens files dropped from the file list.
#pragma once

#include <QWidget>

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

    QString Caption() const;
    void SetCaption(const QString& caption);
    QString FullPath() const;
    void SetFullPath(const QString& path);

    // 1-based line of the caret.
    int GetEditorLine() const;
    // Stores the caret line and shows "Line: " + line in status panel 4.
    void TheLine();
    int CurrentLine() const { return m_line; }

    // The frame's child window holding this document (null outside the frame).
    QMdiSubWindow* SubWindow() const;
    // Closes the window through its close request (save prompt). False when it stays.
    bool CloseWindow();

    // Activation as the frame reports it.
    void Activate();
    void Deactivate();

    // Editor got the focus (line, start-up hand-over, commands, hint).
    void GotFocus();

    // The refused extensions of a file dropped from the file list (lower case).
    static bool IsRefusedDropExtension(const QString& fileName);

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class ContentRuleItems { Load, Change, Focus };
    void Load();
    bool EditorEvent(QObject* watched, QEvent* event);
    void CloseRequest(QCloseEvent* e);
    void CutCopyRule();
    void ContentRule(ContentRuleItems items);
    void EditorChanged();
    void Unload();
    bool DragAccepted(const QMimeData* mime) const;
    void DropFile(const QString& path);

    QString m_tag;
    bool m_unloading = false;
    bool m_unloaded = false;
    int m_line = 1;
};

} // namespace tf
