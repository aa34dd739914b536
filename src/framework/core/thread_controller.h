#pragma once

#include <optional>
#include <thread>

#include "engine/scene/behaviour.h"
#include "framework/core/async_thread.h"

namespace KorvoEngine {

/// Owns the background worker and the queue of callbacks for the main thread, which it drains every frame.
/// When the app quits, and when the component is destroyed, it waits until the worker has run all that was queued.
class CThreadController : public Engine::Behaviour {
public:
    bool InMainThread() const { return std::this_thread::get_id() == mainThreadId; }

    CThreadController& StartAsyncThread();
    CThreadController& StopAsyncThread();

    /// Runs the callback at once on the main thread, and queues it from any other.
    void InvokeMain(Task callback);
    void AddToMainThread(Task callback) { mainThreadQueue.Add(std::move(callback)); }

    /// Queues the task from the main thread, and runs it at once on the worker.
    void InvokeAsync(Task task);
    /// Throws before `StartAsyncThread`.
    void AddToAsyncThread(Task task);

    void InvokeAsync(auto task, auto argument) { InvokeAsync(std::bind_front(std::move(task), std::move(argument))); }
    void AddToAsyncThread(auto task, auto argument) {
        AddToAsyncThread(std::bind_front(std::move(task), std::move(argument)));
    }

    /// Blocks the main thread until the worker has nothing left to do.
    void WaitForAsyncTasks();

    void OnUpdate() override { mainThreadQueue.Drain(); }
    void OnAppQuit() override { WaitForAsyncTasks(); }
    void OnDestroy() override { WaitForAsyncTasks(); }

private:
    const std::thread::id mainThreadId = std::this_thread::get_id();
    CCallbackQueue mainThreadQueue;
    std::optional<CAsyncThread> asyncThread;  ///< Last, so that it is joined while its tasks can still use the queue.
};

}  // namespace KorvoEngine
