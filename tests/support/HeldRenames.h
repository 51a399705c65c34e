#pragma once

#include <filesystem>
#include <thread>

namespace zorbel::test {

/// While one lives, each rename into its folder made by a thread other than the tests' own waits at its start until it
/// lets them go, as a slow disk keeps a writer's thread in one. The tests' stand-in for the C library's rename asks
/// `Wait` first.
class HeldRenames {
public:
    explicit HeldRenames(std::filesystem::path folder);
    ~HeldRenames();
    HeldRenames(const HeldRenames&) = delete;
    HeldRenames& operator=(const HeldRenames&) = delete;

    /// How many renames wait now.
    int Held() const;
    /// Lets them go after the seconds, from a thread of its own, while the test goes on.
    void LetGoAfter(double seconds);

    /// Waits while a rename to `to` is held.
    static void Wait(const std::filesystem::path& to);

private:
    void LetGo();

    std::thread letting;
};

} // namespace zorbel::test
