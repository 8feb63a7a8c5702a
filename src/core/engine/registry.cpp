/*
 * Reads and writes the program's options through the settings store. It holds the typed number
 * readers, which throw a Failure on bad or out-of-range text, the accessors for single keys, the
 * table of Options keys with their defaults, and the handling of pending display settings. A
 * display value stored under a pending twin key takes effect when ApplyPendingSettings copies it
 * into the display key and deletes the twin. FillDefaults and RefreshTagsUpperCase also update the
 * globals Defaults and TagsUpperCaseFlag.
 */
#include "core/engine/registry.h"

#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/settingsstore.h"

#include <QLocale>

#include <algorithm>

namespace tf {
namespace {

[[noreturn]] void fail(int number) {
    // Every parse or range error surfaces as a Failure carrying the error number, its description
    // and the program's title.
    throw Failure(number, FailureDescription(number), AppTitle);
}

// Parses a stored number: surrounding blanks allowed, decimal point ".", optional sign.
double parseNumber(const QString& text) {
    bool ok = false;
    // The C locale fixes "." as the decimal point whatever the user's locale: " 1.5 " gives 1.5,
    // while "1,5" fails with TypeMismatch.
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
    for (const SettingKey& k : key::DisplayKeys)
        keys << k.name;
    return keys;
}

QList<OptionKey> OptionsKeyTable() {
    // The display keys, their pending twins, then every other key of the section.
    QList<OptionKey> t;
    // The table order is fixed: display keys first, then their pending twins, then the rest of the
    // Options section.
    for (const SettingKey& k : key::DisplayKeys)
        t.append({k.name, k.Default()});
    for (const SettingKey& k : key::DisplayKeys)
        t.append({key::Pending(k).name, QString(), true});
    for (const SettingKey& k : AllSettingKeys()) {
        if (qstrcmp(k.section, OptionsSection) != 0) continue;
        const auto same = [&k](const SettingKey& d) { return qstrcmp(d.name, k.name) == 0; };
        // Display keys are already in the table; skipping them here keeps each name in it only
        // once.
        if (std::any_of(std::begin(key::DisplayKeys), std::end(key::DisplayKeys), same)) continue;
        // A key without a default is marked absent by default, so WriteDefaultOptions leaves it
        // unwritten.
        t.append({k.name, k.Default(), !k.HasDefault()});
    }
    return t;
}

void WriteDefaultOptions() {
    for (const OptionKey& k : OptionsKeyTable())
        if (!k.absentByDefault) WriteSetting(OptionsSection, k.key, k.defaultValue);
}

void ApplyPendingSettings() {
    QStringList values;
    bool any = false;
    for (const SettingKey& k : key::DisplayKeys) {
        // All pending values are read first; no display key is touched unless at least one twin
        // holds text.
        values << ReadKey(key::Pending(k));
        any = any || !values.last().isEmpty();
    }
    if (!any) return;
    // Every display key is written, including those whose twin is empty, so an empty twin clears
    // its key whenever another twin is set.
    for (int i = 0; i < values.size(); ++i)
        WriteKey(key::DisplayKeys[i], values[i]);
    // The twins are deleted only after all the writes, and a second call then finds nothing to
    // apply.
    for (const SettingKey& k : key::DisplayKeys)
        DeleteKey(key::Pending(k));
}

qint32 ReadIntSetting(const QString& section, const QString& key, qint32 def) {
    // An absent key gives the default without parsing; a key that is present but empty fails in
    // parseNumber.
    if (!SettingExists(section, key)) return def;
    const double v = parseNumber(ReadSetting(section, key));
    // The range is checked before rounding: -2147483648 passes, 2147483648 fails with Overflow,
    // and 2.5 rounds to 3.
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
    // Negative values keep their two's-complement bits: -1 becomes 0xFFFFFFFF, and 16777215 stays
    // 0x00FFFFFF.
    return quint32(qint64(qRound64(v)) & 0xFFFFFFFF);
}

QString ExtWebPagesValue() {
    return ReadKey(key::ExtWebPages);
}
QString ExtScriptsValue() {
    return ReadKey(key::ExtScripts);
}
QString ExtImagesValue() {
    return ReadKey(key::ExtImages);
}
QString ExtStylesheetsValue() {
    return ReadKey(key::ExtStylesheets);
}
QString ExtVideosValue() {
    return ReadKey(key::ExtVideos);
}
QString ExtSoundsValue() {
    return ReadKey(key::ExtSounds);
}

quint32 EditorFontColorValue() {
    const SettingKey& k = key::EditorFontColor;
    return ReadColorSetting(k.section, k.name, quint32(DefaultNumber(k)));
}

EditorLook EditorLookValue() {
    const DefaultsRecord& d = Defaults;
    const auto flag = [](const SettingKey& k) {
        return ReadKey(k).compare("True", Qt::CaseInsensitive) == 0;
    };
    EditorLook look;
    // toUInt gives 0 for text that is not a number and throws nothing, unlike ReadColorSetting;
    // only the font size falls back to a default.
    look.backColor = ReadKey(key::EditorBackColor).toUInt();
    look.textColor = ReadKey(key::EditorFontColor).toUInt();
    look.fontName = ReadKey(key::EditorFontName);
    look.fontSize = ReadKey(key::EditorFontSize).toDouble();
    // The negated comparison also catches zero and NaN from unparsable text, which then take the
    // size from Defaults.
    if (!(look.fontSize > 0)) look.fontSize = d.editorFontSize;
    look.italic = flag(key::EditorFontItalic);
    look.bold = flag(key::EditorFontBold);
    return look;
}

TagColorValues TagColorsValue() {
    const auto color = [](const SettingKey& k) {
        bool ok = false;
        const qlonglong v = ReadKey(k).toLongLong(&ok);
        // Only the low 24 bits are kept, so -1 gives 0xFFFFFF; unparsable text gives the key's
        // numeric default.
        return ok ? quint32(v) & 0xFFFFFF : quint32(DefaultNumber(k));
    };
    TagColorValues c;
    c.link = color(key::TagLinkColor);
    c.par = color(key::TagParColor);
    c.img = color(key::TagImgColor);
    c.comment = color(key::TagCommentColor);
    c.font = color(key::TagFontColor);
    c.table = color(key::TagTableColor);
    c.form = color(key::TagFormColor);
    c.other = color(key::TagOtherColor);
    return c;
}

namespace {
// A "0"/"1" option that is on when it holds "1".
bool on(const SettingKey& k) {
    // The comparison is exact: "1" is on, while "True", " 1" or empty text are off.
    return ReadKey(k) == "1";
}
} // namespace

bool ColorInsertedTagsOn() {
    return on(key::ColorInsertedTags);
}
bool ColorTypedTagsOn() {
    return on(key::ColorTypedTags);
}
bool ColorTagsOnOpenOn() {
    return on(key::ColorTagsOnOpen);
}
bool OfferFormatPageOn() {
    return on(key::OfferFormatPage);
}
bool UppTagWhileTypingOn() {
    return on(key::UppTagWhileTyping);
}
bool CompleteWhileTypingOn() {
    return on(key::CompleteWhileTyping);
}
bool ClosingParTagOn() {
    return on(key::ClosingParTag);
}

bool RefreshTagsUpperCase() {
    // The value is stored in the global flag as well as returned.
    TagsUpperCaseFlag = on(key::TagsUpperCase);
    return TagsUpperCaseFlag;
}

void HexColorsOn(bool& flag) {
    const SettingKey& k = key::HexColors;
    const qint32 v = ReadIntSetting(k.section, k.name, qint32(DefaultNumber(k)));
    // Only 1 or 0 change the flag; any other number leaves the caller's value as it was, and
    // unparsable text throws inside ReadIntSetting.
    if (v == 1)
        flag = true;
    else if (v == 0)
        flag = false;
}

QString PreferredBrowser() {
    // This comparison is case-sensitive, unlike the flags in EditorLookValue, so "true" selects
    // the external browser.
    return ReadKey(key::InternalBrowser) == "True" ? "internal" : "external";
}

QString DefaultDirValue() {
    return ReadKey(key::DefaultDir);
}

QString DefaultEmailAddrValue() {
    return ReadKey(key::DefaultEmailAddr);
}

QString DefaultTemplateValue() {
    return ReadKey(key::DefaultTemplate);
}

int StartupWithValue() {
    // Text that is not a number gives 0.
    return ReadKey(key::StartupWith).toInt();
}

QString StartupFileValue() {
    return ReadKey(key::StartupFile);
}

bool CheckAfterSaveOn() {
    return on(key::CheckAfterSave);
}
bool CheckShowWarningsOn() {
    return on(key::CheckShowWarnings);
}
QString CheckDefaultDoctypeValue() {
    return ReadKey(key::CheckDefaultDoctype);
}

} // namespace tf
