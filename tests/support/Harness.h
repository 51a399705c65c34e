#pragma once

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What tests share. Each test runs in a process of its own, however the program is started, with the built content,
/// an empty data folder, a seeded generator and a simulated clock at 2026-03-03 10:00 UTC. A caught failure fails it.
namespace zorbel::test {

void RunFrames(int count = 1);
/// Real time.
void RunSeconds(double seconds);
/// False if the condition has not come true within the time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

/// The template that this text describes, and a live copy of it.
Ref<SceneObject> TemplateFromYaml(const std::string& yaml);
Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = nullptr);
/// What a screen of the game stands on when a test builds it alone: the sprite registry, the foundation's hosts and
/// the game's camera.
void SpawnScreenHosts();
/// Copies each template of every bundle under `parent`, lets it run two frames, hands it to `look` with its bundle and
/// path, and destroys it.
void ForEachTemplateCopy(
    const Ref<SceneObject>& parent,
    const std::function<void(const std::string& bundle, const std::string& path, SceneObject& copy)>& look);
/// A component on a new, active object.
template <class T>
Ref<T> SpawnComponent() {
    return SceneObject::Create("Test")->AddComponent<T>();
}

/// The data folder; it is removed afterwards.
const std::filesystem::path& DataFolder();

/// The environment's variable that runs the tests on the real clock where it says "real", for the one test of what the
/// game does there; every other runs on a simulated clock.
constexpr const char* REAL_CLOCK_VARIABLE = "ZORBEL_TEST_CLOCK";

/// Runs the test that calls it once more, alone, in a process of this program on the real clock, and prints the line of
/// its output that begins with `figures`, where one is given; false in that process, which goes on with the test.
bool RanOnTheRealClock(std::string_view figures = {});

/// Records the log while it lives. Failures caught meanwhile are recorded as errors and do not fail the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> errors, warnings, notes;

    /// Whether a message of any level holds the text.
    bool Contains(std::string_view text) const;

private:
    Log::Listener listener;
};

} // namespace zorbel::test
