// The options the options dialog edits, read from the settings store with their
// defaults and written back in the dialog's order. The dialog only maps its controls to
// and from these values.
#pragma once

#include "core/engine/registry.h"

#include <QString>

namespace tf {

struct OptionsValues {
    // Browser tab
    bool internalBrowser = true; // InternalBrowser; ExternalBrowser is its opposite
    int beforeViewSave = 0;      // 0..3
    QString intBrowserViewing = "FullScreen";
    // Editor tab and tag colours: the 14 display options
    QString editorFontName = "Courier New";
    double editorFontSize = 10;
    bool editorFontItalic = false;
    bool editorFontBold = false;
    quint32 editorFontColor = 16777215;
    quint32 editorBackColor = 986895;
    TagColorValues tagColors;
    // Files tab
    QString defaultDir; // a folder; the program folder when none was chosen
    // General tab
    int startupWith = 0; // 0..2
    QString startupFile;
    QString defaultTemplate = "Use default";
    QString defaultEmailAddr;
    bool hexColors = true;
    bool reopenSession = true; // ReopenSession: the last session's documents at start
    // Tags tab
    bool tagsUpperCase = false;
    bool uppTagWhileTyping = false;
    bool closingParTag = true;
    bool colorTypedTags = true;
    bool colorTagsOnOpen = true;
    bool colorInsertedTags = true;
    // Editor tab: a page with very long lines offers to be formatted when it opens
    bool offerFormatPage = true;
    bool completeWhileTyping = true;
    // Printing tab: margins as the dialog shows them (inches, "0.5"), left right top bottom
    QString margins[4] = {"0.5", "0.5", "0.5", "0.5"};
    bool printInColor = true;
    bool defaultLandscape = false;
    int resolution = 3; // 0..3
    // Page check (Editor tab)
    bool checkAfterSave = false;
    bool checkShowWarnings = true;
    QString checkDefaultDoctype = "HTML5"; // one of PageDoctypeNames()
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
