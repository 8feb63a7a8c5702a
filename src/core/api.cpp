/*
 * Implements the desktop calls; the calls with a seam ask the seam function first when one is set,
 * and only otherwise reach Qt or the system. File properties build a non-modal, self-deleting
 * dialog. The network check falls back from Qt's network information to scanning interfaces.
 * Programs run either blocking in RunAndWait or through xdg-open, whose later exit code 3 calls
 * the caller's callback. Number fields get a key filter that swallows refused printable keys with
 * a beep.
 */
#include "core/api.h"

#include "core/engine/generic.h"
#include "core/msgbox.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace tf {
namespace {
// Empty until set; an empty function makes each call use the desktop path, or do nothing for the
// dial-up window.
std::function<bool(const QString&)> g_open;
std::function<bool()> g_connected;
std::function<void()> g_dialUp;

// Nine characters, owner then group then others, each as read-write-execute; owner read+write with
// read for the rest gives "rw-r--r--".
QString permissionsText(QFile::Permissions p) {
    auto part = [p](QFile::Permission r, QFile::Permission w, QFile::Permission x) {
        return QString(p & r ? "r" : "-") + (p & w ? "w" : "-") + (p & x ? "x" : "-");
    };
    return part(QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner) +
           part(QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup) +
           part(QFile::ReadOther, QFile::WriteOther, QFile::ExeOther);
}

// Parented to its field, so it is deleted with the field; allowAll is asked afresh at each key, so
// the allowance may change while the field lives.
class DigitsOnlyFilter : public QObject {
  public:
    DigitsOnlyFilter(QObject* parent, std::function<bool()> allowAll)
        : QObject(parent), m_allowAll(std::move(allowAll)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Keys with Ctrl or Alt held, with no text, or whose first character is not printable
            // (Backspace, arrows) pass untouched; only printable typing is judged.
            const bool command = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!command && !t.isEmpty() && t[0].isPrint() &&
                !DigitsOnlyKeyWithBeep(t[0].unicode(), m_allowAll && m_allowAll()))
                return true;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    std::function<bool()> m_allowAll;
};
} // namespace

QDialog* ShowFileProperties(const QString& path, QWidget* owner) {
    const QFileInfo info(path);
    if (!info.exists()) return nullptr;
    auto* dlg = new QDialog(owner);
    dlg->setObjectName("frmFileProperties");
    // The dialog deletes itself on close, so the returned pointer must not be used afterwards.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowTitle(info.fileName() + " Properties");
    auto* form = new QFormLayout;
    const QLocale loc;
    auto add = [&](const QString& label, const QString& value) {
        auto* l = new QLabel(value, dlg);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, l);
    };
    add("Name:", info.fileName());
    add("Location:", QDir::toNativeSeparators(info.absolutePath()));
    // A file's type is its upper-cased suffix: "notes.txt" gives "TXT File".
    add("Type:", info.isDir() ? QString("Folder") : info.suffix().toUpper() + " File");
    if (!info.isDir())
        add("Size:",
            loc.formattedDataSize(info.size()) + " (" + loc.toString(info.size()) + " bytes)");
    add("Created:",
        loc.toString(info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime()));
    add("Modified:", loc.toString(info.lastModified()));
    add("Accessed:", loc.toString(info.lastRead()));
    add("Permissions:", permissionsText(info.permissions()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dlg);
    // Close emits rejected, and closing with WA_DeleteOnClose set destroys the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::close);
    auto* lay = new QVBoxLayout(dlg);
    lay->addLayout(form);
    lay->addWidget(buttons);
    dlg->show();
    return dlg;
}

