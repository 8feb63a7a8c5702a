// What View shows of the active document, decided from its state and the user's
// answers. A browser reads files, so the document must exist as a file first: the
// saved file itself, the file after saving it again, or a temporary copy.
//
//     PreviewState s{saved, modified, BeforeViewSave};
//     PreviewQuestion q = PreviewQuestionFor(s);         // ask it when not None
//     PreviewStep step = ChoosePreview(s, answer);       // then act on the step
//
// An unsaved document is always asked about, whatever BeforeViewSave says.
#pragma once

#include <QString>

namespace tf {

struct PreviewState {
    bool saved = false;     // the document has a file (its full path is set)
    bool modified = false;  // the text differs from that file
    int beforeViewSave = 0; // 0 ask, 1 always save, 2 temporary copy, 3 do not save
};

enum class PreviewQuestion {
    None,
    ChangesNotReflected, // a saved document was changed (BeforeViewSave 0)
    DocumentNotSaved,    // the document has never been saved
};

enum class PreviewAnswer { None, Yes, No, Cancel };

enum class PreviewStep {
    ShowFile,     // show the document's file as it is on disk
    SaveAndShow,  // save the document (asking for a name when it has none), then show
                  // its file; when it is still unsaved afterwards, stop
    ShowTempCopy, // write a temporary copy of the text and show that
    Cancel,       // show nothing; the editor gets the focus back
};

PreviewQuestion PreviewQuestionFor(const PreviewState& state);
// The step for a state and the answer to its question (None when none was asked).
PreviewStep ChoosePreview(const PreviewState& state, PreviewAnswer answer);

// The questions' texts and titles (caption: the document window's caption).
QString ChangesNotReflectedText(const QString& caption);
inline constexpr const char* ChangesNotReflectedTitle = "Changes will not be reflected";
QString DocumentNotSavedText(const QString& caption);
inline constexpr const char* DocumentNotSavedTitle = "Document Not Saved";

} // namespace tf
