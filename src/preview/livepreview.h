// Live Preview (View menu): the internal browser beside the active document, tiled
// vertically, following the document's text a short pause after typing stops, without
// saving the document or writing its file. Relative addresses resolve against the
// document's folder (an unsaved document's: the default folder); the page keeps its
// scroll position across refreshes; one refresh runs at a time and the newest text
// wins. Following stops when the item is unticked, the document or the browser closes,
// or the browser is sent to another page (the View and Open commands).
#pragma once

namespace tf {

class frmTemplate;

// Starts following the active document (false: no document) or stops.
bool SetLivePreview(bool on);
bool LivePreviewOn();
// The document followed (null when none).
frmTemplate* LivePreviewDocument();

} // namespace tf
