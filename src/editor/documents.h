// The table of open documents and every way a document is created, loaded and saved.
// Each entry is a document window (frmTemplate) with its DocumentSlot record; the
// window owns its document's state (path, format, modified flag, saving), the table
// owns the slots, the active document and the commands that open documents.
#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <functional>

namespace tf {

class frmTemplate;
class TxtFile;
struct DecodedText;

struct DocumentSlot {
    bool free = false;
    // The document's modified flag: a view of its window's state (the editor's save
    // point). Reads false and ignores assignment while the slot holds no window.
    class ModifiedFlag {
      public:
        explicit ModifiedFlag(int slot = 0) : m_slot(slot) {}
        operator bool() const;
        ModifiedFlag& operator=(bool modified);

      private:
        int m_slot;
    } modified;
};

inline constexpr int MaxOpenDocuments = 50;
inline int ActiveDocument = 0;    // slot number of the active document
inline int OpenDocumentCount = 0; // open document windows

// What happens to the table's documents. The frame's enabling rules follow these
// signals (and each window's own, see frmTemplate).
class DocumentTable : public QObject {
    Q_OBJECT
  Q_SIGNALS:
    void Opened(frmTemplate* window); // a document window was created
    // A file was opened into a new document window (OpenDocument). The frame lays out its
    // left pane, maximises the window and puts the file on the recent list.
    void FileOpened(frmTemplate* window, const QString& path);
    void Activated(frmTemplate* window);   // it became the active document
    void Deactivated(frmTemplate* window); // another window became active
    void Closed(int remaining);            // a window closed; remaining documents
    void Saved(frmTemplate* window);       // its document was written to its file
    void LimitReached();                   // a new document was refused (50 open)
};
DocumentTable* Documents();

// Slots are numbered from 1. Both answer null for a slot that does not exist.
DocumentSlot* SlotRecord(int slot);
frmTemplate* DocumentWindow(int slot);
int SlotCount();
int FindFreeSlot();
bool AnyDocumentOpen();
void ResetDocumentTable(); // tests and exit

frmTemplate* ActiveDocumentWindow();
TxtFile* ActiveEditor(); // null when no document is open
void ActivateDocument(frmTemplate* w);
void DocumentWindowClosed(frmTemplate* w);

frmTemplate* NewDocument();
bool OpenWithDialog();
// Opens a file into a new document window: the one way the Files tab, the command
// line, a second start, dropped files, recent files and the Open dialog open a file.
// Refuses (with its message) a file already open, the 51st document and a file that
// cannot be read; answers the new window or null.
frmTemplate* OpenDocument(const QString& path);
// The open document saved as path (null when none).
frmTemplate* OpenDocumentWithPath(const QString& path);
void NewFromTemplate(bool createNewWindow);
// Saves the active document, asking for a name when it has none or askForName is set
// (Save As).
void SaveDocument(bool askForName = false);
QString SaveAsDialog();
// Writes the active document to path (rich: as rich text) and gives it that name.
bool WriteDocument(const QString& path, bool rich);

// "Please limit yourself to 50 open documents.": every command that opens a document
// refuses with it when MaxOpenDocuments are open.
void ShowDocumentLimitMessage();

// The "Cannot Open File" message naming the file, its folder and the reason.
void ShowOpenFailure(const QString& path, const QString& reason);

// Editor set-up shared by new, loaded and first documents (font, colours).
void SetUpEditor(TxtFile* editor, bool setTextColor = true);

// The first document window at start: slot 1, caption "Untitled", unmodified.
frmTemplate* OpenFirstDocument();

// Filter text of the open dialog (forSave: the save dialog's spelling).
QString OpenSaveFilter(bool forSave);

// True when two paths name the same file (resolved, with the platform's case rule).
bool SamePath(const QString& a, const QString& b);
// True when the path lies in the program's temporary folder (kept off the recent list).
bool InTempFolder(const QString& path);

// Runs an event handler or command; an unforeseen failure goes to the failure report
// with the given source ("frmTemplate.txtFile_Change").
void RunGuarded(const char* source, const std::function<void()>& handler);

// Lays out the frame's left pane when there is a frame (ResizeManagers).
void LayOutLeftPane();

} // namespace tf
