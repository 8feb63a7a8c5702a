// Every key of the settings store the program reads or writes, each written once with
// its section and its default, and the helpers that read and write a store key by it.
// Keys whose names are made at run time (recent files, launcher entries, toolbar
// layouts, pending display options) each have one function that makes them.
#pragma once

#include "core/engine/appglobals.h"

#include <QList>
#include <QString>

namespace tf {

inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* RecentFilesSection = "RecentFiles";
inline constexpr const char* MiscSection = "Misc";

// A key of the store. A reader of an absent key gets its default: the fixed text, or
// the text made by makeDefault (a default known only at run time), or empty text when
// the key has neither.
struct SettingKey {
    const char* section = nullptr;
    const char* name = nullptr;
    const char* defaultText = nullptr;
    QString (*makeDefault)() = nullptr;

    bool HasDefault() const { return defaultText || makeDefault; }
    QString Default() const;
};

// A key whose name is made at run time, as the functions in namespace key make them.
struct MadeKey {
    const char* section = nullptr;
    QString name;
    QString defaultText;
};

// The fixed keys, in the order the first start writes the Options section.
// X(constant, section, name, default text[, default maker])
#define TF_SETTING_KEYS(X)                                                                         \
    X(EditorFontName, OptionsSection, "EditorFontName", "Courier New")                             \
    X(EditorFontSize, OptionsSection, "EditorFontSize", "10")                                      \
    X(EditorFontItalic, OptionsSection, "EditorFontItalic", "False")                               \
    X(EditorFontBold, OptionsSection, "EditorFontBold", "False")                                   \
    X(EditorFontColor, OptionsSection, "EditorFontColor", "16777215")                              \
    X(EditorBackColor, OptionsSection, "EditorBackColor", "986895")                                \
    X(TagLinkColor, OptionsSection, "TagLinkColor", "16744576")                                    \
    X(TagParColor, OptionsSection, "TagParColor", "65408")                                         \
    X(TagImgColor, OptionsSection, "TagImgColor", "8421631")                                       \
    X(TagCommentColor, OptionsSection, "TagCommentColor", "12632256")                              \
    X(TagFontColor, OptionsSection, "TagFontColor", "8454143")                                     \
    X(TagTableColor, OptionsSection, "TagTableColor", "255")                                       \
    X(TagFormColor, OptionsSection, "TagFormColor", "16776960")                                    \
    X(TagOtherColor, OptionsSection, "TagOtherColor", "33023")                                     \
    X(TagsUpperCase, OptionsSection, "TagsUpperCase", "0")                                         \
    X(UppTagWhileTyping, OptionsSection, "UppTagWhileTyping", "0")                                 \
    X(HexColors, OptionsSection, "HexColors", "1")                                                 \
    X(ClosingParTag, OptionsSection, "ClosingParTag", "1")                                         \
    X(ColorInsertedTags, OptionsSection, "ColorInsertedTags", "1")                                 \
    X(ColorTypedTags, OptionsSection, "ColorTypedTags", "1")                                       \
    X(ColorTagsOnOpen, OptionsSection, "ColorTagsOnOpen", "1")                                     \
    X(OfferFormatPage, OptionsSection, "OfferFormatPage", "1")                                     \
    X(CompleteWhileTyping, OptionsSection, "CompleteWhileTyping", "1")                             \
    X(InternalBrowser, OptionsSection, "InternalBrowser", "True")                                  \
    X(ExternalBrowser, OptionsSection, "ExternalBrowser", "False")                                 \
    X(IntBrowserViewing, OptionsSection, "IntBrowserViewing", "FullScreen")                        \
    X(BeforeViewSave, OptionsSection, "BeforeViewSave", "0")                                       \
    X(StartupWith, OptionsSection, "StartupWith", "0")                                             \
    X(StartupFile, OptionsSection, "StartupFile", nullptr)                                         \
    X(ReopenSession, OptionsSection, "ReopenSession", "1")                                         \
    X(DefaultTemplate, OptionsSection, "Default Template", "Use default")                          \
    X(DefaultDir, OptionsSection, "DefaultDir", nullptr, &DefaultDocumentFolder)                   \
    X(DefaultEmailAddr, OptionsSection, "DefaultEmailAddr", "you@example.com")                     \
    X(ExtWebPages, OptionsSection, "ExtWebPages", "*.htm;*.html;*.shtml;*.asp;*.sml")              \
    X(ExtScripts, OptionsSection, "ExtScripts", "*.js;*.vbs;*.pl;*.cgi")                           \
    X(ExtImages, OptionsSection, "ExtImages",                                                      \
      "*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif")                                        \
    X(ExtStylesheets, OptionsSection, "ExtStylesheets", "*.css")                                   \
    X(ExtVideos, OptionsSection, "ExtVideos", "*.mpg;*.mpeg;*.mov;*.qt;*.moov;*.movie;*.avi")      \
    X(ExtSounds, OptionsSection, "ExtSounds", "*.mid;*.midi;*.rmi;*.wav;*.au;*.aif;*.aiff;*.snd")  \
    X(PrtLeftMargin, OptionsSection, "PrtLeftMargin", "0.5")                                       \
    X(PrtRightMargin, OptionsSection, "PrtRightMargin", "0.5")                                     \
    X(PrtTopMargin, OptionsSection, "PrtTopMargin", "0.5")                                         \
    X(PrtBottomMargin, OptionsSection, "PrtBottomMargin", "0.5")                                   \
    X(PrtPrintInColor, OptionsSection, "PrtPrintInColor", "1")                                     \
    X(PrtDefaultLandscape, OptionsSection, "PrtDefaultLandscape", "0")                             \
    X(PrtResolution, OptionsSection, "PrtResolution", "3")                                         \
    X(CheckAfterSave, OptionsSection, "CheckAfterSave", "0")                                       \
    X(CheckShowWarnings, OptionsSection, "CheckShowWarnings", "1")                                 \
    X(CheckDefaultDoctype, OptionsSection, "CheckDefaultDoctype", "HTML5")                         \
    X(LastTip, MiscSection, "LastTip", nullptr)                                                    \
    X(LeftPaneWidth, MiscSection, "LeftPaneWidth", nullptr)

namespace key {

#define TF_SETTING_KEY_CONSTANT(constant, ...) inline constexpr SettingKey constant{__VA_ARGS__};
TF_SETTING_KEYS(TF_SETTING_KEY_CONSTANT)
#undef TF_SETTING_KEY_CONSTANT

// The display options in the order the options dialog writes them.
inline constexpr SettingKey DisplayKeys[] = {
    EditorFontName,  EditorFontSize, EditorFontItalic, EditorFontBold, EditorFontColor,
    EditorBackColor, TagLinkColor,   TagParColor,      TagImgColor,    TagCommentColor,
    TagFontColor,    TagTableColor,  TagFormColor,     TagOtherColor};

// "New" + the name of a display key: the value waiting for the next start.
MadeKey Pending(const SettingKey& display);
// The path of recent file n (1 = the newest).
MadeKey RecentFile(int n);
// Launcher entry n (from 1): its caption (default "App &n") and its program.
MadeKey LauncherName(int n);
MadeKey LauncherProgram(int n);
// The buttons of a toolbar, by the toolbar's name.
MadeKey ToolbarButtons(const QString& toolbar);

} // namespace key

// Every fixed key, in the order of TF_SETTING_KEYS.
QList<SettingKey> AllSettingKeys();

// Store access by key. Read answers the key's default when the key is absent, or the
// given default where a reader needs another one.
QString ReadKey(const SettingKey& k);
QString ReadKey(const SettingKey& k, const QString& def);
void WriteKey(const SettingKey& k, const QString& value);
bool KeyExists(const SettingKey& k);
void DeleteKey(const SettingKey& k);
QString ReadKey(const MadeKey& k);
void WriteKey(const MadeKey& k, const QString& value);
bool KeyExists(const MadeKey& k);
void DeleteKey(const MadeKey& k);

// The default of a key as a number, a decimal or a flag ("1" or "True"), at compile
// time, so that typed built-in values derive from the one default text.
constexpr qint64 DefaultNumber(const SettingKey& k) {
    const char* p = k.defaultText;
    const bool negative = *p == '-';
    if (negative) ++p;
    qint64 v = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        v = v * 10 + (*p - '0');
    return negative ? -v : v;
}
constexpr double DefaultDecimal(const SettingKey& k) {
    // The digits as one whole number, divided once by the power of ten of the fraction.
    qint64 digits = 0;
    double divisor = 1;
    bool fraction = false;
    for (const char* p = k.defaultText; *p; ++p) {
        if (*p == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (*p < '0' || *p > '9') break;
        digits = digits * 10 + (*p - '0');
        if (fraction) divisor *= 10;
    }
    return double(digits) / divisor;
}
constexpr bool DefaultFlag(const SettingKey& k) {
    const char* p = k.defaultText;
    return (p[0] == '1' && p[1] == 0) ||
           (p[0] == 'T' && p[1] == 'r' && p[2] == 'u' && p[3] == 'e' && p[4] == 0);
}

} // namespace tf
