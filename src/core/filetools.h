// How the file manager hands a picture, a sound or a video to the tool that takes it.
// The image and multimedia tools register these steps at start (their area's Register
// function); the file manager calls them in its order (for a video: show the tool, choose its video
// page, which empties its source boxes, then put the name in). While a tool has not
// registered its steps, the file manager opens the file with the desktop's own program
// for it (and says so when there is none).
#pragma once

#include <QString>
#include <functional>

namespace tf {

struct ImageToolHook {
    // Loads the image tool, lets it work out the picture's details from the full path
    // (its DoImgCalcs) and shows it modally.
    std::function<void(const QString& path)> open;
};

struct MultimediaToolHooks {
    // Shows the multimedia tool (modeless), or raises the one already open.
    std::function<void()> show;
    // Chooses a page of its tab control: 0 sound, 1 video, 2 scripts.
    std::function<void(int page)> choosePage;
    // Puts a file name into its sound field (txtSound) or video field (txtVideo).
    std::function<void(const QString& name)> setSound;
    std::function<void(const QString& name)> setVideo;

    bool complete() const { return show && choosePage && setSound && setVideo; }
};

void SetImageToolHook(ImageToolHook hook);
const ImageToolHook& ImageTool();
void SetMultimediaToolHooks(MultimediaToolHooks hooks);
const MultimediaToolHooks& MultimediaTool();

} // namespace tf
