/*
 * Keeps secrets in the keyring while there is one that answers, and otherwise in encrypted files
 * under the documents folder. Keyring calls are queued for a single worker thread, while their
 * callbacks wait in `pending_` until deliver() runs them on its caller's thread, so deliver() has
 * to be called regularly. A call that waits too long makes the storage drop the worker and fail
 * whatever is pending, which sends unsaved secrets into files. A sealed file takes precedence over
 * the keyring, since it is written when the keyring did not take the secret.
 */
#include "platform/storage/secure_storage.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <openssl/evp.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/log.h"
#include "platform/storage/folder.h"
#include "platform/storage/keyring.h"

namespace palace {

namespace {

// A sealed file is AES-256-GCM: the nonce, the tag, then the cipher text.
constexpr std::size_t keySize = 32;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;
constexpr const char* secretsFolder = "secrets";
constexpr const char* keyFile = "secrets/install.key";
/// Names this folder's items in the keyring, wherever the folder is moved.
constexpr const char* idFile = "secrets/keyring.id";
constexpr std::size_t idSize = 16;
constexpr const char* label = "Palace";
/// How long a closing game waits for the keyring to let go.
constexpr Millis closingPatience = 100ms;

std::string sealedFile(std::string_view key) {
    // Hex keeps slashes and dots in a key from shaping the path: the key "id" gives
    // "secrets/6964.sealed".
    return std::string{secretsFolder} + "/" + toHex(key) + ".sealed";
}

const unsigned char* asBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

enum class Direction { Open = 0, Seal = 1 };

/// Sealing fills `tag`, and opening checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner{EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free};
    EVP_CIPHER_CTX* const cipher = owner.get();
    const bool seals = direction == Direction::Seal;
    std::string output(input.size(), '\0');
    auto* const buffer = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;

    // Opening must set the expected tag before the final step, which checks it, and sealing can
    // read the tag only after that step. The key and nonce are passed without lengths, so callers
    // must supply 32 and 12 bytes, and `tag` must already hold 16.
    const bool succeeded =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, asBytes(key), asBytes(nonce), seals) == 1 &&
        EVP_CipherUpdate(cipher, buffer, &size, asBytes(input), static_cast<int>(input.size())) == 1 &&
        (seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, buffer + size, &size) == 1 &&
        (!seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    return succeeded ? std::optional{output} : std::nullopt;
}

}  // namespace

// A default one means failure with no secret, and is what pending calls get when the worker is
// dropped.
struct SecureStorage::Outcome {
    bool succeeded = false;
    std::optional<std::string> secret;
};

struct SecureStorage::Pending {
    Millis asked;
    std::function<void(const Outcome&)> then;
};

/// What the keyring's thread and the event thread share. The thread holds it too, so that a thread stuck in the
/// keyring may be left behind.
struct SecureStorage::Worker {
    using Call = std::function<Outcome(Keyring&)>;

    explicit Worker(std::shared_ptr<Keyring> service) : keyring(std::move(service)) {}

    static void serve(const std::shared_ptr<Worker>& worker) {
        std::unique_lock lock{worker->mutex};
        for (;;) {
            worker->changed.wait(lock, [&] { return worker->isStopping || !worker->calls.empty(); });
            // Calls still queued are left undone; their callbacks are answered by whoever stops
            // the worker.
            if (worker->isStopping) break;
            auto [id, call] = std::move(worker->calls.front());
            worker->calls.pop_front();
            // The keyring may block for long, and holding the lock meanwhile would stall ask() and
            // deliver().
            lock.unlock();
            Outcome outcome = call(*worker->keyring);
            lock.lock();
            worker->answers.emplace_back(id, std::move(outcome));
        }
        worker->hasEnded = true;
        worker->changed.notify_all();
    }

    /// Asks the call in progress to give up, and waits for it at most `patience`.
    void stop(std::thread& thread, Millis patience) {
        {
            const std::scoped_lock lock{mutex};
            isStopping = true;
        }
        changed.notify_all();
        keyring->cancel();
        std::unique_lock lock{mutex};
        const bool ended = changed.wait_for(lock, patience, [this] { return hasEnded; });
        lock.unlock();
        // Joining an ended thread returns promptly. One still stuck is detached and lives on with
        // its own reference to the worker.
        if (ended) {
            thread.join();
        } else {
            thread.detach();
        }
    }

