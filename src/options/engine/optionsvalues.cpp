/*
 * Moves the options dialog's values between the settings store and an OptionsValues record.
 * ReadOptions fills each field from its key and falls back to defaults through choice, the margin
 * round trip and the doctype round trip. WriteOptions writes the fields back in a fixed order and
 * sends the 14 display values either to their own keys or to pending keys. DisplayValueTexts gives
 * the text form of those 14 values, and WriteOptions pairs them with key::DisplayKeys by index.
 * MarginSpinFor and MarginText snap margins to quarter inches between 0 and 1.5.
 */
#include "options/engine/optionsvalues.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/engine/pagecheck.h"
#include "core/engine/settingkeys.h"

#include <QtMath>

namespace tf {
namespace {

QString read(const SettingKey& k) {
    return ReadKey(k);
}
void write(const SettingKey& k, const QString& value) {
    WriteKey(k, value);
}
// Two spellings of a flag in the store: flag01 gives "1"/"0" for most options, and flagTrue gives
// "True"/"False" for the browser keys and the font's italic and bold.
QString flag01(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
QString flagTrue(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
// A choice 0..last; anything else is the key's default.
int choice(const SettingKey& k, int last) {
    const int def = int(DefaultNumber(k));
    bool ok = false;
    const int v = read(k).trimmed().toInt(&ok);
    // The text is trimmed before parsing. With last 3, a stored " 2 " gives 2, while "7", "-1" or
    // text that toInt rejects give the key's default.
    return !ok || v < 0 || v > last ? def : v;
}
// The margins, left right top bottom.
constexpr SettingKey marginKeys[4] = {key::PrtLeftMargin, key::PrtRightMargin, key::PrtTopMargin,
                                      key::PrtBottomMargin};
// Up to six significant digits, so a font size of 10.5 stays "10.5" and 12.0 is written "12".
QString number(double v) {
    return QString::number(v, 'g', 6);
}

} // namespace

// The order of this list is the order of key::DisplayKeys, because WriteOptions pairs the two by
// index. Adding or moving an entry means changing both. Colours are written as the decimal number
// of their quint32.
QStringList DisplayValueTexts(const OptionsValues& v) {
    const TagColorValues& c = v.tagColors;
    return {v.editorFontName,
            number(v.editorFontSize),
            flagTrue(v.editorFontItalic),
            flagTrue(v.editorFontBold),
            QString::number(v.editorFontColor),
            QString::number(v.editorBackColor),
            QString::number(c.link),
            QString::number(c.par),
            QString::number(c.img),
            QString::number(c.comment),
            QString::number(c.font),
            QString::number(c.table),
            QString::number(c.form),
            QString::number(c.other)};
}

OptionsValues ReadOptions() {
    OptionsValues v;
    // Only the exact text "True" turns the internal browser on; any other text reads as off.
    v.internalBrowser = read(key::InternalBrowser) == QLatin1String("True");
    v.beforeViewSave = choice(key::BeforeViewSave, 3);
    v.intBrowserViewing = read(key::IntBrowserViewing);

    const EditorLook look = EditorLookValue();
    v.editorFontName = look.fontName;
    v.editorFontSize = look.fontSize;
    v.editorFontItalic = look.italic;
    v.editorFontBold = look.bold;
    v.editorFontColor = look.textColor;
    v.editorBackColor = look.backColor;
    v.tagColors = TagColorsValue();

    v.defaultDir = DefaultDirValue();
    v.startupWith = choice(key::StartupWith, 2);
    v.startupFile = StartupFileValue();
    v.defaultTemplate = DefaultTemplateValue();
    v.defaultEmailAddr = DefaultEmailAddrValue();
    v.hexColors = read(key::HexColors) == QLatin1String("1");
    // Unlike the other flags, ReopenSession is on unless the stored text trims to "0", so an empty
    // or unexpected value reads as on.
    v.reopenSession = read(key::ReopenSession).trimmed() != QLatin1String("0");

    v.tagsUpperCase = read(key::TagsUpperCase) == QLatin1String("1");
    v.uppTagWhileTyping = read(key::UppTagWhileTyping) == QLatin1String("1");
    v.closingParTag = read(key::ClosingParTag) == QLatin1String("1");
    v.colorTypedTags = read(key::ColorTypedTags) == QLatin1String("1");
    v.colorTagsOnOpen = read(key::ColorTagsOnOpen) == QLatin1String("1");
    v.colorInsertedTags = read(key::ColorInsertedTags) == QLatin1String("1");
    v.offerFormatPage = OfferFormatPageOn();
    v.completeWhileTyping = read(key::CompleteWhileTyping) == QLatin1String("1");

    // Each stored margin is parsed leniently, snapped to its spin position and turned back into
    // text. A stored "0.6" shows as "0.5", and "3" shows as "1.5".
    for (int i = 0; i < 4; ++i)
        v.margins[i] = MarginText(MarginSpinFor(LenientNumber(read(marginKeys[i]))));
    v.printInColor = read(key::PrtPrintInColor).trimmed() == QLatin1String("1");
    v.defaultLandscape = read(key::PrtDefaultLandscape).trimmed() == QLatin1String("1");
    v.resolution = choice(key::PrtResolution, 3);
    v.checkAfterSave = CheckAfterSaveOn();
    v.checkShowWarnings = CheckShowWarningsOn();
    // The stored name goes through PageDoctypeFromName and back through PageDoctypeName, so the
    // field holds the name of the doctype it parses as.
    v.checkDefaultDoctype = PageDoctypeName(PageDoctypeFromName(CheckDefaultDoctypeValue()));
    return v;
}

void WriteOptions(const OptionsValues& v, bool pendingDisplay) {
    write(key::IntBrowserViewing, v.intBrowserViewing);
    const QStringList values = DisplayValueTexts(v);
    // The values and key::DisplayKeys are paired by index. With pendingDisplay the values go to
    // key::Pending(k), and the display keys themselves are not written.
    for (int i = 0; i < values.size(); ++i) {
        const SettingKey& k = key::DisplayKeys[i];
        if (pendingDisplay)
            WriteKey(key::Pending(k), values[i]);
        else
            write(k, values[i]);
    }
    // Both browser keys are written, with ExternalBrowser as the inverse of InternalBrowser.
    write(key::ExternalBrowser, flagTrue(!v.internalBrowser));
    write(key::InternalBrowser, flagTrue(v.internalBrowser));
    write(key::TagsUpperCase, flag01(v.tagsUpperCase));
    write(key::UppTagWhileTyping, flag01(v.uppTagWhileTyping));
    write(key::HexColors, flag01(v.hexColors));
    write(key::ClosingParTag, flag01(v.closingParTag));
    write(key::ColorInsertedTags, flag01(v.colorInsertedTags));
    write(key::ColorTypedTags, flag01(v.colorTypedTags));
    write(key::ColorTagsOnOpen, flag01(v.colorTagsOnOpen));
    write(key::OfferFormatPage, flag01(v.offerFormatPage));
    write(key::CompleteWhileTyping, flag01(v.completeWhileTyping));
    // Only a template that is blank after trimming is replaced by the key's default text.
    // Otherwise the untrimmed text is stored.
    const QString tmpl = v.defaultTemplate.trimmed();
    write(key::DefaultTemplate,
          tmpl.isEmpty() ? QString(key::DefaultTemplate.defaultText) : v.defaultTemplate);
    // The same rule for the folder: blank after trimming stores ProgramFolder, and anything else
    // is stored as typed.
    write(key::DefaultDir, v.defaultDir.trimmed().isEmpty() ? ProgramFolder : v.defaultDir);
    write(key::StartupWith, QString::number(v.startupWith));
    // StartupFile is written only for startup choice 2. Otherwise this function leaves it alone;
    // frmOptions::Load clears it when the dialog opens.
    if (v.startupWith == 2) write(key::StartupFile, v.startupFile);
    write(key::DefaultEmailAddr, v.defaultEmailAddr);
    for (int i = 0; i < 4; ++i)
        write(marginKeys[i], v.margins[i]);
    write(key::PrtPrintInColor, flag01(v.printInColor));
    write(key::PrtDefaultLandscape, flag01(v.defaultLandscape));
    write(key::PrtResolution, QString::number(v.resolution));
    write(key::BeforeViewSave, QString::number(v.beforeViewSave));
    write(key::CheckAfterSave, flag01(v.checkAfterSave));
    write(key::CheckShowWarnings, flag01(v.checkShowWarnings));
    write(key::CheckDefaultDoctype, PageDoctypeName(PageDoctypeFromName(v.checkDefaultDoctype)));
    write(key::ReopenSession, flag01(v.reopenSession));
}

// Example: 0.6 inch / 0.25 = 2.4, which rounds to 2. Three inches gives 12, clamped to 6, and a
// negative margin clamps to 0.
int MarginSpinFor(double inches) {
    return qBound(0, int(qRound(inches / 0.25)), 6);
}

// A position outside 0..6 is clamped first, so 9 shows as "1.5" and 2 shows as "0.5".
QString MarginText(int spin) {
    return QString::number(qBound(0, spin, 6) * 0.25);
}

} // namespace tf
