// Progress of a long pass (colouring, case change), shown by the frame's progress
// window. The pass sees only this interface; the main window lends its window at start
// (its Register function). Without one (a test without a frame) a pass runs unseen.
//
//     Progress progress = Progress::Open("Tag Coloring Progress", length);
//     ... progress.SetValue(done); ...
//     progress.Finish();
// The user may close the window during the pass, which stops the pass (RequestPassStop
// of editor/coloring.h); the handle then goes quiet.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace tf {

// What a progress display does; implemented by the frame's progress window.
class ProgressDisplay {
  public:
    virtual ~ProgressDisplay() = default;
    // The bar's value, from 0 to the maximum given at opening.
    virtual void SetValue(int value) = 0;
    // Closes the display at the end of its pass.
    virtual void Finish() = 0;
    // The display as an object, so that a handle notices when it is gone.
    virtual QObject* Object() = 0;
};

// Opens (or reuses) the display: frame caption, bar from 0 to maximum.
using ProgressOpener = std::function<ProgressDisplay*(const QString& caption, int maximum)>;
void SetProgressOpener(ProgressOpener opener);

class Progress {
  public:
    Progress() = default;
    static Progress Open(const QString& caption, int maximum);

    // False when no display was opened or the user has closed it.
    explicit operator bool() const { return !m_object.isNull(); }
    void SetValue(int value) const {
        if (m_object) m_display->SetValue(value);
    }
    void Finish() const {
        if (m_object) m_display->Finish();
    }

  private:
    ProgressDisplay* m_display = nullptr;
    QPointer<QObject> m_object;
};

} // namespace tf
