// The Multimedia tool's text: the EMBED tags for a sound or a video, the check of a
// source against the sound and video extension lists, the browse filters, the hints
// of the size frame and the messages. Pure text in, text out.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

// The size frame's fields, as typed.
struct MediaSize {
    QString width;
    QString height;
    QString border;
    QString align; // the selected item; empty when none
    QString hspace;
    QString vspace;
};

struct SoundTagOptions {
    QString source; // written as typed (untrimmed)
    bool autoStart = false;
    int volume = 50; // written only when not 50
    MediaSize size;
    bool upperCase = false;
};

struct VideoTagOptions {
    QString source; // written trimmed
    bool autoStart = false;
    bool loop = false;
    MediaSize size;
    bool upperCase = false;
};

// <embed src="..." autostart="true" volume="80" width=".." height=".." border=".."
// align=".." hspace=".." vspace=".."> (each attribute only when set; no closing tag).
QString BuildSoundTag(const SoundTagOptions& o);
// <embed src="..." autostart="true" loop="true" width=... >
QString BuildVideoTag(const VideoTagOptions& o);

// The tab a caption selects: "&Sound" -> "sound", "Vi&deo" -> "video", "Scri&pts" -> "scripts".
QString MediaTabKind(const QString& caption);

// True when the source's part after its last "/" is a valid file name whose extension,
// with "*" in front, equals (without regard to case) one of the entries of patterns
// (an ExtSounds or ExtVideos value, split at ";").
bool IsAcceptedMediaSource(const QString& source, const QString& patterns);

enum class MediaKind { Sound, Video };
// The kind of file the file manager opens in this tool: sounds (mid, midi, wav, au,
// rmi) and videos (mpg, mpeg, mov, avi), by extension without regard to case. False
// for any other file.
bool MediaKindOfFile(const QString& path, MediaKind* kind);
// The "Proceed anyway?" question for a doubtful source.
QString DoubtfulSourceText(MediaKind kind, const QString& patterns);
// ShowMissingData's message for an empty source.
QString MissingSourceText(MediaKind kind);
inline constexpr const char* MissingScriptText =
    "The script field specifies what script you want to insert.";

// Browse dialog filters ("Sounds|" + patterns + "|WAV (*.WAV)|*.WAV..." ).
QString SoundBrowseFilter(const QString& soundPatterns);
QString VideoBrowseFilter(const QString& videoPatterns);

// The size frame's hints: "Width of the sound control in pixels." on the Sound tab,
// with "video" on any other tab.
enum class MediaSizeField { Width, Height, Border, Align, HSpace, VSpace };
QString MediaSizeHint(MediaSizeField field, bool soundTab);

// The volume slider's tool tip: "50%".
QString VolumeTip(int value);

// The last tag of an inserted script, lower case: the last "<" up to the first ">"
// after it; empty when there is none.
QString ScriptLastTag(const QString& text);

// "Could Not Access Scripts": the script index or its folder cannot be reached.
inline constexpr const char* CouldNotAccessScriptsTitle = "Could Not Access Scripts";
QString CouldNotAccessScriptsText(const QString& folder);
// No record of the index has the chosen title.
QString ScriptTitleNotFoundText(const QString& title, const QString& folder);

inline constexpr const char* NoScriptsFound = "No Scripts Found";
// The titles of the list, in the order the list sorts them.
QStringList SortedScriptTitles(const QStringList& titles);

} // namespace tf
