/*
 * Decides what previewing a document does from three things: whether it is saved, whether it is
 * modified, and the before-view-save option. It also builds the question texts. PreviewQuestionFor
 * says which question to ask, and ChoosePreview maps the state and the user's answer to a step.
 */
#include "preview/engine/previewchoice.h"

namespace tf {
namespace {
const QString CrLf = QStringLiteral("\r\n");
}

PreviewQuestion PreviewQuestionFor(const PreviewState& state) {
    if (!state.saved) return PreviewQuestion::DocumentNotSaved;
    // A modified document raises a question only in mode 0; the other modes act without asking.
    if (state.modified && state.beforeViewSave == 0) return PreviewQuestion::ChangesNotReflected;
    return PreviewQuestion::None;
}

PreviewStep ChoosePreview(const PreviewState& state, PreviewAnswer answer) {
    // Unsaved: Yes saves and shows, No shows a temporary copy, and any other answer cancels.
    if (!state.saved) {
        switch (answer) {
        case PreviewAnswer::Yes:
            return PreviewStep::SaveAndShow;
        case PreviewAnswer::No:
            return PreviewStep::ShowTempCopy;
        default:
            return PreviewStep::Cancel;
        }
    }
    // Saved and unchanged: the file is shown, and the answer is ignored.
    if (!state.modified) return PreviewStep::ShowFile;
    // Mode 1 saves without asking, and mode 2 shows a temporary copy.
    switch (state.beforeViewSave) {
    case 0:
        switch (answer) {
        case PreviewAnswer::Yes:
            return PreviewStep::SaveAndShow;
        case PreviewAnswer::No:
            return PreviewStep::ShowFile;
        default:
            return PreviewStep::Cancel;
        }
    case 1:
        return PreviewStep::SaveAndShow;
    case 2:
        return PreviewStep::ShowTempCopy;
    default:
        // 3, and any value the options dialog never writes: the file as last saved.
        return PreviewStep::ShowFile;
    }
}

// Lines are broken with CR LF, and the caption goes in as it is.
QString ChangesNotReflectedText(const QString& caption) {
    return "The document '" + caption + "' has been changed. In order to view these" + CrLf +
           "changes in the browser, it needs to be saved again. " + CrLf + CrLf +
           "Would you like to save these changes?";
}

QString DocumentNotSavedText(const QString& caption) {
    return "The document '" + caption + "' has not been saved. " + CrLf +
           "Would you like to save it now? (Recommended)" + CrLf + CrLf +
           "Choose Yes to save this document or No to view it" + CrLf + "using a temporary copy.";
}

} // namespace tf