    std::shared_ptr<Keyring> keyring;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<int, Call>> calls;
    std::deque<std::pair<int, Outcome>> answers;
    bool isStopping = false;
    bool hasEnded = false;
};

SecureStorage::SecureStorage(Folder& documents, std::shared_ptr<Keyring> keyring, std::function<Millis()> now,
                             Millis patience)
    : documents_(documents), now_(std::move(now)), patience_(patience), hasKeyring_(keyring != nullptr) {
    if (!keyring) return;
    worker_ = std::make_shared<Worker>(std::move(keyring));
    thread_ = std::thread{[worker = worker_] { Worker::serve(worker); }};
}

SecureStorage::~SecureStorage() {
    // What the keyring has not taken yet goes into the file, quietly: the game is closing.
    takeOverListener_ = nullptr;
    // This may itself give up and drop the worker, in which case everything pending is already
    // answered.
    deliver();
    if (!worker_) return;
    std::exchange(worker_, nullptr)->stop(thread_, closingPatience);
    for (auto& [id, pending] : std::exchange(pending_, {})) {
        if (pending.then) pending.then({});
    }
}

// A secret from a file is handed over before get() returns, one from the keyring only in a later
// deliver().
void SecureStorage::get(std::string_view key, Found then) {
    if (auto secret = readSealed(key)) {
        // The file is newer than whatever the keyring still holds.
        if (usesKeyring()) ask([item = itemOf(key)](Keyring& keyring) { return keyring.clear(item), Outcome{}; }, {});
        return then(secret);
    }
    if (!usesKeyring()) return then(std::nullopt);
    // The items are built here, on the caller's thread, so the worker never touches the folder.
    ask(
        [item = itemOf(key), byPath = pathItemOf(key)](Keyring& keyring) {
            if (auto secret = keyring.lookUp(item)) return Outcome{true, std::move(secret)};
            // Falls back to an item named by path and moves it: that item is cleared only once the
            // new one is stored, so a refusal loses nothing.
            auto secret = keyring.lookUp(byPath);
            if (secret && keyring.store(item, label, *secret)) keyring.clear(byPath);
            return Outcome{true, std::move(secret)};
        },
        [then = std::move(then)](const Outcome& outcome) { then(outcome.secret); });
}

void SecureStorage::set(std::string_view key, std::string_view secret) {
    if (!usesKeyring()) return keepInFile(key, secret);
    ask(
        [item = itemOf(key), secret = std::string{secret}](Keyring& keyring) {
            return Outcome{keyring.store(item, label, secret), std::nullopt};
        },
        [this, key = std::string{key}, secret = std::string{secret}](const Outcome& outcome) {
            if (outcome.succeeded) {
                // A file left behind would win over the newer secret in the next get().
                documents_.remove(sealedFile(key));
                return;
            }
            keepInFile(key, secret);
            if (!worker_ || isRefused_) return;
            // Asking again would only bring the same prompt back; the item that it holds is an older secret.
            isRefused_ = true;
            ask([item = itemOf(key)](Keyring& keyring) { return keyring.clear(item), Outcome{}; }, {});
        });
}

void SecureStorage::erase(std::string_view key) {
    documents_.remove(sealedFile(key));
    if (usesKeyring()) ask([item = itemOf(key)](Keyring& keyring) { return keyring.clear(item), Outcome{}; }, {});
}

void SecureStorage::deliver() {
    if (!worker_) return;
    std::deque<std::pair<int, Outcome>> answers;
    {
        const std::scoped_lock lock{worker_->mutex};
        // Swapped out so that callbacks run without the lock; they may call ask(), which takes it.
        answers.swap(worker_->answers);
    }
    for (auto& [id, outcome] : answers) {
        auto answered = pending_.extract(id);
        if (answered && answered.mapped().then) answered.mapped().then(outcome);
    }
    // Checked after the answers are handed out, so one that has arrived still counts. With a
    // patience of 3000 ms, a call asked at 1000 is given up by the first deliver() at 4000 or
    // later.
    if (!pending_.empty() && now_() - pending_.begin()->second.asked >= patience_) giveUp();
}

