#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/storage/keyring.h"

namespace palace {

/// A keyring in memory, with the moods of a real one.
class FakeKeyring : public Keyring {
public:
    enum class Mood {
        Answers,
        Refuses,  ///< as after an unlock prompt that was dismissed
        Locked,   ///< waits until `unlock`, as an unlock prompt does; giving up dismisses it
        Deaf,     ///< never answers, and ignores being asked to give up
    };

    explicit FakeKeyring(Mood mood) : mood_(mood) {}
    ~FakeKeyring() override = default;

    std::optional<std::string> lookUp(const Item& item) override {
        if (!wait()) return {};
        const std::scoped_lock lock{mutex_};
        const auto found = items.find(item);
        return found == items.end() ? std::nullopt : std::optional{found->second};
    }
    bool store(const Item& item, const std::string& /*label*/, const std::string& secret) override {
        if (!wait()) return false;
        const std::scoped_lock lock{mutex_};
        items[item] = secret;
        return true;
    }
    void clear(const Item& item) override {
        {
            const std::scoped_lock lock{mutex_};
            cleared.push_back(item);
        }
        if (!wait()) return;
        const std::scoped_lock lock{mutex_};
        items.erase(item);
    }
    void cancel() override {
        const std::scoped_lock lock{mutex_};
        if (mood_ == Mood::Locked) isDismissed_ = true;
        changed_.notify_all();
    }

    void unlock() {
        const std::scoped_lock lock{mutex_};
        mood_ = Mood::Answers;
        changed_.notify_all();
    }
    /// Lets a deaf keyring's calls end, so that no thread outlives the test.
    void release() {
        const std::scoped_lock lock{mutex_};
        isReleased_ = true;
        changed_.notify_all();
    }
    [[nodiscard]] int calls() {
        const std::scoped_lock lock{mutex_};
        return calls_;
    }
    [[nodiscard]] std::map<Item, std::string> held() {
        const std::scoped_lock lock{mutex_};
        return items;
    }

    std::map<Item, std::string> items;
    std::vector<Item> cleared;

private:
    /// Whether the call goes through.
    bool wait() {
        std::unique_lock lock{mutex_};
        ++calls_;
        changed_.wait(
            lock, [this] { return mood_ == Mood::Answers || mood_ == Mood::Refuses || isDismissed_ || isReleased_; });
        return mood_ == Mood::Answers;
    }

    Mood mood_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int calls_ = 0;
    bool isDismissed_ = false;
    bool isReleased_ = false;
};

}  // namespace palace
