/*
 * Serves reads of shipped data files as requests that take a frame. Get puts a request in the
 * current runtime's queue, stamped with the next frame number; the queue's AfterInput hook picks
 * out the requests whose frame has come and has each read its file in one blocking go. The path is
 * resolved and checked against the data directory at that moment, so a bad URI is reported through
 * the finished request and not by Get.
 */
#include "engine/services/web_request.h"

#include "engine/core/runtime.h"
#include "engine/services/data_directory.h"
#include "engine/services/runtime_state.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

// Requests sent but not yet done, in the order sent; they finish at the next frame's step 1.
class WebRequestQueue {
public:
    explicit WebRequestQueue(Runtime& runtime) : _runtime(runtime) {
        runtime.AddHook(FramePhase::AfterInput, [this] { CompleteDue(); });
    }

    void Add(std::shared_ptr<WebRequest> request) {
        _pending.push_back({std::move(request), _runtime.Clock().frameCount + 1});
    }

private:
    void CompleteDue() {
        long frame = _runtime.Clock().frameCount;
        std::vector<Pending> due;
        // A request sent in frame 10 is stamped 11, so it is kept during frame 10 and taken at 11.
        // Due entries move to their own list, and Complete runs only once the erase has finished
        // with _pending.
        std::erase_if(_pending, [&](Pending& p) {
            if (p.frame > frame) {
                return false;
            }
            due.push_back(std::move(p));
            return true;
        });
        for (auto& p : due) {
            p.request->Complete();
        }
    }

    struct Pending {
        std::shared_ptr<WebRequest> request;
        long frame; // completes at this frame's step 1
    };
    Runtime& _runtime;
    std::vector<Pending> _pending;
};

namespace {

RuntimeState<WebRequestQueue>& Queue() {
    static RuntimeState<WebRequestQueue> state;
    return state;
}

// The file a URI names, or empty when it is not a path under the data directory.
std::filesystem::path FileInsideDataDirectory(std::string_view uri) {
    constexpr std::string_view Scheme = "file://";
    if (uri.starts_with(Scheme)) {
        uri.remove_prefix(Scheme.size());
    }
    std::filesystem::path path(uri);
    if (!path.is_absolute()) {
        return {};
    }
    std::error_code ec;
    // Both sides resolved the same way, so ".." and symbolic links cannot lead outside unseen.
    std::filesystem::path root = std::filesystem::weakly_canonical(ShippedDataDirectory(), ec);
    // weakly_canonical accepts a path whose tail does not exist, so a missing file gets past this
    // check and Complete can say "no such file".
    std::filesystem::path file = ec ? std::filesystem::path{} : std::filesystem::weakly_canonical(path, ec);
    if (ec || root.empty() || file.empty()) {
        return {};
    }
    // With root /srv/data, /srv/data/a/b.json gives a/b.json, while /srv/data-old/b.json gives
    // ../data-old/b.json and is refused; a plain string prefix test would take the second for
    // inside. The root itself gives ".".
    std::filesystem::path relative = file.lexically_relative(root);
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        return {};
    }
    return file;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string uri) {
    // The queue shares ownership, so the file is read even if the caller drops the request.
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(uri)));
    Queue().Get().Add(request);
    return request;
}

// Each way out sets a result other than InProgress, so a caller waiting on IsDone is released on
// failure too.
void WebRequest::Complete() {
    std::filesystem::path file = FileInsideDataDirectory(_uri);
    if (file.empty()) {
        _result = WebRequestResult::ConnectionError;
        _error = "Cannot read [" + _uri + "]: it is not a file of the data directory " +
                 ShippedDataDirectory().string();
        return;
    }
    std::error_code ec;
    std::filesystem::file_type type = std::filesystem::status(file, ec).type();
    if (type != std::filesystem::file_type::regular) {
        _result = WebRequestResult::ConnectionError;
        _error = "Cannot read [" + _uri + "]: " +
                 (type == std::filesystem::file_type::not_found ? "no such file"
                  : ec                                          ? ec.message()
                                                                : "not a regular file");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        _result = WebRequestResult::ConnectionError;
        _error = "Cannot read [" + _uri + "]: " + std::strerror(errno);
        return;
    }
    _text = std::move(text);
    _result = WebRequestResult::Success;
}

} // namespace engine
