/*
 * Drives the secret storage against keyrings that answer, refuse, wait or never reply, and checks
 * whether a secret ends up in the keyring or in the file. The keyring's calls run on another
 * thread, and their results arrive when the test calls `deliver`. Giving up depends on `now`,
 * which the tests move by hand, while `settle` waits in real time for a keyring that does reply.
 * What lies in the file is read back through a second storage that has no keyring.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/fake_keyring.h"
#include "platform/platform.h"
#include "platform/storage/folder.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

namespace fs = std::filesystem;
using Mood = FakeKeyring::Mood;
using testing::ElementsAre;
using testing::IsEmpty;

// Measured on the fixture's `now`, so no test really waits this long.
constexpr Millis patience = 30s;

/// What a `get` has answered so far.
struct Answer {
    // Kept apart from the secret, because an empty secret is also an answer: nothing was found.
    bool isAnswered = false;
    std::optional<std::string> secret;
};

class KeyringTest : public testing::Test {
protected:
    ~KeyringTest() override {
        // Frees calls still stuck in a deaf or locked keyring. The storages are locals of the
        // tests, so they are gone by now.
        for (const auto& keyring : keyrings_) keyring->release();
    }

    std::shared_ptr<FakeKeyring> keyring(Mood mood) {
        return keyrings_.emplace_back(std::make_shared<FakeKeyring>(mood));
    }
    std::unique_ptr<SecureStorage> storage(std::shared_ptr<Keyring> service, Folder& folder) {
        auto made = std::make_unique<SecureStorage>(
            folder, std::move(service), [this] { return now; }, patience);
        made->onFileTakesOver([this](const fs::path& place) { told.push_back(place); });
        return made;
    }
    std::unique_ptr<SecureStorage> storage(std::shared_ptr<Keyring> service) {
        return storage(std::move(service), documents);
    }
    static std::shared_ptr<Answer> get(SecureStorage& from, std::string_view key) {
        // Shared with the callback, which may run long after this function has returned.
        auto answer = std::make_shared<Answer>();
        from.get(key, [answer](const std::optional<std::string>& secret) { *answer = {true, secret}; });
        return answer;
    }
    /// Waits, in real time, for the keyring's thread.
    static void settle(SecureStorage& storage) {
        // At least 5 seconds in all, so a keyring that never answers fails the test instead of
        // hanging it. `now` stays put, so the storage's patience can't run out here.
        for (int round = 0; round < 5000 && storage.isWaiting(); ++round) {
            std::this_thread::sleep_for(1ms);
            storage.deliver();
        }
        EXPECT_FALSE(storage.isWaiting());
    }
    /// What a storage without a keyring finds in the file.
    std::optional<std::string> inFile(std::string_view key) {
        SecureStorage fileOnly{documents, nullptr, [] { return Millis{}; }};
        // Without a keyring the answer comes within the call, so the secret can be read at once.
        return get(fileOnly, key)->secret;
    }

    Platform platform;
    Folder& documents = platform.documents();
    Millis now{};
    std::vector<fs::path> told;

private:
    std::vector<std::shared_ptr<FakeKeyring>> keyrings_;
};

TEST_F(KeyringTest, AKeyringThatNeverAnswersIsGivenUpAndTheFileTakesOver) {
    const auto deaf = keyring(Mood::Deaf);
    const auto secrets = storage(deaf);
    const auto answer = get(*secrets, "password");

    now = patience - 1ms;
    secrets->deliver();
    EXPECT_FALSE(answer->isAnswered) << "it waits, and nothing else does";

    // The limit itself counts as too long: at 29.999 seconds the storage still waits, at 30 it
    // gives up and answers with nothing.
    now = patience;
    secrets->deliver();
    EXPECT_TRUE(answer->isAnswered);
    EXPECT_EQ(answer->secret, std::nullopt);

    secrets->set("password", "芝麻開門");
    secrets->set("password", "hunter22");
    EXPECT_EQ(inFile("password"), "hunter22");
    EXPECT_THAT(told, ElementsAre(documents.root() / "secrets")) << "once, where the file lies";
    // It may be none, as the keyring's thread need not have reached its call yet.
    EXPECT_LE(deaf->calls(), 1) << "not asked again in this run";
}

TEST_F(KeyringTest, AStoreThatTimesOutGoesIntoTheFile) {
    const auto locked = keyring(Mood::Locked);
    const auto secrets = storage(locked);
    secrets->set("password", "hunter22");
    // The store is still waiting for the unlock; giving up must write the pending secret to the
    // file, not drop it.
    now = patience;
    secrets->deliver();
    EXPECT_EQ(inFile("password"), "hunter22");
    EXPECT_THAT(told, ElementsAre(documents.root() / "secrets"));
}

TEST_F(KeyringTest, ARefusedStoreGoesIntoTheFileAndTheStaleItemIsRemoved) {
    const auto refusing = keyring(Mood::Refuses);
    const auto secrets = storage(refusing);
    secrets->set("password", "hunter22");
    settle(*secrets);
    // The keyring has refused once, so this one goes straight to the file, and neither the notice
    // nor the removal is repeated.
    secrets->set("password", "hunter23");
    settle(*secrets);

    EXPECT_EQ(inFile("password"), "hunter23");
    EXPECT_THAT(told, ElementsAre(documents.root() / "secrets"));
    // The keyring notes the item before it refuses, so the removal is seen although it didn't go
    // through.
    ASSERT_EQ(refusing->cleared.size(), 1U);
    EXPECT_EQ(refusing->cleared[0].at("name"), "password");
    EXPECT_EQ(refusing->calls(), 2) << "one refusal, one removal, then the file alone";
}

TEST_F(KeyringTest, AnAnsweringKeyringHoldsTheSecretAndNoFileDoes) {
    const auto answering = keyring(Mood::Answers);
    auto secrets = storage(answering);
    secrets->set("password", "hunter22");
    settle(*secrets);
    EXPECT_EQ(inFile("password"), std::nullopt);

    // A new storage has nothing in memory, so the secret must come out of the keyring.
    secrets = storage(answering);
    const auto answer = get(*secrets, "password");
    settle(*secrets);
    EXPECT_EQ(answer->secret, "hunter22");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(KeyringTest, TheItemFollowsAMovedFolder) {
    const auto answering = keyring(Mood::Answers);
    fs::create_directory(documents.root() / "before");
    Folder before{documents.root() / "before"};
    auto secrets = storage(answering, before);
    secrets->set("password", "hunter22");
    settle(*secrets);
    // The storage works on the folder, so it is closed before the folder is renamed.
    secrets.reset();

    fs::rename(documents.root() / "before", documents.root() / "after");
    Folder after{documents.root() / "after"};
    secrets = storage(answering, after);
    const auto answer = get(*secrets, "password");
    settle(*secrets);
    // Found under the new path, so the item's identity can't depend on where the folder lies.
    EXPECT_EQ(answer->secret, "hunter22");
}

TEST_F(KeyringTest, AnItemNamedByTheFolderPathIsFoundAndRenamed) {
    const auto answering = keyring(Mood::Answers);
    const Keyring::Item byPath{{"name", (documents.root() / "password").string()}};
    // Written without the lock, which is fine while no storage, and so no other thread, uses this
    // keyring.
    answering->items[byPath] = "hunter22";
    const auto secrets = storage(answering);
    const auto answer = get(*secrets, "password");
    settle(*secrets);

    EXPECT_EQ(answer->secret, "hunter22");
    const auto held = answering->held();
    // A single item means that the secret was moved to its new name, not copied beside the old
    // one.
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held.begin()->first.at("name"), "password");
    EXPECT_EQ(held.begin()->second, "hunter22");
}

TEST_F(KeyringTest, TheFileIsNewerThanTheKeyringItem) {
    {
        SecureStorage fileOnly{documents, nullptr, [] { return Millis{}; }};
        fileOnly.set("password", "fresh");
    }
    const auto answering = keyring(Mood::Answers);
    auto secrets = storage(answering);
    secrets->set("password", "stale");
    settle(*secrets);
    {
        SecureStorage fileOnly{documents, nullptr, [] { return Millis{}; }};
        // Written after the keyring took "stale", which makes the file the newer of the two. The
        // inner scope closes this storage before the next one opens the folder.
        fileOnly.set("password", "fresh");
    }

    secrets = storage(answering);
    const auto answer = get(*secrets, "password");
    EXPECT_TRUE(answer->isAnswered) << "at once";
    EXPECT_EQ(answer->secret, "fresh");
    // The answer didn't wait for the keyring, but the removal of its item does.
    settle(*secrets);
    EXPECT_THAT(answering->held(), IsEmpty()) << "the stale item is removed";
}

TEST_F(KeyringTest, ClosingDoesNotWaitForAStuckKeyringAndKeepsWhatItHadNotTaken) {
    const auto deaf = keyring(Mood::Deaf);
    auto secrets = storage(deaf);
    secrets->set("password", "hunter22");

    const auto start = std::chrono::steady_clock::now();
    // The store is stuck and `now` is still 0, so patience hasn't run out: closing itself must
    // write the secret to the file and leave the stuck call behind. The fixture's destructor lets
    // that call end later.
    secrets.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "a wait for it would never end";
    EXPECT_EQ(inFile("password"), "hunter22");
    EXPECT_THAT(told, IsEmpty()) << "the closing game has no one to tell";
}

}  // namespace
}  // namespace palace
