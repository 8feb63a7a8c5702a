#include "options/engine/optionsvalues.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/engine/pagecheck.h"
#include "core/engine/settingsstore.h"

#include <QtMath>

namespace tf {
namespace {

QString read(const char* key, const QString& def) {
    return ReadSetting(OptionsSection, key, def);
}
void write(const QString& key, const QString& value) {
    WriteSetting(OptionsSection, key, value);
}
QString flag01(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
QString flagTrue(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
int choice(const char* key, int def, int last) {
    bool ok = false;
    const int v = read(key, QString::number(def)).trimmed().toInt(&ok);
    return !ok || v < 0 || v > last ? def : v;
}
QString number(double v) {
    return QString::number(v, 'g', 6);
}

} // namespace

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
    v.internalBrowser = read("InternalBrowser", "True") == QLatin1String("True");
    v.beforeViewSave = choice("BeforeViewSave", 0, 3);
    v.intBrowserViewing = read("IntBrowserViewing", "FullScreen");

    const EditorLook look = EditorLookValue();
    v.editorFontName = look.fontName;
    v.editorFontSize = look.fontSize;
    v.editorFontItalic = look.italic;
    v.editorFontBold = look.bold;
    v.editorFontColor = look.textColor;
    v.editorBackColor = look.backColor;
    v.tagColors = TagColorsValue();

    v.defaultDir = DefaultDirValue();
    v.startupWith = choice("StartupWith", 0, 2);
    v.startupFile = StartupFileValue();
    v.defaultTemplate = DefaultTemplateValue();
    v.defaultEmailAddr = DefaultEmailAddrValue();
    v.hexColors = read("HexColors", "1") == QLatin1String("1");
    v.reopenSession = read("ReopenSession", "1").trimmed() != QLatin1String("0");

    v.tagsUpperCase = read("TagsUpperCase", "0") == QLatin1String("1");
    v.uppTagWhileTyping = read("UppTagWhileTyping", "0") == QLatin1String("1");
    v.closingParTag = read("ClosingParTag", "1") == QLatin1String("1");
    v.colorTypedTags = read("ColorTypedTags", "1") == QLatin1String("1");
    v.colorTagsOnOpen = read("ColorTagsOnOpen", "1") == QLatin1String("1");
    v.colorInsertedTags = read("ColorInsertedTags", "1") == QLatin1String("1");
    v.offerFormatPage = OfferFormatPageOn();
    v.completeWhileTyping = read("CompleteWhileTyping", "1") == QLatin1String("1");

    const char* marginKeys[4] = {"PrtLeftMargin", "PrtRightMargin", "PrtTopMargin",
                                 "PrtBottomMargin"};
    for (int i = 0; i < 4; ++i)
        v.margins[i] = MarginText(MarginSpinFor(LenientNumber(read(marginKeys[i], "0.5"))));
    v.printInColor = read("PrtPrintInColor", "1").trimmed() == QLatin1String("1");
    v.defaultLandscape = read("PrtDefaultLandscape", "0").trimmed() == QLatin1String("1");
    v.resolution = choice("PrtResolution", 3, 3);
    v.checkAfterSave = CheckAfterSaveOn();
    v.checkShowWarnings = CheckShowWarningsOn();
    v.checkDefaultDoctype = PageDoctypeName(PageDoctypeFromName(CheckDefaultDoctypeValue()));
    return v;
}

void WriteOptions(const OptionsValues& v, bool pendingDisplay) {
    write("IntBrowserViewing", v.intBrowserViewing);
    const QStringList keys = PendingDisplayKeys();
    const QStringList values = DisplayValueTexts(v);
    for (int i = 0; i < keys.size(); ++i)
        write(pendingDisplay ? "New" + keys[i] : keys[i], values[i]);
    write("ExternalBrowser", flagTrue(!v.internalBrowser));
    write("InternalBrowser", flagTrue(v.internalBrowser));
    write("TagsUpperCase", flag01(v.tagsUpperCase));
    write("UppTagWhileTyping", flag01(v.uppTagWhileTyping));
    write("HexColors", flag01(v.hexColors));
    write("ClosingParTag", flag01(v.closingParTag));
    write("ColorInsertedTags", flag01(v.colorInsertedTags));
    write("ColorTypedTags", flag01(v.colorTypedTags));
    write("ColorTagsOnOpen", flag01(v.colorTagsOnOpen));
    write("OfferFormatPage", flag01(v.offerFormatPage));
    write("CompleteWhileTyping", flag01(v.completeWhileTyping));
    const QString tmpl = v.defaultTemplate.trimmed();
    write("Default Template", tmpl.isEmpty() ? QStringLiteral("Use default") : v.defaultTemplate);
    write("DefaultDir", v.defaultDir.trimmed().isEmpty() ? ProgramFolder : v.defaultDir);
    write("StartupWith", QString::number(v.startupWith));
    if (v.startupWith == 2) write("StartupFile", v.startupFile);
    write("DefaultEmailAddr", v.defaultEmailAddr);
    const char* marginKeys[4] = {"PrtLeftMargin", "PrtRightMargin", "PrtTopMargin",
                                 "PrtBottomMargin"};
    for (int i = 0; i < 4; ++i)
        write(marginKeys[i], v.margins[i]);
    write("PrtPrintInColor", flag01(v.printInColor));
    write("PrtDefaultLandscape", flag01(v.defaultLandscape));
    write("PrtResolution", QString::number(v.resolution));
    write("BeforeViewSave", QString::number(v.beforeViewSave));
    write("CheckAfterSave", flag01(v.checkAfterSave));
    write("CheckShowWarnings", flag01(v.checkShowWarnings));
    write("CheckDefaultDoctype", PageDoctypeName(PageDoctypeFromName(v.checkDefaultDoctype)));
    write("ReopenSession", flag01(v.reopenSession));
}

int MarginSpinFor(double inches) {
    return qBound(0, int(qRound(inches / 0.25)), 6);
}

QString MarginText(int spin) {
    return QString::number(qBound(0, spin, 6) * 0.25);
}

} // namespace tf
