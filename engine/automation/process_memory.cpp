#include "engine/automation/process_memory.h"

#include <fstream>

#include <unistd.h>

namespace engine::automation {

std::optional<long> ResidentKilobytes() {
    // The second field of statm is the resident set in pages.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return std::nullopt;
    }
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) {
        return std::nullopt;
    }
    return resident * (pageSize / 1024);
}

} // namespace engine::automation
