// A script run twice with one seed leaves the very same save: nothing that the game stores hangs on the real time, the
// machine's speed or the order in which things happen to run. Only the ids that it draws differ, for they take the
// machine's own noise so that no two runs share one.
#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/storage/PrefsDatabase.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <regex>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SCRIPT = R"(pref FirstTimeOpenApp 1
pref MaxUnlockedLevel 12
start
monkey 60
restart
monkey 30
clock +3h
reach-level 120
wait 5
)";

/// The entry as text, each id in it shown as "<id>".
std::string Shown(const PrefsDatabase::Entry& entry) {
    static const std::regex ID("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-a[0-9a-f]{3}-[0-9a-f]{12}");
    const std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, entry);
    return std::regex_replace(text, ID, "<id>");
}

/// The keys whose entries differ, each with both of its values.
std::vector<std::string> Differences(const PrefsDatabase::Entries& one, const PrefsDatabase::Entries& other) {
    std::vector<std::string> found;
    const auto look = [&](const PrefsDatabase::Entries& from, const PrefsDatabase::Entries& to) {
        for (const auto& [key, entry] : from)
            if (const auto there = to.find(key); there == to.end() || Shown(there->second) != Shown(entry))
                found.push_back(
                    fmt::format("{}: {} / {}", key, Shown(entry), there == to.end() ? "(none)" : Shown(there->second)));
    };
    look(one, other);
    look(other, one);
    return found;
}

class Replay : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }

    PrefsDatabase::Entries Play(int seed, const std::string& name) {
        const fs::path drive = Content::Root().parent_path() / "zorbel-drive";
        const std::string command =
            fmt::format("'{}' --seed {} --data '{}' '{}' >'{}.out' 2>&1", drive.string(), seed,
                        (folder / name).string(), (folder / "script").string(), (folder / name).string());
        EXPECT_EQ(std::system(command.c_str()), 0) << content::ReadFile(folder / (name + ".out"));
        return PrefsDatabase(folder / name / "save.db").ReadAll();
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("zorbel-replay-{}", getpid());
};

TEST_F(Replay, OneSeedAndScriptLeaveTheSameStore) {
    content::WriteFile(folder / "script", std::string{SCRIPT});
    const auto first = Play(4, "first"), second = Play(4, "second"), otherSeed = Play(5, "other");
    ASSERT_GT(first.size(), 20u);
    EXPECT_THAT(Differences(first, second), testing::IsEmpty());
    // The store holds what was played, so another seed's monkey leaves another.
    EXPECT_THAT(Differences(first, otherSeed), testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace zorbel
