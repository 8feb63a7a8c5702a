// The live preview's scheme in the web engine: answers the page texts kept by
// preview/livepreviewscheme.h and the local files next to them. Only reading is
// answered; pages from the network cannot load these addresses.
#pragma once

class QWebEngineProfile;

namespace tf {

// Makes the scheme known to the web engine; runs before the engine's first object is
// made (the part calls it when it is loaded). Later calls do nothing.
void RegisterLivePreviewScheme();
// Lets the profile answer the scheme (once per profile).
void InstallLivePreviewScheme(QWebEngineProfile* profile);

} // namespace tf
