// Keeps Mesa's GL driver loaded for the whole test run. SDL unloads it whenever the last window
// closes; the driver's own allocations then point into unmapped code and the leak checker reports
// them as leaks of an unknown module. Loaded for good, they stay reachable from the driver's data.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct GlDriverPin {
    GlDriverPin() {
        for (const char* library :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            // A machine without one of these simply has nothing to pin.
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        }
    }
};

const GlDriverPin g_pin;

} // namespace
