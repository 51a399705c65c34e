#include "support/EachTestAlone.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

namespace zorbel::test {
namespace {

/// The flags that this runner answers itself, and that would make no sense in a process of one test.
constexpr const char* RUNNER_FLAGS[] = {"filter", "shuffle", "repeat", "random_seed", "output"};

/// Also the names by which the flags may come from the environment.
void ForgetRunnerFlagsInTheEnvironment() {
    for (const char* flag : RUNNER_FLAGS) {
        std::string name = std::string("GTEST_") + flag;
        std::ranges::transform(name, name.begin(), [](char c) { return std::toupper(c); });
        unsetenv(name.c_str());
    }
}

bool IsRunnerFlag(std::string_view argument) {
    argument.remove_prefix(std::min(argument.find_first_not_of("-/"), argument.size()));
    return std::ranges::any_of(RUNNER_FLAGS, [&](const char* flag) {
        const std::string name = std::string("gtest_") + flag;
        return argument == name || argument.starts_with(name + "=");
    });
}

/// A filter without patterns names one test, which is how ctest runs them.
bool NamesOneTest(const std::string& filter) {
    return !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
}

/// Runs this program with the arguments and answers whether it passed. Its standard output goes to `output` if given.
bool RunSelf(std::vector<std::string> arguments, std::string* output = nullptr) {
    std::fflush(nullptr);
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t size; (size = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            output->append(buffer, static_cast<std::size_t>(size));
        close(pipeEnds[0]);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The full names of the tests that the filter selects, as the framework lists them:
/// "Suite." on a line of its own, then each test indented, either followed by a comment on its parameter.
std::vector<std::string> ListTests(std::vector<std::string> arguments) {
    arguments.push_back("--gtest_list_tests");
    arguments.push_back("--gtest_filter=" + GTEST_FLAG_GET(filter));
    std::string listing;
    if (!RunSelf(arguments, &listing))
        return {};
    std::vector<std::string> tests;
    std::istringstream lines(listing);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        const bool isTest = line.starts_with(' ');
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (isTest)
            tests.push_back(suite + name);
        else
            suite = name;
    }
    return tests;
}

unsigned ShuffleSeed() {
    const int given = GTEST_FLAG_GET(random_seed);
    return given != 0 ? static_cast<unsigned>(given) : std::random_device()() % 99'999 + 1;
}

} // namespace

std::optional<int> RunEachTestAlone(const std::vector<std::string>& arguments) {
    if (GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty() ||
        NamesOneTest(GTEST_FLAG_GET(filter)))
        return std::nullopt;
    std::vector<std::string> passed;
    std::ranges::copy_if(arguments, std::back_inserter(passed), [](const auto& a) { return !IsRunnerFlag(a); });
    std::vector<std::string> tests = ListTests(passed);
    if (tests.size() <= 1)
        return std::nullopt;

    ForgetRunnerFlagsInTheEnvironment();
    const unsigned seed = ShuffleSeed();
    const int repeat = GTEST_FLAG_GET(repeat);
    std::vector<std::string> failed;
    std::size_t runs = 0;
    for (int round = 0; repeat < 0 || round < repeat; ++round) {
        if (GTEST_FLAG_GET(shuffle)) {
            std::ranges::shuffle(tests, std::mt19937(seed + static_cast<unsigned>(round)));
            std::printf("[==========] Round %d, shuffled with --gtest_random_seed=%u\n", round + 1, seed);
        }
        for (const std::string& test : tests) {
            std::vector<std::string> one = passed;
            one.push_back("--gtest_filter=" + test);
            ++runs;
            if (!RunSelf(one))
                failed.push_back(test);
        }
    }

    std::printf("[==========] %zu runs of %zu tests, each in a process of its own; %zu failed\n", runs, tests.size(),
                failed.size());
    for (const std::string& test : failed)
        std::printf("[  FAILED  ] %s\n", test.c_str());
    return failed.empty() ? 0 : 1;
}

} // namespace zorbel::test
