/*
 * Builds the EMBED tags of the sound and video tabs and the texts the Multimedia tool shows. Both
 * tags go through TagText, which appends pieces in call order and, in upper-case mode, capitalises
 * each piece up to its first "=", so names change case but typed values never do; addSize then
 * adds the size frame's attributes in one fixed order. The remaining functions are independent
 * helpers: extension checks, browse filters, hints, messages, the last-tag finder for inserted
 * scripts and the sorting of script titles.
 */
#include "sitetools/engine/multimedia.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"

#include <algorithm>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Q = QStringLiteral("\"");

// A tag piece with its name in capitals: everything before the first "=".
QString upperName(const QString& piece) {
    // Only the first "=" splits: "<embed src=\"a=b.wav\"" becomes "<EMBED SRC=\"a=b.wav\""; a
    // piece with no "=" is left as it is.
    const int eq = piece.indexOf('=');
    return eq < 0 ? piece : piece.left(eq).toUpper() + piece.mid(eq);
}

class TagText {
  public:
    explicit TagText(bool upper) : m_upper(upper) {}
    void add(const QString& piece) { m_text += m_upper ? upperName(piece) : piece; }
    void attr(const QString& name, const QString& value) { add(" " + name + "=" + Q + value + Q); }
    // The closing ">" is added only here, so any number of add and attr calls may come before it.
    QString close() const { return m_text + ">"; }

  private:
    bool m_upper;
    QString m_text;
};

void addSize(TagText& tag, const MediaSize& s, bool spacesTrimmed) {
    // Width, height and border are written trimmed, and only when something is left after
    // trimming.
    if (!s.width.trimmed().isEmpty()) tag.attr("width", s.width.trimmed());
    if (!s.height.trimmed().isEmpty()) tag.attr("height", s.height.trimmed());
    if (!s.border.trimmed().isEmpty()) tag.attr("border", s.border.trimmed());
    if (!s.align.isEmpty()) tag.attr("align", s.align);
    const auto given = [&](const QString& v) {
        // The sound tag passes true, so a box of spaces writes nothing; the video tag passes
        // false, so the same box writes hspace="" or vspace="".
        return spacesTrimmed ? !v.trimmed().isEmpty() : !v.isEmpty();
    };
    if (given(s.hspace)) tag.attr("hspace", s.hspace.trimmed());
    if (given(s.vspace)) tag.attr("vspace", s.vspace.trimmed());
}

QString kindName(MediaKind kind) {
    return kind == MediaKind::Sound ? QStringLiteral("sound") : QStringLiteral("video");
}

} // namespace

QString BuildSoundTag(const SoundTagOptions& o) {
    TagText tag(o.upperCase);
    // The sound source goes in as typed, spaces included; the video tag below trims its source.
    tag.add("<embed src=" + Q + o.source + Q);
    if (o.autoStart) tag.attr("autostart", "true");
    // 50 is the default and is left out; 80 writes volume="80".
    if (o.volume != 50) tag.attr("volume", QString::number(o.volume));
    addSize(tag, o.size, true);
    return tag.close();
}

QString BuildVideoTag(const VideoTagOptions& o) {
    TagText tag(o.upperCase);
    tag.add("<embed src=" + Q + o.source.trimmed() + Q);
    if (o.autoStart) tag.attr("autostart", "true");
    if (o.loop) tag.attr("loop", "true");
    addSize(tag, o.size, false);
    return tag.close();
}

QString MediaTabKind(const QString& caption) {
    return RemoveChar(caption, '&').toLower();
}

bool IsAcceptedMediaSource(const QString& source, const QString& patterns) {
    QString extension;
    if (!IsValidFileName(UrlFileNameOf(source), &extension)) return false;
    const QStringList entries = patterns.split(';');
    // "x/clip.MOV" against "*.mov;*.avi" is accepted; entries are compared as split, without
    // trimming.
    return std::any_of(entries.begin(), entries.end(), [&](const QString& e) {
        return e.compare("*" + extension, Qt::CaseInsensitive) == 0;
    });
}

bool MediaKindOfFile(const QString& path, MediaKind* kind) {
    static const QStringList sounds = {"mid", "midi", "wav", "au", "rmi"};
    static const QStringList videos = {"mpg", "mpeg", "mov", "avi"};
    const QString name = FileNameOf(path);
    // The extension follows the last dot: "a.b.WAV" gives "wav", a name with no dot answers false,
    // and "song." gives an empty extension that neither list holds.
    const int dot = int(name.lastIndexOf('.'));
    if (dot < 0) return false;
    const QString ext = name.mid(dot + 1).toLower();
    const bool sound = sounds.contains(ext);
    if (!sound && !videos.contains(ext)) return false;
    // kind may be null when only the yes/no answer is wanted.
    if (kind) *kind = sound ? MediaKind::Sound : MediaKind::Video;
    return true;
}

