/*
 * Exercises a store of int, float and string entries kept in one JSON file: what survives a save
 * and reload, and what happens when the file is missing, damaged, unreadable, read-only or cut off
 * mid-write. Most tests write through one PreferenceStore and read back through another on the
 * same path, since only a fresh object proves that the values reached the disk. Loading happens in
 * the constructor, so a test that counts load warnings creates its LogCapture before the store.
 * Failures are provoked with real files, links, permissions and killed processes.
 */
#include "engine/services/preference_store.h"

#include "engine/core/log.h"
#include "scratch_folder.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using ::testing_support::FileSizeLimit;
using testing_support::ReadText;
using testing_support::ScratchFolder;
using testing_support::WriteText;

class PreferenceStoreTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // Must stay below folder: members are initialised in declaration order and this path is built
    // from it. No file exists here until a test or a save writes one.
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(PreferenceStoreTest, SaveThenReloadKeepsEveryEntryAndItsType) {
    // Values that a careless text conversion loses: 0.1 and 1/3 have no exact binary form, -0
    // compares equal to 0, and JSON has no number for an infinity.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // Separators, multi-byte text and the characters that JSON has to escape.
    const std::string strings[] = {"", "Prefabs/Building/A/3/1|Prefabs/Building/A/2/0||x",
                                   "关卡{0}的条件配置为空", "quote \" backslash \\ newline \n tab \t"};
    {
        PreferenceStore store(file);
        store.SetInt("PlayingStage", 7);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        // Kept out of the array because NaN is unequal to itself, so the EXPECT_EQ loop would fail
        // on it; isnan checks it instead.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < std::size(strings); ++i) {
            store.SetString(std::to_string(i), strings[i]);
        }
        store.SetString("", "empty key");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("PlayingStage"), 7);
    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // 42 is none of the stored floats, so a lost entry cannot pass by way of its default.
        float read = reloaded.GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(read, floats[i]) << "float entry " << i;
        // EXPECT_EQ takes -0.0f and 0.0f for equal; only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << "float entry " << i;
    }
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(reloaded.GetString(std::to_string(i), "default"), strings[i]);
        EXPECT_TRUE(reloaded.HasKey(std::to_string(i))) << "an empty string is still an entry";
    }
    EXPECT_EQ(reloaded.GetString(""), "empty key");
    // The type survives: an int read as a float is absent.
    EXPECT_EQ(reloaded.GetFloat("PlayingStage", -1.0f), -1.0f);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path(), file) << "no temporary file is left behind";
    }
}

TEST_F(PreferenceStoreTest, FileIsReadableJsonWithShortFloats) {
    PreferenceStore store(file);
    store.SetFloat("volume", 0.1f);
    store.SetInt("vibrate", 1);
    ASSERT_TRUE(store.Save());
    std::string text = ReadText(file);
    EXPECT_NE(text.find("\"volume\""), std::string::npos);
    EXPECT_NE(text.find("\"type\": \"float\""), std::string::npos);
    EXPECT_NE(text.find("0.1"), std::string::npos);
    // The float nearest to 0.1 is about 0.100000001490116. Printing it with nine digits gives the
    // long form, while 0.1 is the shortest text that reads back as the same float.
    EXPECT_EQ(text.find("0.100000001"), std::string::npos) << text;
}

TEST_F(PreferenceStoreTest, AbsentOrMistypedEntriesReadAsTheDefault) {
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("0"), "");
    EXPECT_EQ(store.GetInt("UnLockedStage"), 0);
    EXPECT_EQ(store.GetFloat("volume", 1.0f), 1.0f);
    // The stored 0 differs from the defaults 5 and "d" below, so a silent conversion between types
    // would show.
    store.SetFloat("volume", 0.0f);
    EXPECT_EQ(store.GetInt("volume", 5), 5);
    EXPECT_EQ(store.GetString("volume", "d"), "d");
    store.SetString("volume", "loud"); // a set replaces the entry whatever its type
    EXPECT_EQ(store.GetFloat("volume", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("volume"), "loud");
}

TEST_F(PreferenceStoreTest, DeletionsAreSavedToo) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        // All three entries reach the disk first, so the second save has to take "b" out of an
        // existing file.
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");
        store.DeleteKey("never there");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // A further store reads the file again, so the count is zero only if DeleteAll was carried to
    // disk by the save.
    EXPECT_EQ(PreferenceStore(file).Count(), 0u);
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreWithoutWarning) {
    LogCapture log;
    // Two folder levels are missing, so Save has to create the whole chain and not just the last
    // one.
    PreferenceStore store(folder / "not" / "yet" / "prefs.json");
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
    store.SetInt("first", 1);
    EXPECT_TRUE(store.Save()) << "missing folders are created";
}

