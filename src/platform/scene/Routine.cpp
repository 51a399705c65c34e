/*
 * Runs coroutines as tasks, each with a stack of frames whose last entry is the one to resume.
 * Scheduler::Start runs a task at once up to its first wait, and ResumeRoutines later continues
 * those whose wait is over. Awaiting a Wait records it in the current task and leaves the loop in
 * Run, while awaiting another Routine pushes its frame for the same loop to resume. Stopped tasks
 * stay in the shared list until the end of a ResumeRoutines pass.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"

#include <vector>

namespace zorbel {

/// A started routine, with the routines that it is awaiting stacked upon it.
struct RoutineTask {
    // The stack copies the handle before the routine is moved into root, because members are
    // initialized in the order of their declaration.
    RoutineTask(Component& owner, Routine routine) : owner(owner), stack{routine.frame}, root(std::move(routine)) {}

    /// Runs until the routine waits or ends.
    void Run() {
        // A running routine may start another, whose Run nests in this one, so the outer task is
        // put back afterwards.
        RoutineTask* const outer = std::exchange(current, this);
        isRunning = true;
        isWaiting = false;
        while (!isWaiting && !isStopped) {
            stack.back().resume();
            // If the routine has just awaited another, the last frame is now that one, not yet
            // begun, and the next round starts it.
            if (stack.back().done())
                LeaveInnermost();
        }
        isRunning = false;
        current = outer;
        // A Stop during the run only set the flag, since a frame must not be destroyed while it
        // executes; this one frees it.
        if (isStopped)
            Stop();
    }

    void LeaveInnermost() {
        const std::exception_ptr failure = stack.back().promise().failure;
        stack.pop_back();
        // An awaited routine's failure stays in its promise, from which Routine::await_resume
        // throws it into the routine below.
        if (!stack.empty())
            return;
        isStopped = true;
        if (failure)
            Guarded(owner.Get(), [&] { std::rethrow_exception(failure); });
    }

    void Stop() {
        isStopped = true;
        // Destroying the outermost frame also destroys the awaited routines held in it. The
        // handles left in the stack then dangle, and isStopped keeps them from being resumed.
        if (!isRunning)
            root.reset();
    }

    void WaitFor(Wait what) {
        wait = std::move(what);
        dueAt = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Scaled());
        waitingSinceFrame = Time::FrameCount();
        isWaiting = true;
    }

    bool IsDueAt(Wait::Kind point) {
        if (point != Wait::Kind::Frame)
            return wait.kind == point;
        // A wait lasts at least into the next frame, so Seconds(0) does not resume in the frame
        // that began it.
        if (waitingSinceFrame == Time::FrameCount())
            return false;
        switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::ScaledTime: return Time::Scaled() + Scheduler::TIME_TOLERANCE >= dueAt;
        case Wait::Kind::RealTime: return Time::Real() + Scheduler::TIME_TOLERANCE >= dueAt;
        case Wait::Kind::Condition: return TestCondition();
        default: return false;
        }
    }

    /// A condition that throws would do so in every frame, so it ends the routine.
    bool TestCondition() {
        try {
            // The condition itself may stop this routine, hence the second test after the call.
            return wait.condition() && !isStopped;
        } catch (...) {
            ReportFailure(owner.Get());
            Stop();
            return false;
        }
    }

    static inline RoutineTask* current = nullptr;

    Ref<Component> owner;
    // These handles own nothing; root owns the outermost frame.
    std::vector<Routine::Frame> stack;
    std::optional<Routine> root;
    Wait wait;
    double dueAt = 0;
    std::int64_t waitingSinceFrame = 0;
    bool isRunning = false, isWaiting = false, isStopped = false;
};

namespace {
auto& tasks = *new std::vector<std::shared_ptr<RoutineTask>>;
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}
Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait Seconds(double seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}
Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

void Wait::await_suspend(std::coroutine_handle<>) {
    // The task keeps its own copy, so a condition that stops the routine is not destroyed with the
    // frame while it runs.
    RoutineTask::current->WaitFor(*this);
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock())
        running->Stop();
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->isStopped;
}

Wait RoutineHandle::operator co_await() const {
    // The condition holds a copy of the handle, as the awaited one may be a temporary. For an
    // ended routine it is met at once.
    return While([handle = *this] { return handle.IsRunning(); });
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    RoutineTask::current->stack.push_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    // Listed before it runs, so that StopRoutinesOf finds it even during its first stretch.
    tasks.push_back(task);
    task->Run();
    return RoutineHandle(task);
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    // By index: a stopped routine's locals may start another as they are destroyed.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i]->owner.Id() == owner.InstanceId())
            tasks[i]->Stop();
}

void Scheduler::ResumeRoutines(Wait::Kind point) {
    // The count is taken beforehand: routines started meanwhile have already run to their first
    // wait and are left for a later pass. The index and the reference to the task itself both
    // survive growth of the list.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (RoutineTask& task = *tasks[i]; !task.isStopped && task.IsDueAt(point))
            task.Run();
    std::erase_if(tasks, [](const auto& task) { return task->isStopped; });
}

} // namespace zorbel
