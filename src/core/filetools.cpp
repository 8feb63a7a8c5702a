/*
 * Keeps the hooks registered by the image and multimedia tools in function-local statics, created
 * on first use. A Set call replaces the whole struct, and the getters return references that show
 * later registrations.
 */
#include "core/filetools.h"

namespace tf {
namespace {
ImageToolHook& imageHook() {
    static ImageToolHook hook;
    return hook;
}
MultimediaToolHooks& multimediaHooks() {
    static MultimediaToolHooks hooks;
    return hooks;
}
} // namespace

void SetImageToolHook(ImageToolHook hook) {
    imageHook() = std::move(hook);
}

const ImageToolHook& ImageTool() {
    return imageHook();
}

void SetMultimediaToolHooks(MultimediaToolHooks hooks) {
    multimediaHooks() = std::move(hooks);
}

const MultimediaToolHooks& MultimediaTool() {
    return multimediaHooks();
}

} // namespace tf
