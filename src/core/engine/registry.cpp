#include "core/engine/registry.h"

#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/settingsstore.h"

#include <QLocale>

namespace tf {
namespace {

const char* const kDisplayKeys[] = {
    "EditorFontName",  "EditorFontSize", "EditorFontItalic", "EditorFontBold", "EditorFontColor",
    "EditorBackColor", "TagLinkColor",   "TagParColor",      "TagImgColor",    "TagCommentColor",
    "TagFontColor",    "TagTableColor",  "TagFormColor",     "TagOtherColor"};

QString flagText(bool b) {
    return b ? "True" : "False";
}
QString num(qint64 n) {
    return QString::number(n);
}
QString margin(float m) {
    return QString::number(double(m));
}

[[noreturn]] void fail(int number) {
    throw Failure(number, FailureDescription(number), AppTitle);
}

// Parses a stored number: surrounding blanks allowed, decimal point ".", optional sign.
double parseNumber(const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) fail(Err::TypeMismatch);
    return v;
}

} // namespace

void FillDefaults() {
    Defaults = DefaultsRecord{};
}

QStringList PendingDisplayKeys() {
    QStringList keys;
    for (const char* k : kDisplayKeys)
        keys << k;
    return keys;
}

QList<OptionKey> OptionsKeyTable() {
    const DefaultsRecord& d = Defaults;
    QList<OptionKey> t = {
        {"EditorFontName", d.editorFontName},
        {"EditorFontSize", num(d.editorFontSize)},
        {"EditorFontItalic", flagText(d.editorFontItalic)},
        {"EditorFontBold", flagText(d.editorFontBold)},
        {"EditorFontColor", num(d.editorFontColor)},
        {"EditorBackColor", num(d.editorBackColor)},
        {"TagLinkColor", num(d.tagLinkColor)},
        {"TagParColor", num(d.tagParColor)},
        {"TagImgColor", num(d.tagImgColor)},
        {"TagCommentColor", num(d.tagCommentColor)},
        {"TagFontColor", num(d.tagFontColor)},
        {"TagTableColor", num(d.tagTableColor)},
        {"TagFormColor", num(d.tagFormColor)},
        {"TagOtherColor", num(d.tagOtherColor)},
    };
    for (const char* k : kDisplayKeys)
        t.append({QString("New") + k, QString(), true});
    t += QList<OptionKey>{
        {"TagsUpperCase", "0"},
        {"UppTagWhileTyping", "0"},
        {"HexColors", "1"},
        {"ClosingParTag", "1"},
        {"ColorInsertedTags", "1"},
        {"ColorTypedTags", "1"},
        {"ColorTagsOnOpen", "1"},
        {"OfferFormatPage", "1"},
        {"CompleteWhileTyping", "1"},
        {"InternalBrowser", flagText(d.internalBrowser)},
        {"ExternalBrowser", flagText(!d.internalBrowser)},
        {"IntBrowserViewing", "FullScreen"},
        {"BeforeViewSave", num(d.beforeViewSave)},
        {"StartupWith", num(d.startupWith)},
        {"StartupFile", QString(), true},
        {"ReopenSession", "1"},
        {"Default Template", "Use default"},
        {"DefaultDir", DefaultDocumentFolder()},
        {"DefaultEmailAddr", DefaultEmailPlaceholder},
        {"ExtWebPages", d.webPagePatterns},
        {"ExtScripts", d.scriptPatterns},
        {"ExtImages", d.imagePatterns},
        {"ExtStylesheets", d.stylesheetPatterns},
        {"ExtVideos", d.videoPatterns},
        {"ExtSounds", d.soundPatterns},
        {"PrtLeftMargin", margin(d.prtLeftMargin)},
        {"PrtRightMargin", margin(d.prtRightMargin)},
        {"PrtTopMargin", margin(d.prtTopMargin)},
        {"PrtBottomMargin", margin(d.prtBottomMargin)},
        {"PrtPrintInColor", num(d.prtPrintInColor)},
        {"PrtDefaultLandscape", num(d.prtDefaultLandscape)},
        {"PrtResolution", num(d.prtResolution)},
        {"CheckAfterSave", "0"},
        {"CheckShowWarnings", "1"},
        {"CheckDefaultDoctype", "HTML5"},
    };
    return t;
}

void WriteDefaultOptions() {
    for (const OptionKey& k : OptionsKeyTable())
        if (!k.absentByDefault) WriteSetting(OptionsSection, k.key, k.defaultValue);
}

void ApplyPendingSettings() {
    QStringList values;
    bool any = false;
    for (const char* k : kDisplayKeys) {
        values << ReadSetting(OptionsSection, QString("New") + k, QString());
        any = any || !values.last().isEmpty();
    }
    if (!any) return;
    for (int i = 0; i < values.size(); ++i)
        WriteSetting(OptionsSection, kDisplayKeys[i], values[i]);
    for (const char* k : kDisplayKeys)
        DeleteSetting(OptionsSection, QString("New") + k);
}

qint32 ReadIntSetting(const QString& section, const QString& key, qint32 def) {
    if (!SettingExists(section, key)) return def;
    const double v = parseNumber(ReadSetting(section, key));
    if (v < -2147483648.0 || v > 2147483647.0) fail(Err::Overflow);
    return qint32(qRound64(v));
}

double ReadDoubleSetting(const QString& section, const QString& key, double def) {
    if (!SettingExists(section, key)) return def;
    return parseNumber(ReadSetting(section, key));
}

