// Frames tool: the frameset text of the four layouts, the slider ranges and size
// labels, the checks run before inserting, and the name suggestion. Pure text in,
// text out; the dialog gathers the settings and applies the result.
#pragma once

#include <QList>
#include <QString>
#include <array>

namespace tf {

// Layouts, held as their letters:
//   'a' two columns (frame 1 left, frame 2 right)
//   'b' two rows (frame 1 top, frame 2 bottom)
//   'c' two rows, the second split into columns (frame 1; frames 2 and 3)
//   'd' two columns, the second split into rows (frame 2; frames 1 and 3)
bool FramesIsLayout(char layout);
// Layouts C and D hold frame 3 and a nested frameset.
bool FramesHasFrame3(char layout);
bool FramesUsesHorizontal(char layout); // the column split (SliderH)
bool FramesUsesVertical(char layout);   // the row split (SliderV)

struct FrameSettings {
    QString source;
    QString name;
    QString marginWidth;
    QString marginHeight;
    QString frameSpacing;
    QString frameBorder; // "" when nothing is selected
    QString scrolling;   // "" when nothing is selected
    bool noResize = true;
};

struct FramesOptions {
    char layout = 'a';
    std::array<FrameSettings, 3> frames; // frames 1, 2, 3
    int horizontal = 20;                 // SliderH
    int vertical = 20;                   // SliderV
    bool percent = true;
    QString noFramesText; // as typed in its box (LF or CR LF line ends)
    bool upperCase = false;
};

// The three lines the no-frames box starts with, each ended by CR LF.
QString DefaultNoFramesText();
// True when the text is empty after trimming.
bool FramesNoFramesBlank(const QString& text);
// The no-frames text as the frameset carries it: line ends made CR LF, then every
// non-empty line indented by six spaces and every line ended by CR LF. Blank text
// is answered unchanged.
QString FramesNoFramesIndented(const QString& text);

// The complete frameset, CR LF line ends, no line end after the last "</frameset>".
QString BuildFrames(const FramesOptions& o);
inline constexpr const char* FramesLastTag = "</frameset>";

// Sliders.
struct FramesSliderRange {
    int maximum;
    int largeStep;
    int smallStep;
    int tickInterval;
};
FramesSliderRange FramesRange(bool percent);
inline constexpr int FramesLayoutStartValue = 20;
// The value a slider keeps when the % box is switched on (pixels / 6, rounded) or
// off (percent * 6).
int FramesPixelsToPercent(int pixels);
int FramesPercentToPixels(int percent);
// The current-size text under a slider, such as "Frame 1: 20%   Frame 2: 80%" or
// "Frame 1: 120 pixels   Frame 2: *"; empty when the layout does not use it.
QString FramesSizeLabel(char layout, bool horizontal, int value, bool percent);

// Checks run by Okay, in their order. Every failing check of the settings is listed;
// the dialog stops at the first missing value, and at a doubtful file name unless the
// user answers Yes to its question.
struct FramesIssue {
    enum Kind { MissingSource, MissingName, DoubtfulSource };
    Kind kind;
    int frame;       // 1, 2 or 3
    QString message; // the explanation (missing) or the question (doubtful)
    QString field;   // "source" or "name"; empty for a question
};
QList<FramesIssue> FramesIssues(const FramesOptions& o);
inline constexpr const char* FramesQuestionTitle = "Confirm";

// The name a Name box suggests when it gets the focus: the source without its last
// extension, when the name is empty and the source is not; otherwise empty.
QString FramesSuggestedName(const QString& name, const QString& source);

// The body-tag warning after an insertion: shown when the document holds "<body" or
// "<BODY" (exactly these spellings).
bool FramesNeedsBodyWarning(const QString& documentText);
inline constexpr const char* FramesBodyWarningTitle = "HTML Syntax Warning";
QString FramesBodyWarningText();

} // namespace tf
