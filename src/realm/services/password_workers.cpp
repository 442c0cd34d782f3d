/*
 * Runs tasks from one shared queue on a fixed set of threads, started in order of arrival. The
 * mutex guards the queue alone, so the tasks themselves run side by side.
 */
#include "realm/services/password_workers.h"

#include <sys/resource.h>
#include <unistd.h>

namespace palace::realm {

namespace {

/// Linux gives each thread a niceness of its own.
constexpr int lowPriority = 10;

}  // namespace

PasswordWorkers::PasswordWorkers(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

PasswordWorkers::~PasswordWorkers() {
    // All are told to stop before `threads_`, the last member and so the first destroyed, joins
    // them one by one.
    for (std::jthread& thread : threads_) thread.request_stop();
    ready_.notify_all();
}

void PasswordWorkers::enqueue(std::function<void()> task) {
    {
        const std::scoped_lock lock{mutex_};
        tasks_.push_back(std::move(task));
    }
    ready_.notify_one();
}

void PasswordWorkers::serve(const std::stop_token& stop) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowPriority);
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock{mutex_};
            // After a stop this still returns true while tasks are queued, so they are finished
            // and no caller of `run` is left waiting.
            if (!ready_.wait(lock, stop, [this] { return !tasks_.empty(); })) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace palace::realm
