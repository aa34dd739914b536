/*
 * Routes tasks between the main thread and one background worker by comparing the calling thread
 * with the one that constructed the component.
 */
#include "framework/core/thread_controller.h"

#include <stdexcept>

namespace KorvoEngine {

CThreadController& CThreadController::StartAsyncThread() {
    // A worker that was stopped is kept, so a later start reuses it.
    if (!asyncThread) asyncThread.emplace();
    asyncThread->StartAsyncThread();
    return *this;
}

CThreadController& CThreadController::StopAsyncThread() {
    if (asyncThread) asyncThread->StopAsyncThread();
    return *this;
}

void CThreadController::InvokeMain(Task callback) {
    if (InMainThread()) {
        callback();
    } else {
        AddToMainThread(std::move(callback));
    }
}

void CThreadController::InvokeAsync(Task task) {
    if (InMainThread()) {
        AddToAsyncThread(std::move(task));
    } else {
        // Any thread but the main one counts as the worker here.
        task();
    }
}

void CThreadController::AddToAsyncThread(Task task) {
    // Only a worker that was never made fails this test; a stopped one passes.
    if (!asyncThread) throw std::logic_error("The worker thread has not been started");
    asyncThread->Enqueue(std::move(task));
}

void CThreadController::WaitForAsyncTasks() {
    if (asyncThread) asyncThread->WaitUntilIdle();
}

}  // namespace KorvoEngine
