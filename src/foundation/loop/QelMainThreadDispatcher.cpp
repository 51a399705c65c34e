/*
 * Carries work from other threads to the main one: `Enqueue` pushes onto a queue under a lock, and
 * the frame pass takes off one entry at a time and runs it. The queue and its lock belong to the
 * program rather than to the instance, so waiting actions do not go away with a dispatcher.
 */
#include "foundation/loop/QelMainThreadDispatcher.h"

#include <memory>
#include <mutex>
#include <queue>
#include <thread>

namespace zorbel {

COMPONENT(QelMainThreadDispatcher);

namespace {

std::mutex queueLock;
std::queue<Action> _executionQueue;
std::thread::id mainThread = std::this_thread::get_id();

// An empty action stands for an empty queue, which is why `Enqueue` turns empty actions away.
Action TakeOldest() {
    const std::lock_guard lock(queueLock);
    if (_executionQueue.empty())
        return {};
    Action oldest = std::move(_executionQueue.front());
    _executionQueue.pop();
    return oldest;
}

} // namespace

bool QelMainThreadDispatcher::IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void QelMainThreadDispatcher::Enqueue(Action action) {
    if (!action)
        return;
    const std::lock_guard lock(queueLock);
    _executionQueue.push(std::move(action));
}

void QelMainThreadDispatcher::Enqueue(Routine routine) {
    Enqueue([this, waiting = std::make_shared<Routine>(std::move(routine))] { StartRoutine(std::move(*waiting)); });
}

void QelMainThreadDispatcher::Init() {
    mainThread = std::this_thread::get_id();
}

void QelMainThreadDispatcher::OnFrame() {
    if (Time::Real() - lastCheck < DELAY_CHECK)
        return;
    lastCheck = Time::Real();
    // The lock is already released when the action runs, so the action may itself enqueue more
    // without a deadlock.
    if (const Action action = TakeOldest())
        action();
}

} // namespace zorbel
