#include "engine/core/scheduler.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace Engine {

using Kind = Detail::Pause::Kind;
using Task = Detail::RoutineTask;

namespace {

/// Frame times are floats, so a wait of a whole number of frames can miss its end by a rounding error.
constexpr double timeTolerance = 1e-6;

std::vector<std::shared_ptr<Task>> tasks;
Task* runningTask = nullptr;
/// How many tasks wait for the end of the frame: without any, that phase has nothing to do.
int endOfFrameWaits = 0;

}  // namespace

/// A started routine, together with the routines that it has called.
struct Detail::RoutineTask : std::enable_shared_from_this<Task> {
    Routine routine;
    Ref<const Entity> owner;
    std::coroutine_handle<> next;  ///< The innermost coroutine, at which the task goes on.
    Pause pause;
    int64_t pausedInFrame = 0;
    double dueTime = 0;
    std::vector<std::weak_ptr<Task>> waiters;
    bool running = false;
    bool ended = false;

    RoutineTask(Routine started, const Entity& owner)
        : routine(std::move(started)), owner(owner), next(routine.coroutine), ended(!next) {}
    ~RoutineTask() { SetPause({}); }
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    void SetPause(const Pause& next) {
        endOfFrameWaits += (next.kind == Kind::EndOfFrame) - (pause.kind == Kind::EndOfFrame);
        pause = next;
    }

    bool IsLive() const { return !ended && owner; }

    bool IsDue(Scheduler::Phase phase) const {
        if (pause.kind == Kind::EndOfFrame) return phase == Scheduler::Phase::EndOfFrame;
        if (phase != Scheduler::Phase::AfterUpdate || pausedInFrame == Time::FrameCount()) return false;
        switch (pause.kind) {
            case Kind::Seconds: return Time::PreciseNow() >= dueTime;
            case Kind::RealSeconds: return Time::PreciseUnscaledNow() >= dueTime;
            case Kind::Condition: return pause.condition();
            default: return true;
        }
    }

    void Resume() {
        const auto keepAlive = shared_from_this();
        const std::type_info& ownerType = typeid(*owner);
        Task* const outer = std::exchange(runningTask, this);
        running = true;
        next.resume();
        running = false;
        runningTask = outer;

        if (!routine.coroutine.done()) {
            if (ended) Stop();
            return;
        }
        if (routine.coroutine.promise().error)
            Guarded("a routine of " + ShortTypeName(ownerType), [&] { routine.await_resume(); });
        Stop();
        for (const auto& weak : std::exchange(waiters, {}))
            if (const auto waiter = weak.lock(); waiter && waiter->IsLive()) waiter->Resume();
    }

    void Stop() {
        ended = true;
        if (running) return;
        SetPause({});
        routine = {};
    }
};

void Detail::Pause::await_suspend(std::coroutine_handle<> coroutine) {
    Task& task = *runningTask;
    task.next = coroutine;
    task.pausedInFrame = Time::FrameCount();
    task.dueTime =
        (kind == Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow()) + seconds - timeTolerance;
    task.SetPause(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto live = task.lock();
    return live && live->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto live = task.lock()) live->Stop();
}

void RoutineHandle::await_suspend(std::coroutine_handle<> coroutine) const {
    // A routine that ends resumes its waiters at once. The condition releases them when it is stopped instead.
    task.lock()->waiters.push_back(runningTask->weak_from_this());
    WaitUntil([awaited = *this] { return !awaited.IsRunning(); }).await_suspend(coroutine);
}

RoutineHandle Scheduler::Start(Routine routine, const Entity& owner, std::vector<RoutineHandle>& list) {
    std::erase_if(list, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto task = std::make_shared<Task>(std::move(routine), owner);
    tasks.push_back(task);
    list.emplace_back(task);
    if (task->IsLive()) task->Resume();
    return RoutineHandle(task);
}

void Scheduler::Run(Phase phase) {
    if (phase == Phase::EndOfFrame && endOfFrameWaits == 0) return;
    // The tasks lie all over the heap, and the loop would wait for each of them in turn.
    constexpr size_t lookAhead = 8;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (i + lookAhead < count) {
            const Task* const ahead = tasks[i + lookAhead].get();
            __builtin_prefetch(&ahead->owner);
            __builtin_prefetch(&ahead->ended);
        }
        Task& task = *tasks[i];
        if (!task.IsLive()) continue;
        try {
            if (task.IsDue(phase)) task.Resume();
        } catch (const std::exception& error) {
            Log::Error("{} (in the condition of a routine)", error.what());
            task.Stop();
        }
    }
}

void Scheduler::DropEnded() {
    std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

}  // namespace Engine
