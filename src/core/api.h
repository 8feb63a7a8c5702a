// Calls into the desktop: the recent-documents list, file properties, the network
// check made before opening an internet address, starting a program and waiting for
// it, opening a file or address with its default handler, the trash. Seams let
// tests answer instead of the desktop.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QObject;
class QWidget;

namespace tf {

// A small non-modal window with the file's path, size, dates and permissions.
// Answers the window (deleted when closed), or null when the path names nothing.
QDialog* ShowFileProperties(const QString& path, QWidget* owner = nullptr);

// True when the network is reachable: the system's network information when it
// knows, otherwise an interface that is up, running and not the loopback.
bool IsDialUpConnected();

// Starts the command line (program and arguments, split as a shell would split them
// but without a shell) and waits until it ends. Answers its exit code, or -1 when it
// could not be started.
int RunAndWait(const QString& commandLine);

// Opens a local path or an internet address with the desktop's default handler (the
// launcher xdg-open where it is installed). False when nothing could be started. When
// the launcher starts but finds no program for it (no web browser), noProgram is
// called later, once the launcher has ended.
bool OpenWithDefaultHandler(const QString& pathOrUrl, std::function<void()> noProgram = {});

// Why a page could not be shown in the desktop's web browser.
enum class BrowserTrouble {
    NoLauncher, // nothing could be started: the launcher xdg-open is not installed
    NoBrowser,  // the launcher found no web browser
};
// The message naming what is missing and what to install; shown is what was to be
// shown ("the page \"a.html\"", "the address https://...").
QString BrowserTroubleText(BrowserTrouble trouble, const QString& shown);
inline constexpr const char* BrowserTroubleTitle = "No Web Browser";

// The dial-up window shown before an internet address is opened without a connection.
// The preview module registers it; without one nothing is shown.
void SetDialUpWindow(std::function<void()> show);
void ShowDialUpWindow();

// Number fields: the key filter with its beep. Answers the key code or 0.
int DigitsOnlyKeyWithBeep(int keyCode, bool allowAll = false);
// Installs the key filter on a field (a line edit, a spin box's editor...).
void AttachDigitsOnly(QWidget* field, std::function<bool()> allowAll = {});

// Test seams (nullptr restores the desktop).
void SetOpenHandler(std::function<bool(const QString&)> handler);
void SetConnectedHandler(std::function<bool()> handler);

} // namespace tf
