// The live preview's page texts (see preview/engine/livepreview.h). The address of a
// followed document answers the text last handed over for it (of any size, which
// setHtml would refuse beyond 2 MB); every other address of the scheme answers the
// local file it names. The scheme itself is answered inside the web part
// (preview/web/livepreviewscheme.cpp), which reads the texts kept here.
#pragma once

#include <QByteArray>
#include <QString>

namespace tf {

// The page text (UTF-8) the document at path is shown with; Forget drops it.
void SetLivePreviewText(const QString& path, const QByteArray& utf8);
void ForgetLivePreviewText(const QString& path);
// The text handed over for path, if any.
bool LivePreviewTextOf(const QString& path, QByteArray* utf8);

} // namespace tf
