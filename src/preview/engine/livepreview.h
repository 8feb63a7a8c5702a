// The live preview's rules apart from the browser: the addresses it shows documents at
// and the pacing of its refreshes.
//
// A followed document is shown at an address of its own scheme whose path is the
// document's file (an unsaved document: a name in the default folder). The browser
// asks that address for the page and resolves relative addresses (pictures, style
// sheets, links) against it, so they name the files of the document's folder; the
// scheme answers the document's current text for its own address and the file for
// every other one.
#pragma once

#include <QString>
#include <QUrl>

namespace tf {

inline constexpr const char* LivePreviewScheme = "tagforge-live";
// The pause in typing after which the preview follows the text (ms).
inline constexpr int LivePreviewPauseMs = 300;

// The address of a local path (made absolute and clean).
QUrl LivePreviewUrl(const QString& path);
// The local path an address of the scheme names (empty for any other address).
QString LivePreviewPath(const QUrl& url);
// Where an unsaved document is shown: its caption (with ".htm" when it has no
// extension) in the given folder.
QString UnsavedPreviewPath(const QString& folder, const QString& caption);

// One refresh at a time, and the newest text wins: a pause that ends while a refresh
// is under way does not start another one at once but marks the text as changed; when
// the refresh under way ends, one more starts with the text as it is then.
class RefreshGate {
  public:
    // Typing paused: true when a refresh starts now.
    bool Request();
    // The refresh under way ended: true when another one starts now.
    bool Finished();
    bool Busy() const { return m_busy; }
    void Reset() { m_busy = m_pending = false; }

  private:
    bool m_busy = false;
    bool m_pending = false;
};

} // namespace tf
