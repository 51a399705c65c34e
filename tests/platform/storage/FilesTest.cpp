#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <thread>

namespace zorbel {
namespace {

TEST(Files, AnswerFailuresWithNothingAndReplaceWholeFiles) {
    const auto folder = test::DataFolder() / "a/b";
    EXPECT_FALSE(Files::Read(folder / "missing"));
    EXPECT_TRUE(Files::Write(folder / "file", std::string("one\0two", 7)));
    EXPECT_EQ(Files::Read(folder / "file"), std::string("one\0two", 7));
    EXPECT_TRUE(Files::Write(folder / "file", "three"));
    EXPECT_EQ(Files::Read(folder / "file"), "three");
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder), {}), testing::SizeIs(1));

    EXPECT_FALSE(Files::Write(folder / "file/inside", "x"));
    EXPECT_FALSE(Files::Read(folder));
    EXPECT_TRUE(Files::Remove(test::DataFolder() / "a"));
    EXPECT_FALSE(Files::Exists(folder / "file"));
    EXPECT_TRUE(Files::Remove(test::DataFolder() / "a"));
}

TEST(Log, TakesWholeLinesFromEveryThread) {
    const auto path = test::DataFolder() / "game.log";
    Log::OpenFile(path);
    constexpr int THREADS = 4, LINES = 200;
    std::vector<std::thread> writers;
    for (int thread = 0; thread < THREADS; ++thread)
        writers.emplace_back([thread] {
            for (int line = 0; line < LINES; ++line)
                Log::Info("writer {} line {} {}", thread, line, std::string(100, 'x'));
        });
    for (std::thread& writer : writers)
        writer.join();

    int whole = 0;
    for (const std::string& line : Strings::Split(Files::Read(path).value(), '\n', Strings::EmptyPieces::Drop))
        whole += line.find("writer ") != std::string::npos && line.ends_with(std::string(100, 'x'));
    EXPECT_EQ(whole, THREADS * LINES);
}

} // namespace
} // namespace zorbel
