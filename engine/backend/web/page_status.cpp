/*
 * Forwards the two states to optional hooks on Module, doing nothing where a hook is unset; the
 * failure text is copied into a JavaScript string first.
 */
#include "engine/backend/web/page_status.h"

#include <emscripten/emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, CallPageReady, (), {
    if (Module.onSkylineReady) Module.onSkylineReady();
});
EM_JS(void, CallPageFailed, (const char* why), {
    if (Module.onSkylineFailed) Module.onSkylineFailed(UTF8ToString(why));
});
// clang-format on

} // namespace

void TellPageReady() { CallPageReady(); }

void TellPageFailed(const std::string& why) { CallPageFailed(why.c_str()); }

} // namespace engine::web