QString DoubtfulSourceText(MediaKind kind, const QString& patterns) {
    const QString k = kindName(kind);
    QString list = patterns;
    // replace returns the string itself, so remove works on the same list: "*.wav;*.mid" becomes
    // ".wav .mid".
    list.replace(';', ' ').remove('*');
    return "The " + k + " filename you specified does not appear to be valid." + CrLf + "A valid " +
           k + " filename uses one of the following extensions:" + CrLf + CrLf + list + CrLf +
           CrLf + "These extensions can be changed on the Files tab of the Options screen." + CrLf +
           CrLf + "Proceed anyway?";
}

QString MissingSourceText(MediaKind kind) {
    return "The source attribute specifies the filename of the " + kindName(kind) + ".";
}

QString SoundBrowseFilter(const QString& soundPatterns) {
    // Entries alternate between a shown description and its patterns, joined by "|"; the first
    // pair takes the settings' pattern list as given.
    return "Sounds|" + soundPatterns + "|WAV (*.WAV)|*.WAV" + "|MIDI (*.MID,*.MIDI)|*.MID;*.MIDI" +
           "|RMI (*.RMI)|*.RMI" + "|AU (*.AU)|*.AU" + "|AIFF (*.AIF,*.AIFF)|*.AIF;*.AIFF" +
           "|SND (*.SND)|*.SND";
}

QString VideoBrowseFilter(const QString& videoPatterns) {
    return "Videos|" + videoPatterns + "|MPEG (*.MPG,*.MPEG)|*.MPG;*.MPEG" +
           "|Quicktime (*.QT,*.MOV,*.MOVIE,*.MOOV)|*.QT;*.MOV;*.MOVIE;*.MOOV" +
           "|Windows AVI (*.AVI)|*.AVI";
}

QString MediaSizeHint(MediaSizeField field, bool soundTab) {
    const QString k = soundTab ? QStringLiteral("sound") : QStringLiteral("video");
    switch (field) {
    case MediaSizeField::Width:
        return "Width of the " + k + " control in pixels.";
    case MediaSizeField::Height:
        return "Height of the " + k + " control in pixels.";
    case MediaSizeField::Border:
        return "Border of the " + k + " control in pixels.";
    case MediaSizeField::Align:
        return "Alignment of the " + k + " control on web page.";
    case MediaSizeField::HSpace:
        return "Horizontal space around the " + k + " control.";
    case MediaSizeField::VSpace:
        return "Vertical space around the " + k + " control.";
    }
    // Reached only for a value outside the enum; answers empty text.
    return {};
}

QString VolumeTip(int value) {
    return QString::number(value) + "%";
}

QString ScriptLastTag(const QString& text) {
    // Works from the last "<" only: "<p>hi</p>\r\n" gives "</p>", while "<b>x<" gives empty text
    // because that last "<" has no ">" after it.
    const int open = int(text.lastIndexOf('<'));
    if (open < 0) return {};
    const int close = int(text.indexOf('>', open));
    if (close < 0) return {};
    return text.mid(open, close - open + 1).toLower();
}

QString CouldNotAccessScriptsText(const QString& folder) {
    return AppTitle + QString(" could not find or access the file ") + Q + "SCRIPT_INDEX.TAGF" + Q +
           CrLf + " in directory " + Q + folder + Q + "." + CrLf + CrLf +
           "This file is needed in order to use scripts.  Verify that the file and directory" +
           CrLf + "exists, and that the device on which it is stored if working correctly.";
}

QString ScriptTitleNotFoundText(const QString& title, const QString& folder) {
    return AppTitle + QString(" could not find the script ") + Q + title + Q + CrLf +
           "in the script index in directory " + Q + folder + Q + "." + CrLf + CrLf +
           "Click the Customize scripts button to check the script database.";
}

QStringList SortedScriptTitles(const QStringList& titles) {
    QStringList sorted = titles;
    // stable_sort keeps titles that differ only in case in their given order: "beta", "Alpha",
    // "alpha" sorts to "Alpha", "alpha", "beta".
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return sorted;
}

} // namespace tf
