/*
 * Runs queued tasks on one background thread, and lets any thread leave callbacks for another to
 * run. Enqueue, StopAsyncThread and SetQueueEmptyEventOnce change the shared state under one mutex
 * and pulse the worker, whose loop in ThreadUpdate gets its work from NextTask and runs it with
 * the mutex free. CCallbackQueue has a mutex of its own and no thread: its callbacks run on
 * whichever thread calls Drain.
 */
#include "framework/core/async_thread.h"

#include <pthread.h>

#include <stdexcept>

#include <utility>

#include "framework/core/debug.h"

namespace KorvoEngine {
namespace {

// The caller holds the lock. An empty Task means that nothing is left and ends the loop in Drain,
// which is why Add refuses empty callbacks.
Task PopFront(std::deque<Task>& tasks) {
    if (tasks.empty()) return nullptr;
    Task task = std::move(tasks.front());
    tasks.pop_front();
    return task;
}

}  // namespace

void CAsyncThread::StartAsyncThread() {
    {
        const std::lock_guard lock(mutex);
        asyncThreadRunning = true;
        // Marked alive under the lock, before the thread exists, so that two quick starts cannot
        // both create one. For a worker still draining after a stop, the flag set above is enough
        // to keep it.
        if (std::exchange(workerAlive, true)) return;
    }
    // An ended worker stays joinable until joined, and assigning over a joinable std::thread
    // terminates the program.
    if (thread.joinable()) thread.join();
    thread = std::thread(&CAsyncThread::ThreadUpdate, this);
}

void CAsyncThread::StopAsyncThread() {
    const std::lock_guard lock(mutex);
    asyncThreadRunning = false;
    PulseThread();
}

CAsyncThread::~CAsyncThread() {
    if (!thread.joinable()) return;
    // Tasks may have been queued since an earlier stop ended the worker.
    StartAsyncThread();
    StopAsyncThread();
    thread.join();
}

void CAsyncThread::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    // A task that waited for the worker would wait for itself.
    if (workerId == std::this_thread::get_id()) return;
    // An empty queue is not enough, as the last task may still be running. An ended worker must
    // count too, or the wait would never finish.
    becameIdle.wait(lock, [this] { return !workerAlive || (!busy && asyncThreadQueue.empty()); });
}

void CAsyncThread::Enqueue(Task task) {
    if (!task) return;
    const std::lock_guard lock(mutex);
    asyncThreadQueue.push_back(std::move(task));
    PulseThread();
}

void CAsyncThread::SetQueueEmptyEventOnce(Task callback) {
    const std::lock_guard lock(mutex);
    queueEmptyEventOnce = std::move(callback);
    PulseThread();
}

Task CAsyncThread::NextTask() {
    std::unique_lock lock(mutex);
    busy = false;
    // Waiters can check their condition only once this thread releases the mutex, so they see the
    // state as the wait or the return below leaves it.
    becameIdle.notify_all();
    wakeUp.wait(lock, [this] { return !asyncThreadQueue.empty() || queueEmptyEventOnce || !asyncThreadRunning; });
    busy = true;
    // The order matters: with task A queued, a callback set and a stop requested, three calls give
    // A, then the callback, then the empty task that ends the worker.
    if (!asyncThreadQueue.empty()) return PopFront(asyncThreadQueue);
    if (queueEmptyEventOnce) return std::exchange(queueEmptyEventOnce, nullptr);
    workerAlive = false;
    return nullptr;
}

void CAsyncThread::Report(const std::exception& error) {
    CDebug::LogError(error.what());
    if (ErrorEvent) ErrorEvent(*this, error);
}

void CAsyncThread::ThreadUpdate() {
    pthread_setname_np(pthread_self(), "AsyncWorker");
    {
        const std::lock_guard lock(mutex);
        // Set before the first task runs, so that WaitUntilIdle recognises a call made from inside
        // a task.
        workerId = std::this_thread::get_id();
    }
    while (const Task task = NextTask()) {
        try {
            task();
        } catch (const std::exception& error) {
            Report(error);
        } catch (...) {
            // Anything else that escaped would end the whole program from this thread.
            Report(std::runtime_error("A task threw something that is no exception"));
        }
    }
}

void CCallbackQueue::Add(Task callback) {
    if (!callback) return;
    const std::lock_guard lock(mutex);
    callbacks.push_back(std::move(callback));
}

Task CCallbackQueue::Take() {
    const std::lock_guard lock(mutex);
    return PopFront(callbacks);
}

void CCallbackQueue::Drain() {
    // Take holds the lock only while it removes one callback, so a callback may itself call Add.
    while (const Task callback = Take()) {
        try {
            callback();
        } catch (const std::exception& error) {
            CDebug::LogError(error.what());
        } catch (...) {
            CDebug::LogError("A callback threw something that is no exception");
        }
    }
}

}  // namespace KorvoEngine