quint32 ReadColorSetting(const QString& section, const QString& key, quint32 def) {
    if (!SettingExists(section, key)) return def;
    const double v = parseNumber(ReadSetting(section, key));
    // Negative numbers are system colours of a signed 32-bit value; keep their bits.
    if (v < -2147483648.0 || v > 4294967295.0) fail(Err::Overflow);
    return quint32(qint64(qRound64(v)) & 0xFFFFFFFF);
}

QString ExtWebPagesValue() {
    return ReadSetting(OptionsSection, "ExtWebPages", Defaults.webPagePatterns);
}
QString ExtScriptsValue() {
    return ReadSetting(OptionsSection, "ExtScripts", Defaults.scriptPatterns);
}
QString ExtImagesValue() {
    return ReadSetting(OptionsSection, "ExtImages", Defaults.imagePatterns);
}
QString ExtStylesheetsValue() {
    return ReadSetting(OptionsSection, "ExtStylesheets", Defaults.stylesheetPatterns);
}
QString ExtVideosValue() {
    return ReadSetting(OptionsSection, "ExtVideos", Defaults.videoPatterns);
}
QString ExtSoundsValue() {
    return ReadSetting(OptionsSection, "ExtSounds", Defaults.soundPatterns);
}

quint32 EditorFontColorValue() {
    return ReadColorSetting(OptionsSection, "EditorFontColor", Defaults.editorFontColor);
}

EditorLook EditorLookValue() {
    const DefaultsRecord& d = Defaults;
    const auto flag = [](const char* key, bool def) {
        return ReadSetting(OptionsSection, key, flagText(def))
                   .compare("True", Qt::CaseInsensitive) == 0;
    };
    EditorLook look;
    look.backColor =
        ReadSetting(OptionsSection, "EditorBackColor", num(d.editorBackColor)).toUInt();
    look.textColor =
        ReadSetting(OptionsSection, "EditorFontColor", num(d.editorFontColor)).toUInt();
    look.fontName = ReadSetting(OptionsSection, "EditorFontName", d.editorFontName);
    look.fontSize = ReadSetting(OptionsSection, "EditorFontSize", num(d.editorFontSize)).toDouble();
    if (!(look.fontSize > 0)) look.fontSize = d.editorFontSize;
    look.italic = flag("EditorFontItalic", d.editorFontItalic);
    look.bold = flag("EditorFontBold", d.editorFontBold);
    return look;
}

TagColorValues TagColorsValue() {
    const auto color = [](const char* key, quint32 def) {
        bool ok = false;
        const qlonglong v = ReadSetting(OptionsSection, key, num(def)).toLongLong(&ok);
        return ok ? quint32(v) & 0xFFFFFF : def;
    };
    const DefaultsRecord& d = Defaults;
    TagColorValues c;
    c.link = color("TagLinkColor", d.tagLinkColor);
    c.par = color("TagParColor", d.tagParColor);
    c.img = color("TagImgColor", d.tagImgColor);
    c.comment = color("TagCommentColor", d.tagCommentColor);
    c.font = color("TagFontColor", d.tagFontColor);
    c.table = color("TagTableColor", d.tagTableColor);
    c.form = color("TagFormColor", d.tagFormColor);
    c.other = color("TagOtherColor", d.tagOtherColor);
    return c;
}

bool ColorInsertedTagsOn() {
    return ReadSetting(OptionsSection, "ColorInsertedTags", "1") == "1";
}
bool ColorTypedTagsOn() {
    return ReadSetting(OptionsSection, "ColorTypedTags", "1") == "1";
}
bool ColorTagsOnOpenOn() {
    return ReadSetting(OptionsSection, "ColorTagsOnOpen", "1") == "1";
}
bool OfferFormatPageOn() {
    return ReadSetting(OptionsSection, "OfferFormatPage", "1") == "1";
}
bool UppTagWhileTypingOn() {
    return ReadSetting(OptionsSection, "UppTagWhileTyping", "0") == "1";
}
bool CompleteWhileTypingOn() {
    return ReadSetting(OptionsSection, "CompleteWhileTyping", "1") == "1";
}
bool ClosingParTagOn() {
    return ReadSetting(OptionsSection, "ClosingParTag", "1") == "1";
}

bool RefreshTagsUpperCase() {
    TagsUpperCaseFlag = ReadSetting(OptionsSection, "TagsUpperCase", "0") == "1";
    return TagsUpperCaseFlag;
}

void HexColorsOn(bool& flag) {
    const qint32 v = ReadIntSetting(OptionsSection, "HexColors", 1);
    if (v == 1)
        flag = true;
    else if (v == 0)
        flag = false;
}

QString PreferredBrowser() {
    return ReadSetting(OptionsSection, "InternalBrowser", "True") == "True" ? "internal"
                                                                            : "external";
}

QString DefaultDirValue() {
    return ReadSetting(OptionsSection, "DefaultDir", DefaultDocumentFolder());
}

QString DefaultEmailAddrValue() {
    return ReadSetting(OptionsSection, "DefaultEmailAddr", DefaultEmailPlaceholder);
}

QString DefaultTemplateValue() {
    return ReadSetting(OptionsSection, "Default Template", "Use default");
}

int StartupWithValue() {
    return ReadSetting(OptionsSection, "StartupWith", num(Defaults.startupWith)).toInt();
}

QString StartupFileValue() {
    return ReadSetting(OptionsSection, "StartupFile");
}

bool CheckAfterSaveOn() {
    return ReadSetting(OptionsSection, "CheckAfterSave", "0") == "1";
}
bool CheckShowWarningsOn() {
    return ReadSetting(OptionsSection, "CheckShowWarnings", "1") == "1";
}
QString CheckDefaultDoctypeValue() {
    return ReadSetting(OptionsSection, "CheckDefaultDoctype", "HTML5");
}

} // namespace tf