bool IsDialUpConnected() {
    if (g_connected) return g_connected();
    // A backend is loaded only when none exists yet; Online and Site count as connected, Local and
    // Disconnected do not, and Unknown falls through to the interface scan.
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) {
        if (QNetworkInformation* ni = QNetworkInformation::instance()) {
            const auto r = ni->reachability();
            if (r != QNetworkInformation::Reachability::Unknown)
                return r == QNetworkInformation::Reachability::Online ||
                       r == QNetworkInformation::Reachability::Site;
        }
    }
    // Any interface that is up, running and not loopback counts, whether or not it reaches the
    // internet.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if ((f & QNetworkInterface::IsUp) && (f & QNetworkInterface::IsRunning) &&
            !(f & QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

int RunAndWait(const QString& commandLine) {
    QStringList args = QProcess::splitCommand(commandLine);
    // Nothing to run once split, as for an empty or blank line.
    if (args.isEmpty()) return -1;
    const QString program = args.takeFirst();
    QProcess p;
    // The child writes to this program's own stdout and stderr.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    // Both waits have no time limit; a crashed program also answers -1.
    if (!p.waitForStarted(-1)) return -1;
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool OpenWithDefaultHandler(const QString& pathOrUrl, std::function<void()> noProgram) {
    if (g_open) return g_open(pathOrUrl);
    // A string naming an existing path opens as a local file; anything else goes through
    // fromUserInput, so a bare host name gains a scheme.
    const bool local = QFileInfo::exists(pathOrUrl);
    const QUrl url = local ? QUrl::fromLocalFile(pathOrUrl) : QUrl::fromUserInput(pathOrUrl);
    const QString launcher = QStandardPaths::findExecutable("xdg-open");
    // Without xdg-open the desktop services' answer is returned and noProgram is never called.
    if (launcher.isEmpty()) return QDesktopServices::openUrl(url);
    // Started here rather than through the desktop services, to learn how it ended.
    // Without a parent: a browser that xdg-open waits for outlives the program.
    auto* p = new QProcess;
    QObject::connect(p, &QProcess::finished, p,
                     [p, noProgram](int code, QProcess::ExitStatus status) {
                         // Deferred deletion, since the process is still emitting this signal.
                         p->deleteLater();
                         // 3: "a required tool could not be found" (no program for it)
                         if (status == QProcess::NormalExit && code == 3 && noProgram) noProgram();
                     });
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(launcher,
             {local ? QFileInfo(pathOrUrl).absoluteFilePath() : url.toString(QUrl::FullyEncoded)});
    // If it has not started within five seconds the process is destroyed and false returned;
    // noProgram is not called then.
    if (!p->waitForStarted(5000)) {
        delete p;
        return false;
    }
    return true;
}

QString BrowserTroubleText(BrowserTrouble trouble, const QString& shown) {
    const QString browsers = "a web browser (such as the package \"firefox-esr\" or \"chromium\")";
    // Only NoLauncher names xdg-utils; any other trouble gives the no-browser message.
    if (trouble == BrowserTrouble::NoLauncher)
        return "No web browser could be started to show " + shown +
               ": the desktop's launcher \"xdg-open\" is not installed.\r\n\r\n"
               "Install the package \"xdg-utils\" and " +
               browsers + ".";
    return "No web browser could be started to show " + shown +
           ": no web browser is installed.\r\n\r\nInstall " + browsers + ".";
}

void SetDialUpWindow(std::function<void()> show) {
    g_dialUp = std::move(show);
}
void ShowDialUpWindow() {
    if (g_dialUp) g_dialUp();
}

int DigitsOnlyKeyWithBeep(int keyCode, bool allowAll) {
    const int k = DigitsOnlyKey(keyCode, allowAll);
    // DigitsOnlyKey answers 0 for a refused key; that is when the beep sounds.
    if (!k) Beep();
    return k;
}

void AttachDigitsOnly(QWidget* field, std::function<bool()> allowAll) {
    field->installEventFilter(new DigitsOnlyFilter(field, std::move(allowAll)));
}

// Passing an empty function restores the desktop, since each call tests the function before using
// it.
void SetOpenHandler(std::function<bool(const QString&)> handler) {
    g_open = std::move(handler);
}
void SetConnectedHandler(std::function<bool()> handler) {
    g_connected = std::move(handler);
}

} // namespace tf
