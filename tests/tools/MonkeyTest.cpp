// The driver's monkey, which the monkey soak leans on to play all of the time that it is given.
#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <numeric>
#include <sstream>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

class Monkey : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }

    /// The seconds that each life's monkey played, from the driver's output.
    std::vector<double> Play(const std::string& name, const std::string& script) {
        content::WriteFile(folder / (name + ".drive"), script);
        const fs::path drive = Content::Root().parent_path() / "zorbel-drive";
        const fs::path output = folder / (name + ".out");
        const std::string command =
            fmt::format("'{}' --seed 3 --data '{}' '{}' >'{}' 2>&1", drive.string(), (folder / name).string(),
                        (folder / (name + ".drive")).string(), output.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << content::ReadFile(output);
        std::vector<double> played;
        std::istringstream lines(content::ReadFile(output));
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("monkey: "))
                played.push_back(std::stod(line.substr(8)));
        return played;
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("zorbel-monkey-{}", getpid());
};

TEST_F(Monkey, ReopensTheGameThatItQuitsUntilItsTimeIsPlayed) {
    // Nothing starts the game before the monkey, which launches it itself.
    const auto once = Play("once", "pref FirstTimeOpenApp 1\nmonkey 240\n");
    const auto reopening = Play("reopening", "pref FirstTimeOpenApp 1\nmonkey 240 reopening\n");
    // Long enough that the monkey quits the game at least once.
    ASSERT_GE(reopening.size(), 2u);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_LT(once[0], 240);
    EXPECT_NEAR(reopening[0], once[0], 0.05);
    EXPECT_NEAR(std::accumulate(reopening.begin(), reopening.end(), 0.0), 240, 0.2);
}

} // namespace
} // namespace zorbel
