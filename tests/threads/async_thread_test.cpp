/*
 * Pins down what a worker thread promises about order, errors, stopping and waiting, and how a
 * callback queue drains beside it. The tests use promises to force a certain interleaving, or many
 * rounds to meet it by chance. Results are plain variables without a lock, so they are read only
 * after the worker has gone idle or been destroyed.
 */
#include "framework/core/async_thread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <numeric>
#include <vector>

namespace KorvoEngine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AsyncThread, RunsInOrderPastAFailingTask) {
    std::vector<std::string> ran;
    std::promise<void> allQueued;
    CAsyncThread worker;
    worker.ErrorEvent = [&](CAsyncThread&, const std::exception& error) { ran.push_back(error.what()); };
    worker.StartAsyncThread();
    worker.Enqueue([&] {
        // Holds the worker until the other tasks are queued, so the follow-up must land behind
        // them.
        allQueued.get_future().wait();
        worker.Enqueue([&] { ran.push_back("follow-up"); });
    });
    worker.Enqueue([] { throw std::runtime_error("disk full"); });
    // An int is no std::exception, so the worker has to hand the error event a substitute.
    worker.Enqueue([] { throw 0; });
    worker.Enqueue([&] { ran.push_back("last"); });
    allQueued.set_value();

    worker.WaitUntilIdle();
    EXPECT_THAT(ran, ElementsAre("disk full", HasSubstr("no exception"), "last", "follow-up"));
}

TEST(AsyncThread, LosesNoTaskToAStopARestartOrItsEnd) {
    constexpr int count = 600;
    std::vector<int> ran;
    {
        CAsyncThread worker;
        for (int i = 0; i < count; ++i) {
            // In each group of three, the first task meets a started worker, the second is
            // followed by a stop, and the third is queued while stopped.
            if (i % 3 != 2) worker.StartAsyncThread();
            worker.Enqueue([&ran, i] { ran.push_back(i); });
            if (i % 3 == 1) worker.StopAsyncThread();
        }
    }
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
}

TEST(AsyncThread, AWorkerWokenForATaskRunsItThoughStoppedMeanwhile) {
    for (int round = 0; round < 200; ++round) {
        bool ran = false;
        CAsyncThread worker;
        worker.StartAsyncThread();
        std::promise<void> waiting;
        // Fires once the queue has run empty, so the next task finds the worker waiting or about
        // to wait.
        worker.SetQueueEmptyEventOnce([&] { waiting.set_value(); });
        waiting.get_future().wait();

        worker.Enqueue([&] { ran = true; });
        worker.StopAsyncThread();
        worker.WaitUntilIdle();
        ASSERT_TRUE(ran);
    }
}

TEST(AsyncThread, ATaskThatWaitsForTheWorkerGoesOn) {
    CAsyncThread worker;
    worker.StartAsyncThread();
    std::promise<void> done;
    worker.Enqueue([&] {
        // Called on the worker's own thread, where waiting for this very task to finish would
        // never end.
        worker.WaitUntilIdle();
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    worker.WaitUntilIdle();
}

TEST(CallbackQueue, DrainsWhatTheWorkerAndTheCallbacksAdd) {
    constexpr int count = 1000;
    int answers = 0;
    CCallbackQueue queue;
    CAsyncThread worker;
    worker.StartAsyncThread();
    for (int i = 0; i < count; ++i) {
        worker.Enqueue([&] {
            queue.Add([] { throw std::runtime_error("dropped"); });
            queue.Add([] { throw 0; });
            // Adds to the queue while it is being drained, so callbacks must be able to call Add.
            queue.Add([&] { queue.Add([&] { ++answers; }); });
        });
        queue.Drain();
    }
    worker.WaitUntilIdle();
    // The worker adds nothing more by now, so this drain must leave no answer behind.
    queue.Drain();
    EXPECT_EQ(answers, count);
}

}  // namespace
}  // namespace KorvoEngine
