// The live preview's scheme in the web engine (see preview/engine/livepreview.h): the
// address of a followed document answers the text last handed over for it (of any
// size, which setHtml would refuse beyond 2 MB), every other address of the scheme
// answers the local file it names. Only reading is answered; pages from the network
// cannot load these addresses.
#pragma once

#include <QByteArray>
#include <QString>

class QWebEngineProfile;

namespace tf {

// Makes the scheme known to the web engine. Runs before the engine's first object is
// made (every web view of the program is made through preview/webview.h, which calls
// it); later calls do nothing.
void RegisterLivePreviewScheme();
// Lets the profile answer the scheme (once per profile).
void InstallLivePreviewScheme(QWebEngineProfile* profile);

// The page text (UTF-8) the document at path is shown with; Forget drops it.
void SetLivePreviewText(const QString& path, const QByteArray& utf8);
void ForgetLivePreviewText(const QString& path);

} // namespace tf
