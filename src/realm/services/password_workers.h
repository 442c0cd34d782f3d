#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace palace::realm {

/// Takes password hashes on threads of their own at a low priority, each of which takes a core and much memory for a
/// tenth of a second: a stream of logins then has what the machine can spare, not what the game needs.
class PasswordWorkers {
public:
    explicit PasswordWorkers(int count);
    ~PasswordWorkers();
    PasswordWorkers(const PasswordWorkers&) = delete;
    PasswordWorkers& operator=(const PasswordWorkers&) = delete;

    /// Runs `hash` on one of the workers, and waits for its result or its exception.
    template <class Hash>
    auto run(Hash hash) {
        auto task = std::make_shared<std::packaged_task<decltype(hash())()>>(std::move(hash));
        auto result = task->get_future();
        enqueue([task] { (*task)(); });
        return result.get();
    }

private:
    void enqueue(std::function<void()> task);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::jthread> threads_;
};

}  // namespace palace::realm
