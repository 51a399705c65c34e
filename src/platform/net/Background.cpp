/*
 * Starts each piece of work on a detached thread and keeps its future in one of two lists. At the
 * Begin phase of each frame the finished ones are taken out and their actions given to
 * Engine::Post.
 */
#include "platform/net/Background.h"

#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"

#include <future>
#include <list>
#include <thread>

namespace zorbel {
namespace {

// The main thread collects the results, so that a worker which outlives it touches nothing of the engine.
std::list<std::future<Action>> running, aside;

void CollectResults() {
    const auto collect = [](std::list<std::future<Action>>& results, bool waits) {
        results.remove_if([waits](std::future<Action>& result) {
            if (!waits && result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false;
            // Blocks until the result is there when `waits` is set.
            Engine::Post(result.get());
            return true;
        });
    };
    collect(running, false);
    collect(aside, Clock::IsSimulated());
}

void Start(std::list<std::future<Action>>& results, std::function<Action()> work) {
    // A future from a packaged_task, unlike one from std::async, does not wait in its destructor,
    // so unfinished work cannot hold up the exit.
    std::packaged_task<Action()> task(std::move(work));
    results.push_back(task.get_future());
    std::thread(std::move(task)).detach();
}

const FrameHook hook(Phase::Begin, &CollectResults);

} // namespace

void RunInBackground(std::function<Action()> work) {
    Start(running, std::move(work));
}

void RunAside(std::function<Action()> work) {
    Start(aside, std::move(work));
}

} // namespace zorbel
