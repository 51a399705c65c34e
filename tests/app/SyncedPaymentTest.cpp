// What a purchase syncs to the disk before the store hears of it, as the system's own calls show. A power cut keeps
// only what was synced, so no test that leaves the power on sees a sync left out; strace, which lists every sync and
// rename of a driven purchase in its order, does.
#include "platform/assets/Content.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "support/GameLife.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>
#include <sstream>

namespace zorbel::test {
namespace {

namespace fs = std::filesystem;

/// A sync or a rename that a thread of the game began: for a sync the file it syncs, for a rename where from and to.
struct Call {
    std::string thread;
    bool rename = false;
    std::string file, to;
};

/// The calls of strace's `-f -y` output, in the order they began.
std::vector<Call> Calls(const std::string& trace) {
    static const std::regex sync(R"(^(\d+)\s+f(?:data)?sync\(\d+<([^>]*)>)");
    static const std::regex rename(R"re(^(\d+)\s+rename\("([^"]*)", "([^"]*)"\))re");
    std::vector<Call> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch found; std::regex_search(line, found, sync))
            calls.push_back({found[1], false, found[2], ""});
        else if (std::regex_search(line, found, rename))
            calls.push_back({found[1], true, found[2], found[3]});
    }
    return calls;
}

/// A folder of the tests' own, removed when it goes.
struct Scratch {
    fs::path root;
    ~Scratch() {
        std::error_code error;
        fs::remove_all(root, error);
    }
};

bool CanTrace() {
    return std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
}

TEST(SyncedPayment, TheStoresRecordAndTheSaveReachTheDiskBeforeTheStoreHears) {
    if (!CanTrace())
        GTEST_SKIP() << "strace cannot trace the game here";
    const Scratch scratch{DataFolder() / "synced-payment"};
    fs::create_directories(scratch.root / "data");
    // As the system names the files that it syncs, with no link on the way.
    const fs::path root = fs::canonical(scratch.root), data = root / "data";
    const fs::path script = root / "buy.drive", trace = root / "trace", output = root / "out";
    ASSERT_TRUE(Files::Write(script, std::string(PLAYER_ON_MAP) + std::string(BUY_SMALL_POUCH) + "pause\n"));
    const fs::path drive = Content::Root().parent_path() / "zorbel-drive";
    const std::string command = fmt::format(
        "strace -f -y -qq -e trace=fsync,fdatasync,rename -o '{}' '{}' --lenient --data '{}' '{}' >'{}' 2>&1",
        trace.string(), drive.string(), data.string(), script.string(), output.string());
    ASSERT_EQ(std::system(command.c_str()), 0) << Files::Read(output).value_or("");
    const std::vector<Call> calls = Calls(Files::Read(trace).value_or(""));
    const Value store = Json::Parse(Files::Read(data / "services/app-store.json").value_or("{}"));
    ASSERT_TRUE(store.Find("finished") && store.Find("holdings"));
    EXPECT_EQ(store.Find("finished")->AsArray().size(), 1u) << "the store heard that the pouch was given";
    EXPECT_TRUE(store.Find("holdings")->AsArray().empty());

    // Each file of the store's is synced before its new name is taken, and the folder that names it after.
    const std::string services = (data / "services").string();
    std::vector<std::size_t> records;
    for (std::size_t at = 0; at < calls.size(); ++at) {
        const Call& call = calls[at];
        if (!call.rename || !call.to.starts_with(services + "/app-store"))
            continue;
        if (call.to == services + "/app-store.json")
            records.push_back(at);
        std::vector<const Call*> thread;
        for (const Call& each : calls)
            if (each.thread == call.thread)
                thread.push_back(&each);
        const auto place = std::ranges::find(thread, &call) - thread.begin();
        const bool before = place > 0 && !thread[place - 1]->rename && thread[place - 1]->file == call.file;
        const bool after =
            place + 1 < std::ssize(thread) && !thread[place + 1]->rename && thread[place + 1]->file == services;
        EXPECT_TRUE(before) << call.file << " is renamed unsynced";
        EXPECT_TRUE(after) << "the folder is not synced after " << call.to << " is renamed";
    }
    // The purchase's record, and then that the game gave it: between the two, the save itself holds the payment.
    ASSERT_GE(records.size(), 2u) << "the store wrote its record " << records.size() << " times";
    const auto checkpointed =
        std::any_of(calls.begin() + records[records.size() - 2], calls.begin() + records.back(),
                    [&](const Call& each) { return !each.rename && each.file == (data / "save.db").string(); });
    EXPECT_TRUE(checkpointed) << "the store heard of the payment before the save itself was synced";
}

} // namespace
} // namespace zorbel::test
