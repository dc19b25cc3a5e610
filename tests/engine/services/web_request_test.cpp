/*
 * Tests web requests that are served from the shipped data directory and complete on the frame
 * after they were sent. The fixture builds that directory inside a scratch root and puts a second
 * file beside it, so the tests can ask both for files within the directory and for ones outside
 * it. Stepping the headless world is what completes a request.
 */
#include "engine/services/web_request.h"

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/data_directory.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::ScratchFolder;
using testing_support::WriteText;

struct WebRequestWorld : ::testing::Test {
    WebRequestWorld() {
        WriteText(data / "Config/json/tbstage.json", R"({"DataList": []})");
        // Lies in root but outside data, the target for the paths that try to leave the directory.
        WriteText(root / "secret.txt", "outside");
        SetShippedDataDirectory(data);
    }
    ~WebRequestWorld() override { SetShippedDataDirectory({}); }

    std::string Location() const { return ShippedDataDirectory().string(); }

    ScratchFolder root;
    // Depends on root, so it has to be declared after it.
    std::filesystem::path data = root / "data";
    HeadlessWorld world;
};

class Loader : public Component {
public:
    long sentAt = 0;
    long resumedAt = 0;
    std::shared_ptr<WebRequest> request;

protected:
    void Start() override { StartCoroutine(Load()); }

private:
    Sequence Load() {
        // Taken in the same frame as the Get below, so resumedAt - sentAt is the number of frames
        // the request took.
        sentAt = Time::FrameCount();
        request = WebRequest::Get(ShippedDataDirectory().string() + "/Config/json/tbstage.json");
        co_await WaitUntil{[this] { return request->IsDone(); }};
        resumedAt = Time::FrameCount();
    }
};

TEST_F(WebRequestWorld, CompletesOnTheNextFrameAndAWaitingSequenceResumesThen) {
    auto* loader = CreateGameObject("Loader")->AddComponent<Loader>();
    world.Step();
    // Fatal if Start has not run, because the next lines dereference the request.
    ASSERT_TRUE(loader->request);
    EXPECT_FALSE(loader->request->IsDone()) << "not within the frame it was sent in";
    EXPECT_EQ(loader->request->Result(), WebRequestResult::InProgress);
    world.Step();
    // Exactly one: the waiting sequence resumes in the frame of completion, not in the one after.
    EXPECT_EQ(loader->resumedAt, loader->sentAt + 1);
    EXPECT_EQ(loader->request->Result(), WebRequestResult::Success);
    EXPECT_EQ(loader->request->Text(), R"({"DataList": []})");
    EXPECT_TRUE(loader->request->Error().empty());
}

TEST_F(WebRequestWorld, TheFileIsReadWhenTheRequestCompletes) {
    auto request = WebRequest::Get("file://" + Location() + "/Config/json/tbstage.json");
    // Emptied after the request was sent. Reading at Get would still return the DataList text, and
    // an empty file counts as a success.
    WriteText(data / "Config/json/tbstage.json", "");
    world.Step();
    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(request->Text(), "");
}

TEST_F(WebRequestWorld, FilesThatCannotBeReachedEndWithAConnectionErrorNamingThem) {
    // The link's own path lies inside the directory, so comparing path text would let it through;
    // it has to be resolved first.
    std::filesystem::create_symlink(root / "secret.txt", data / "link.txt");
    const std::string cases[] = {
        Location() + "/Config/json/missing.json",
        Location() + "/Config/json",             // a folder
        Location() + "/../secret.txt",           // out with ".."
        Location() + "/Config/../../secret.txt", // out further down
        Location() + "/link.txt",                // out through a link
        (root / "secret.txt").string(),          // never in
        Location(),                              // the folder itself
        "Config/json/tbstage.json",              // not a location at all
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& uri : cases) {
        requests.push_back(WebRequest::Get(uri));
    }
    // One step is enough to complete all the requests together.
    world.Step();
    for (const auto& request : requests) {
        SCOPED_TRACE(request->Uri());
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        // The error has to quote the location exactly as it was asked for.
        EXPECT_NE(request->Error().find(request->Uri()), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Text().empty());
    }
    // Only the first case is simply absent, so only its reason is checked.
    EXPECT_NE(requests[0]->Error().find("no such file"), std::string::npos);
}

} // namespace
} // namespace engine
