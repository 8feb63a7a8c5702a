// The family the editor shows for the font name the options hold. A family the system
// lacks would be replaced by whatever font the system finds similar (on Debian
// "Courier New" becomes a PostScript font whose missing tables fill standard error with
// warnings), so the system's own fixed-pitch font stands in for it; the stored name
// stays as it is, and a font the user chose that the system has is always kept.
#pragma once

#include <QString>

namespace tf {

// The system's fixed-pitch font family (on Debian DejaVu Sans Mono, or whatever family
// fontconfig names for "monospace" when Qt knows it as fixed-pitch).
QString SystemFixedFontFamily();
// family when the system has it, else SystemFixedFontFamily().
QString EditorFontFamily(const QString& family);

} // namespace tf
