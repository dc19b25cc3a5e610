// Requests for files of the shipped data directory, shaped like web requests: the caller builds a
// URI from the directory's location and a path, sends it, and waits across frames until it is done.
//
//   auto request = WebRequest::Get(ShippedDataDirectory().string() + "/Config/json/tbstage.json");
//   const WebRequest* pending = request.get(); // GCC 12 may destroy a co_await temporary's captures
//   co_await WaitUntil{[pending] { return pending->IsDone(); }}; // twice: capture no owner there
//   if (request->Result() == WebRequestResult::ConnectionError) { Log(request->Error()); }
//
// A request completes at the start of the frame after the one it was sent in (frame step 1), so a
// sequence waiting on it resumes in that same frame. The file is read then, not before. A file that
// does not exist or cannot be read, and any path that leads out of the data directory (".."
// included), end with a connection error whose text names the file.
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError, // the file could not be reached
};

class WebRequest {
public:
    // Sends at once. The URI is an absolute path, with or without "file://" in front.
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string uri);

    [[nodiscard]] const std::string& Uri() const { return _uri; }
    [[nodiscard]] bool IsDone() const { return _result != WebRequestResult::InProgress; }
    [[nodiscard]] WebRequestResult Result() const { return _result; }
    // The file's contents once done; empty after an error.
    [[nodiscard]] const std::string& Text() const { return _text; }
    // What went wrong, naming the file; empty unless the request failed.
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    friend class WebRequestQueue;
    explicit WebRequest(std::string uri) : _uri(std::move(uri)) {}
    // Reads the file; the queue calls it when the request's frame comes.
    void Complete();

    std::string _uri;
    WebRequestResult _result = WebRequestResult::InProgress;
    std::string _text;
    std::string _error;
};

} // namespace engine