TEST_F(PreferenceStoreTest, CorruptFileGivesDefaultsAndIsKeptAside) {
    const std::string good = R"({"version": 1, "entries": {"a": {"type": "int", "value": 1}}})";
    // The brackets balance, so syntax alone gives no ground to refuse this text; what is wrong is
    // a version that is not a number.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Texts that are broken as JSON, have the wrong root or version, or hold an entry whose value
    // does not fit its type. One bad entry condemns the whole file. 4294967296 is 2^32, which a
    // cut to 32 bits would turn into a plausible 0.
    const std::string cases[] = {
        "",
        "not json at all",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 1})", // cut short
        R"([1, 2, 3])",
        R"({"version": 2, "entries": {}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 1.5}}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 4294967296}}})",
        R"({"version": 1, "entries": {"a": {"type": "float", "value": "loud"}}})",
        R"({"version": 1, "entries": {"a": {"type": "color", "value": 1}}})",
        R"({"version": 1, "entries": {"a": 3}})",
        // The parser alone would stop at the NUL and take the good part for the whole file.
        good + std::string(1, '\0') + R"({"b": "garbage"})",
        // Judging the version once copied a value this deep, recursing off the stack.
        R"({"version": )" + deep + R"(, "entries": {}})",
    };
    for (const std::string& text : cases) {
        // The trace is cut to 80 characters because the deeply nested case is over 200000 long.
        SCOPED_TRACE(text.substr(0, 80));
        // Without this the copy of the previous case would still hold the name, and the next one
        // would go to a numbered name instead.
        std::filesystem::remove(folder / "prefs.json.corrupt");
        WriteText(file, text);
        LogCapture log;
        ScopedQuietLog quiet;
        PreferenceStore store(file);
        EXPECT_EQ(store.Count(), 0u);
        // Several of these texts hold an "a" of 1, so -1 shows that nothing was taken over from
        // the part that could be read.
        EXPECT_EQ(store.GetInt("a", -1), -1);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, file.string()), 1);
        EXPECT_EQ(ReadText(folder / "prefs.json.corrupt"), text);
        // The bad file is moved rather than copied, which leaves its old path free for the next
        // save.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The next save writes a good file and leaves the bad one where it was kept.
    PreferenceStore store(file);
    store.SetInt("PlayingStage", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("PlayingStage"), 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.corrupt"));
}

TEST_F(PreferenceStoreTest, CorruptCopiesAreNumberedAndNeverOverwritten) {
    ScopedQuietLog quiet;
    const std::string names[] = {"prefs.json.corrupt", "prefs.json.corrupt.1", "prefs.json.corrupt.2"};
    for (const std::string& name : names) {
        // Each text carries the name it should end up under, so the last loop notices both an
        // overwritten copy and a swapped one.
        WriteText(file, "broken as " + name);
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, name), 1);
    }
    for (const std::string& name : names) {
        EXPECT_EQ(ReadText(folder / name), "broken as " + name);
    }
}

// Something that is there but cannot be read is no proof of a bad file: it stays, and the store
// never saves over it, since that would destroy progress it could not see.
TEST_F(PreferenceStoreTest, FileThatCannotBeReadIsKeptAndNeverSavedOver) {
    // One obstacle at the store's path: make puts it there, and stillThere checks after the
    // refused saves that it was neither replaced nor moved.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::function<bool(const std::filesystem::path&)> stillThere;
    };
    std::vector<Case> cases = {
        {"folder", [](const auto& at) { std::filesystem::create_directories(at / "inside"); },
         [](const auto& at) { return std::filesystem::is_directory(at / "inside"); }},
        // Reading a FIFO would wait for a writer for ever.
        {"fifo", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         [](const auto& at) { return std::filesystem::is_fifo(at); }},
        // A device streams without end.
        {"device", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
         [](const auto& at) { return std::filesystem::is_symlink(at); }},
    };
    if (::geteuid() != 0) { // permissions do not stop root
        cases.push_back({"no permission",
                         [](const auto& at) {
                             // The content is valid, so the missing permission is the only thing
                             // that keeps the store from loading it. The check afterwards asks
                             // just for the file's type, which needs no right to read it.
                             WriteText(at, R"({"version": 1, "entries": {}})");
                             std::filesystem::permissions(at, std::filesystem::perms::none);
                         },
                         [](const auto& at) { return std::filesystem::is_regular_file(at); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since every obstacle has to stand at the same file name.
        ScratchFolder own;
        const std::filesystem::path at = own / "prefs.json";
        c.make(at);
        LogCapture log;
        ScopedQuietLog quiet;
        PreferenceStore store(at);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, at.string()), 1);
        store.SetInt("UnLockedStage", 4);
        EXPECT_EQ(store.GetInt("UnLockedStage"), 4) << "progress goes on in memory";
        EXPECT_FALSE(store.CanSave());
        EXPECT_FALSE(store.Save());
        // The second attempt is there for the log count below: a line for each refused save would
        // make it more than one.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Lines().size(), 1u) << "said once, when the store was opened";
        EXPECT_TRUE(c.stillThere(at));
        EXPECT_FALSE(std::filesystem::exists(own / "prefs.json.corrupt"));
    }
}

