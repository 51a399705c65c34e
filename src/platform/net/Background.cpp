#include "platform/net/Background.h"

#include "platform/scene/Engine.h"

#include <future>
#include <list>
#include <thread>

namespace zorbel {
namespace {

// The main thread collects the results, so that a worker which outlives it touches nothing of the engine.
std::list<std::future<Action>> running;

void CollectResults() {
    running.remove_if([](std::future<Action>& result) {
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        Engine::Post(result.get());
        return true;
    });
}

const FrameHook hook(Phase::Begin, &CollectResults);

} // namespace

void RunInBackground(std::function<Action()> work) {
    std::packaged_task<Action()> task(std::move(work));
    running.push_back(task.get_future());
    std::thread(std::move(task)).detach();
}

} // namespace zorbel
