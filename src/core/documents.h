// The table of open documents and every way a document is created, loaded and saved.
#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace tf {

class frmTemplate;
class TxtFile;
struct DecodedText;

struct DocumentSlot {
    bool free = false;
    bool modified = false;
};

inline constexpr int MaxOpenDocuments = 50;
inline int ActiveDocument = 0;    // slot number of the active document
inline int OpenDocumentCount = 0; // open document windows
inline bool SaveAsRequested = false;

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
frmTemplate* LoadIntoEditor(const QString& path);
void NewFromTemplate(bool createNewWindow);
void SaveDocument();
QString SaveAsDialog();
bool WriteDocument(const QString& path, bool rich);
void AddRecentFile(const QString& path);
void RefreshRecentMenu();

// Reads a text file whole (documents, templates, inserted files). A failure answers
// false with a reason a user can act on ("Permission denied.").
bool ReadDocumentFile(const QString& path, DecodedText& out, QString& reason);
// The "Cannot Open File" message naming the file, its folder and the reason.
void ShowOpenFailure(const QString& path, const QString& reason);

// Editor set-up shared by new, loaded and first documents (font, colours).
void SetUpEditor(TxtFile* editor, bool setTextColor = true);
// As above; defaultColor is the text colour used when EditorFontColor is absent.
void SetUpEditor(TxtFile* editor, bool setTextColor, quint32 defaultColor);

// The first document window at start: slot 1, caption "Untitled", unmodified.
frmTemplate* OpenFirstDocument();

// Filter text of the open dialog (forSave: the save dialog's spelling).
QString OpenSaveFilter(bool forSave);

// Path helpers: the file name and folder of a path (either separator).
QString DocFileNameOf(const QString& path);
QString DocFolderOf(const QString& path);
// True when two paths name the same file (resolved, with the platform's case rule).
bool SamePath(const QString& a, const QString& b);

// Runs an event handler or command; an unforeseen failure goes to the failure report
// with the given source ("frmTemplate.txtFile_Change").
void RunGuarded(const char* source, const std::function<void()>& handler);

// Lays out the frame's left pane when the frame offers it (ResizeManagers).
void LayOutLeftPane();

} // namespace tf