TEST_F(PreferenceStoreTest, ReadOnlyStoreReadsButNeverWritesOrMovesTheFile) {
    {
        PreferenceStore writer(file);
        writer.SetInt("UnLockedStage", 3);
        ASSERT_TRUE(writer.Save());
    }
    // Kept for a byte-for-byte comparison after the refused save.
    const std::string saved = ReadText(file);
    PreferenceStore reader(file, StoreAccess::ReadOnly);
    EXPECT_EQ(reader.GetInt("UnLockedStage"), 3);
    // Setting still works in memory; the access mode stops the value at Save.
    reader.SetInt("UnLockedStage", 5);
    EXPECT_FALSE(reader.Save());
    EXPECT_EQ(ReadText(file), saved);

    WriteText(file, "broken");
    ScopedQuietLog quiet;
    // Under the default access the same damage would move the file to prefs.json.corrupt.
    PreferenceStore onBroken(file, StoreAccess::ReadOnly);
    EXPECT_EQ(ReadText(file), "broken") << "the owner of the file decides what to do with it";
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.corrupt"));
}

// Names another writer may be using, or a link planted to make a save overwrite something else.
TEST_F(PreferenceStoreTest, SaveLeavesWhatStandsAtTheOldTemporaryNameAlone) {
    const std::filesystem::path temporary = folder / "prefs.json.tmp";
    const std::filesystem::path victim = folder / "victim.txt";
    WriteText(victim, "not the store's");
    PreferenceStore store(file);
    store.SetInt("UnLockedStage", 2);

    // First an ordinary file holds the name. Save has to succeed without it, so it must write its
    // new content under some other name.
    WriteText(temporary, "another writer's save, half written");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadText(temporary), "another writer's save, half written");

    std::filesystem::remove(temporary);
    // Opening this name for writing would follow the link and truncate the victim.
    std::filesystem::create_symlink(victim, temporary);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadText(victim), "not the store's");
    // A save that renamed this name onto prefs.json would have carried the link away with it.
    EXPECT_TRUE(std::filesystem::is_symlink(temporary));
    EXPECT_EQ(PreferenceStore(file).GetInt("UnLockedStage"), 2);
}

TEST_F(PreferenceStoreTest, SaveThatCannotMakeItsFolderFailsAndKeepsEntries) {
    std::filesystem::path blocked = folder / "blocker" / "prefs.json";
    // A regular file stands where the folder is needed, so creating the folder fails for every
    // user, root included.
    WriteText(folder / "blocker", "a file, not a folder");
    PreferenceStore store(blocked);
    store.SetInt("a", 1);
    // Created after the store, so the count below covers what Save reports and nothing from
    // opening.
    LogCapture log;
    ScopedQuietLog quiet;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsEntriesAndTheOldFileAndSaysSoOnce) {
    PreferenceStore store(file);
    store.SetInt("PlayingStage", 3);
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadText(file);
    store.SetInt("PlayingStage", 4);
    store.SetString("new", "entry");
    LogCapture log;
    ScopedQuietLog quiet;
    {
        // The limit ends with this block, so the last save of the test can succeed.
        FileSizeLimit full(16);
        EXPECT_FALSE(store.Save());
        // Repeats the failure without a further log line: the error count below stays at one.
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(store.GetInt("PlayingStage"), 4);
    EXPECT_EQ(store.GetString("new"), "entry");
    EXPECT_EQ(ReadText(file), saved);
    // Memory holds 4 while the disk still holds 3, so a restart after a failed save falls back to
    // the last good state.
    EXPECT_EQ(PreferenceStore(file).GetInt("PlayingStage"), 3);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path(), file) << "a failed save leaves no temporary file behind";
    }

    // Nothing is set between the failures and this call, so a failed save must not count the
    // entries as written.
    EXPECT_TRUE(store.Save()) << "once there is room again";
    EXPECT_EQ(PreferenceStore(file).GetString("new"), "entry");
}

