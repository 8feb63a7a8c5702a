// The table of open documents and every way a document is created, loaded and saved.
#pragma once

#include <QString>
#include <QVector>

namespace tf {

class frmTemplate;
class TxtFile;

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

// Editor set-up shared by new, loaded and first documents (font, colours).
void SetUpEditor(TxtFile* editor, bool setTextColor = true);

} // namespace tf