bool SecureStorage::isWaiting() const {
    return !pending_.empty();
}

void SecureStorage::onFileTakesOver(std::function<void(const std::filesystem::path&)> listener) {
    takeOverListener_ = std::move(listener);
}

void SecureStorage::ask(std::function<Outcome(Keyring&)> call, std::function<void(const Outcome&)> then) {
    const int id = ++lastCall_;
    pending_.emplace(id, Pending{now_(), std::move(then)});
    {
        const std::scoped_lock lock{worker_->mutex};
        worker_->calls.emplace_back(id, std::move(call));
    }
    worker_->changed.notify_all();
}

void SecureStorage::giveUp() {
    logWarning("the keyring did not answer in {} s; the secrets go into files until the next start",
               std::chrono::duration_cast<std::chrono::seconds>(patience_).count());
    // `worker_` is emptied before the callbacks run, so a failed set() goes to its file without
    // asking the keyring again.
    std::exchange(worker_, nullptr)->stop(thread_, 0ms);
    for (auto& [id, pending] : std::exchange(pending_, {})) {
        if (pending.then) pending.then({});
    }
}

bool SecureStorage::usesKeyring() const {
    return worker_ && !isRefused_;
}

void SecureStorage::keepInFile(std::string_view key, std::string_view secret) {
    if (!writeSealed(key, secret)) return logWarning("a secret could not be saved in {}", documents_.root().string());
    // Without a keyring from the start, files are the normal place and there is nothing to tell.
    // Otherwise the listener hears of it once.
    if (!hasKeyring_ || hasToldOfFile_ || !takeOverListener_) return;
    hasToldOfFile_ = true;
    takeOverListener_(documents_.root() / secretsFolder);
}

Keyring::Item SecureStorage::itemOf(std::string_view key) {
    std::string id = documents_.read(idFile).value_or("");
    // 16 bytes make 32 hex digits. Any other length gets a new id, under which earlier items are
    // no longer found.
    if (id.size() != 2 * idSize) {
        id = toHex(secureRandomBytes(idSize));
        documents_.write(idFile, id);
    }
    return {{"install", id}, {"name", std::string{key}}};
}

Keyring::Item SecureStorage::pathItemOf(std::string_view key) const {
    return {{"name", std::filesystem::absolute(documents_.root() / key).lexically_normal()}};
}

std::optional<std::string> SecureStorage::readSealed(std::string_view key) const {
    const std::string installKey = documents_.read(keyFile).value_or("");
    const std::string sealed = documents_.read(sealedFile(key)).value_or("");
    // The nonce and tag take 28 bytes, so a file of exactly that size is an empty secret and a
    // 40-byte one holds 12 bytes of text. A failed tag check looks the same to callers as a
    // missing file.
    if (installKey.size() != keySize || sealed.size() < nonceSize + tagSize) return {};
    std::string tag = sealed.substr(nonceSize, tagSize);
    return runCipher(Direction::Open, installKey, sealed.substr(0, nonceSize), sealed.substr(nonceSize + tagSize), tag);
}

bool SecureStorage::writeSealed(std::string_view key, std::string_view secret) {
    std::string installKey = documents_.read(keyFile).value_or("");
    if (installKey.size() != keySize) {
        installKey = secureRandomBytes(keySize);
        // The key must be on disk before anything is sealed with it, or the file could not be
        // opened after a restart.
        if (!documents_.write(keyFile, installKey)) return false;
    }
    // GCM must not meet the same nonce twice under one key, so each write draws a new one.
    const std::string nonce = secureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const auto cipherText = runCipher(Direction::Seal, installKey, nonce, secret, tag);
    return cipherText && documents_.write(sealedFile(key), nonce + tag + *cipherText);
}

}  // namespace palace
