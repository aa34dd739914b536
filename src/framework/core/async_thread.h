#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace KorvoEngine {

using Task = std::function<void()>;

/// The background worker "AsyncWorker": runs tasks one at a time, in the order queued, outside its lock.
/// It only ever ends on an empty queue, so no queued save is lost.
class CAsyncThread {
public:
    /// Called on the worker after a task has thrown. Set it before the worker starts.
    std::function<void(CAsyncThread&, const std::exception&)> ErrorEvent;

    /// Runs everything still queued and joins the worker.
    ~CAsyncThread();

    /// Starts the worker. There is never a second one: a worker that is running or still draining carries on.
    void StartAsyncThread();
    /// Lets the worker end as soon as the queue is empty, without waiting for that.
    void StopAsyncThread();
    /// Waits until the worker has run everything queued, including what those tasks queue, or has ended. On the worker
    /// itself it returns at once.
    void WaitUntilIdle();
    void PulseThread() { wakeUp.notify_all(); }

    /// May be called from any thread.
    void Enqueue(Task task);
    /// Runs the callback once on the worker, when it next finds its queue empty.
    void SetQueueEmptyEventOnce(Task callback);

private:
    void ThreadUpdate();
    void Report(const std::exception& error);
    /// Waits for work; gives an empty task when the worker is to end.
    Task NextTask();

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::condition_variable becameIdle;
    std::deque<Task> asyncThreadQueue;
    Task queueEmptyEventOnce;
    bool asyncThreadRunning = false;  ///< The worker should wait for more work.
    bool workerAlive = false;         ///< A worker is taking tasks from the queue.
    bool busy = false;                ///< It is running one.
    std::thread thread;
    std::thread::id workerId;  ///< Of the latest worker.
};

/// Callbacks that any thread leaves for the one thread that drains them.
class CCallbackQueue {
public:
    void Add(Task callback);
    /// Runs callbacks in order until none is left, including those added meanwhile. One that throws is dropped.
    void Drain();

private:
    Task Take();

    std::mutex mutex;
    std::deque<Task> callbacks;
};

}  // namespace KorvoEngine
