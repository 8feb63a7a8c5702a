// The offer made when a page with very long lines opens. Every key typed on a line of
// hundreds of thousands of characters makes the editor lay the whole line out again,
// so a minified page is slow to edit; formatting it (Format Page) puts its blocks on
// lines of their own. The offer is a bar across the top of the document window:
// "This page has very long lines, which makes editing slow." with "Format for editing"
// and "Keep as is". Either choice closes the bar. The bar never takes the keyboard:
// typing goes on in the editor while it is shown, and its buttons answer to their access
// keys (Alt+R, Alt+K) while the focus is in its document.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace tf {

class frmTemplate;

// A line longer than this many characters makes the offer.
inline constexpr qsizetype VeryLongLineLimit = 10000;

class LongLineOffer : public QFrame {
    Q_OBJECT
  public:
    explicit LongLineOffer(frmTemplate* window);

    QLabel* lblMessage = nullptr;
    QPushButton* btnFormat = nullptr; // "Format for editing"
    QPushButton* btnKeep = nullptr;   // "Keep as is"

    // Closes the bar and formats its document (the Format Page command, with its
    // progress and Esc).
    void FormatForEditing();
    // Closes the bar; the page stays as it is.
    void KeepAsIs();

  private:
    void Dismiss();

    frmTemplate* m_window;
};

// Shows the offer on a document window whose page has a line longer than
// VeryLongLineLimit characters, unless the option OfferFormatPage is off or the window
// shows it already. True when the bar is shown.
bool OfferFormatting(frmTemplate* window);
// The window's offer bar, or null when none is shown.
LongLineOffer* LongLineOfferOf(const frmTemplate* window);
// Takes the window's offer away (its page was formatted another way).
void CloseLongLineOffer(frmTemplate* window);

} // namespace tf