// Every byte that is not UTF-8 is written as U+FFFD, so two such keys would come back as one.
TEST_F(PreferenceStoreTest, KeyThatIsNotUtf8IsRefusedWhenSet) {
    PreferenceStore store(file);
    LogCapture log;
    ScopedQuietLog quiet;
    store.SetInt("stage\xff", 1);
    store.SetString("stage\xfe", "city");
    // Decoders must reject two bytes for a character that fits in one, so this key counts as
    // malformed although its lead and continuation bytes look regular.
    store.SetFloat(std::string("\xc0\x80"), 1.0f); // an overlong NUL
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(store.Count(), 0u);
    // Valid multi-byte keys are accepted: the test is whether the bytes are UTF-8, not whether
    // they are ASCII.
    store.SetInt("関卡", 2);
    EXPECT_EQ(store.GetInt("関卡"), 2);
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8SavesWithoutThrowing) {
    PreferenceStore store(file);
    // The "b" is appended separately because a hex escape takes in every hex digit that follows,
    // and "\xfeb" would be one oversized character.
    store.SetString("bad", std::string("a\xff\xfe") + "b");
    store.SetInt("good", 3);
    ASSERT_TRUE(store.Save());
    LogCapture log;
    PreferenceStore reloaded(file);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reloaded.GetInt("good"), 3);
    // Only presence is checked, as the malformed bytes do not come back as they were. Unlike a
    // key, a value with such bytes is accepted.
    EXPECT_TRUE(reloaded.HasKey("bad"));
}

// Every save writes one generation number into every entry; a file that mixes generations, or
// that does not parse, would show a torn write.
TEST_F(PreferenceStoreTest, KillingTheWriterAtAnyMomentLeavesAWholeFile) {
    constexpr int EntryCount = 200;
    // The fixed seed repeats the same delays on each run, though what the writer is doing when the
    // signal lands still depends on scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    // -1 means that no round has left a file yet.
    int lastGeneration = -1;
    for (int round = 0; round < 30; ++round) {
        // The writer has to be a process of its own, because SIGKILL ends a whole process and
        // gives it no chance to clean up.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(file);
            // Lets the child end by itself if the parent fails before killing it. It leaves
            // through _exit, so it never runs the rest of the tests or the parent's exit handlers.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // Continues from the generation on disk, so the numbers grow across rounds. With no
            // file GetInt gives 0 and the first save carries 1.
            for (int generation = store.GetInt("generation") + 1; std::chrono::steady_clock::now() < deadline;
                 ++generation) {
                store.SetInt("generation", generation);
                for (int i = 0; i < EntryCount; ++i) {
                    store.SetString("entry" + std::to_string(i), std::to_string(generation));
                }
                store.Save();
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure that it has stopped writing before the file is
        // examined.
        int status = 0;
        ::waitpid(child, &status, 0);

        // A kill before the very first save completes leaves no file, which is fine until some
        // round has seen one.
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastGeneration, -1) << "the file vanished after round " << round;
            continue;
        }
        LogCapture log;
        PreferenceStore store(file);
        // The call to front() is evaluated only when the assertion fails, and then there is a line
        // to show.
        ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines().front().text;
        int generation = store.GetInt("generation");
        // Equal is allowed, since the writer may be killed before it finishes a save in this
        // round. A smaller number would mean that a completed save was lost.
        ASSERT_GE(generation, lastGeneration);
        // 200 numbered entries plus "generation" itself make 201.
        ASSERT_EQ(store.Count(), static_cast<std::size_t>(EntryCount + 1));
        for (int i = 0; i < EntryCount; ++i) {
            ASSERT_EQ(store.GetString("entry" + std::to_string(i)), std::to_string(generation));
        }
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 0) << "the writer never finished a save; the test proved nothing";
}

} // namespace
} // namespace engine
