// The options and their built-in defaults: the table of keys of the Options section
// (built from the key constants of settingkeys.h),
// the named readers other modules call, and the pending display options.
// Nothing here caches an option (except TagsUpperCaseFlag): every reader reads the
// store at the moment it is called.
#pragma once

#include "core/engine/settingkeys.h"

#include <QList>
#include <QString>

namespace tf {

// The eight tag colours (0x00BBGGRR) with their built-in values. The colouring
// engine's TagColors builds on this; nothing else spells these numbers.
struct TagColorValues {
    quint32 link = quint32(DefaultNumber(key::TagLinkColor));       // #8080FF
    quint32 par = quint32(DefaultNumber(key::TagParColor));         // #80FF00
    quint32 img = quint32(DefaultNumber(key::TagImgColor));         // #FF8080
    quint32 comment = quint32(DefaultNumber(key::TagCommentColor)); // #C0C0C0
    quint32 font = quint32(DefaultNumber(key::TagFontColor));       // #FFFF80
    quint32 table = quint32(DefaultNumber(key::TagTableColor));     // #FF0000
    quint32 form = quint32(DefaultNumber(key::TagFormColor));       // #00FFFF
    quint32 other = quint32(DefaultNumber(key::TagOtherColor));     // #FF8000
};
inline constexpr TagColorValues BuiltInTagColors{};

// Built-in values used whenever a key is absent, typed; each derives from its key's default.
struct DefaultsRecord {
    int beforeViewSave = int(DefaultNumber(key::BeforeViewSave));
    quint32 editorBackColor = quint32(DefaultNumber(key::EditorBackColor));
    quint32 editorFontColor = quint32(DefaultNumber(key::EditorFontColor));
    bool editorFontBold = DefaultFlag(key::EditorFontBold);
    bool editorFontItalic = DefaultFlag(key::EditorFontItalic);
    QString editorFontName = key::EditorFontName.defaultText;
    int editorFontSize = int(DefaultNumber(key::EditorFontSize));
    QString webPagePatterns = key::ExtWebPages.defaultText;
    QString soundPatterns = key::ExtSounds.defaultText;
    QString imagePatterns = key::ExtImages.defaultText;
    QString videoPatterns = key::ExtVideos.defaultText;
    QString scriptPatterns = key::ExtScripts.defaultText;
    QString stylesheetPatterns = key::ExtStylesheets.defaultText;
    bool internalBrowser = DefaultFlag(key::InternalBrowser);
    float prtLeftMargin = float(DefaultDecimal(key::PrtLeftMargin));
    float prtRightMargin = float(DefaultDecimal(key::PrtRightMargin));
    float prtTopMargin = float(DefaultDecimal(key::PrtTopMargin));
    float prtBottomMargin = float(DefaultDecimal(key::PrtBottomMargin));
    int prtPrintInColor = int(DefaultNumber(key::PrtPrintInColor));
    int prtDefaultLandscape = int(DefaultNumber(key::PrtDefaultLandscape));
    int prtResolution = int(DefaultNumber(key::PrtResolution));
    int startupWith = int(DefaultNumber(key::StartupWith));
    quint32 tagLinkColor = BuiltInTagColors.link;
    quint32 tagParColor = BuiltInTagColors.par;
    quint32 tagImgColor = BuiltInTagColors.img;
    quint32 tagCommentColor = BuiltInTagColors.comment;
    quint32 tagFontColor = BuiltInTagColors.font;
    quint32 tagTableColor = BuiltInTagColors.table;
    quint32 tagFormColor = BuiltInTagColors.form;
    quint32 tagOtherColor = BuiltInTagColors.other;
};

inline DefaultsRecord Defaults;
// (Re)fills Defaults with the built-in values. Called once at start-up.
void FillDefaults();

// One key of the Options section and the value a reader assumes when it is absent.
struct OptionKey {
    QString key;
    QString defaultValue;
    bool absentByDefault = false; // New... keys and StartupFile have no default
};
// Every key of the Options section, in table order.
QList<OptionKey> OptionsKeyTable();
// The 14 display keys that the options dialog writes as pending "New" + key.
QStringList PendingDisplayKeys();

// First start: writes every Options key (except the New keys and StartupFile) with its default.
void WriteDefaultOptions();
// Makes pending display options current: when any New key holds text, copies all 14
// to their current keys and deletes the New keys.
void ApplyPendingSettings();

// Number readers. A value that does not parse as a number fails with
// Failure(13, "Type mismatch"); one beyond the range of the type with Failure(6, "Overflow").
qint32 ReadIntSetting(const QString& section, const QString& key, qint32 def);
double ReadDoubleSetting(const QString& section, const QString& key, double def);
// Colour numbers 0x00BBGGRR.
quint32 ReadColorSetting(const QString& section, const QString& key, quint32 def);

// Named readers.
QString ExtWebPagesValue();
QString ExtScriptsValue();
QString ExtImagesValue();
QString ExtStylesheetsValue();
QString ExtVideosValue();
QString ExtSoundsValue();
quint32 EditorFontColorValue();
// The editor's look, as every new or loaded document is set up with it. Read leniently
// so that a document always opens: a colour that does not parse is 0, a size that does
// not parse (or is not above 0) the built-in size, a flag other than "True" false.
struct EditorLook {
    quint32 backColor = 0;
    quint32 textColor = 0; // EditorFontColor
    QString fontName;
    double fontSize = 0;
    bool italic = false;
    bool bold = false;
};
EditorLook EditorLookValue();
// The eight tag colours; a value that does not parse gives the built-in colour.
TagColorValues TagColorsValue();
bool ColorInsertedTagsOn();
bool ColorTypedTagsOn();
bool ColorTagsOnOpenOn();
// OfferFormatPage "0"/"1" (on): a page with very long lines offers to be formatted when it opens.
bool OfferFormatPageOn();
bool UppTagWhileTypingOn();
bool ClosingParTagOn();
// Completion lists offered while tags are typed.
bool CompleteWhileTypingOn();
// Reads TagsUpperCase and sets TagsUpperCaseFlag; answers the flag.
bool RefreshTagsUpperCase();
// HexColors 1 sets flag, 0 clears it, any other number leaves it as it was.
void HexColorsOn(bool& flag);
// "internal" or "external".
QString PreferredBrowser();
QString DefaultDirValue();
QString DefaultEmailAddrValue();
// "Use default" or the path of a template file.
QString DefaultTemplateValue();
// 0 start-up dialog, 1 new page from the default template, 2 the start-up file
// (a value that does not parse is 0).
int StartupWithValue();
QString StartupFileValue();
// Page checking: CheckAfterSave "0"/"1" (off), CheckShowWarnings "0"/"1" (on),
// CheckDefaultDoctype the name of the doctype assumed for a page without one ("HTML5").
bool CheckAfterSaveOn();
bool CheckShowWarningsOn();
QString CheckDefaultDoctypeValue();

} // namespace tf
