// The options the options dialog edits, read from the settings store with their
// defaults and written back in the dialog's order. The dialog only maps its controls to
// and from these values.
#pragma once

#include "core/engine/registry.h"

#include <QString>

namespace tf {

struct OptionsValues {
    // Browser tab
    // InternalBrowser; ExternalBrowser is its opposite
    bool internalBrowser = DefaultFlag(key::InternalBrowser);
    int beforeViewSave = int(DefaultNumber(key::BeforeViewSave)); // 0..3
    QString intBrowserViewing = key::IntBrowserViewing.defaultText;
    // Editor tab and tag colours: the 14 display options
    QString editorFontName = key::EditorFontName.defaultText;
    double editorFontSize = double(DefaultNumber(key::EditorFontSize));
    bool editorFontItalic = DefaultFlag(key::EditorFontItalic);
    bool editorFontBold = DefaultFlag(key::EditorFontBold);
    quint32 editorFontColor = quint32(DefaultNumber(key::EditorFontColor));
    quint32 editorBackColor = quint32(DefaultNumber(key::EditorBackColor));
    TagColorValues tagColors;
    // Files tab
    QString defaultDir; // a folder; the program folder when none was chosen
    // General tab
    int startupWith = int(DefaultNumber(key::StartupWith)); // 0..2
    QString startupFile;
    QString defaultTemplate = key::DefaultTemplate.defaultText;
    QString defaultEmailAddr;
    bool hexColors = DefaultFlag(key::HexColors);
    // ReopenSession: the last session's documents at start
    bool reopenSession = DefaultFlag(key::ReopenSession);
    // Tags tab
    bool tagsUpperCase = DefaultFlag(key::TagsUpperCase);
    bool uppTagWhileTyping = DefaultFlag(key::UppTagWhileTyping);
    bool closingParTag = DefaultFlag(key::ClosingParTag);
    bool colorTypedTags = DefaultFlag(key::ColorTypedTags);
    bool colorTagsOnOpen = DefaultFlag(key::ColorTagsOnOpen);
    bool colorInsertedTags = DefaultFlag(key::ColorInsertedTags);
    // Editor tab: a page with very long lines offers to be formatted when it opens
    bool offerFormatPage = DefaultFlag(key::OfferFormatPage);
    bool completeWhileTyping = DefaultFlag(key::CompleteWhileTyping);
    // Printing tab: margins as the dialog shows them (inches, "0.5"), left right top bottom
    QString margins[4] = {key::PrtLeftMargin.defaultText, key::PrtRightMargin.defaultText,
                          key::PrtTopMargin.defaultText, key::PrtBottomMargin.defaultText};
    bool printInColor = DefaultFlag(key::PrtPrintInColor);
    bool defaultLandscape = DefaultFlag(key::PrtDefaultLandscape);
    int resolution = int(DefaultNumber(key::PrtResolution)); // 0..3
    // Page check (Editor tab)
    bool checkAfterSave = DefaultFlag(key::CheckAfterSave);
    bool checkShowWarnings = DefaultFlag(key::CheckShowWarnings);
    // one of PageDoctypeNames()
    QString checkDefaultDoctype = key::CheckDefaultDoctype.defaultText;
};

// The 14 display values in the order of PendingDisplayKeys(), as stored.
QStringList DisplayValueTexts(const OptionsValues& v);

// Every option from the store; absent or unreadable values take their defaults.
OptionsValues ReadOptions();

// Writes the options in the dialog's order: IntBrowserViewing; the 14 display keys
// (as the pending "New" keys when pendingDisplay is set); ExternalBrowser,
// InternalBrowser; TagsUpperCase, UppTagWhileTyping, HexColors, ClosingParTag,
// ColorInsertedTags, ColorTypedTags, ColorTagsOnOpen, OfferFormatPage, CompleteWhileTyping;
// Default Template; DefaultDir; StartupWith (and StartupFile for 2); DefaultEmailAddr; the
// four margins; PrtPrintInColor, PrtDefaultLandscape; PrtResolution; BeforeViewSave;
// CheckAfterSave, CheckShowWarnings, CheckDefaultDoctype.
// An empty template or folder choice saves "Use default" / the program folder.
void WriteOptions(const OptionsValues& v, bool pendingDisplay);

// Margins: the spin position (0..6, quarter inches) nearest to a stored margin, and the
// text the dialog shows and stores for a position.
int MarginSpinFor(double inches);
QString MarginText(int spin);

} // namespace tf
