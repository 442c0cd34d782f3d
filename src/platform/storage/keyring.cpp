/*
 * Stores, finds and clears secrets through libsecret's blocking calls, each made with a fresh
 * cancellable. That object is published under a mutex while the call runs, which lets cancel()
 * reach it from another thread. There is room for one such object, so the blocking calls must come
 * one at a time.
 */
#include "platform/storage/keyring.h"

#include <mutex>

#include <libsecret/secret.h>

namespace palace {

namespace {

const SecretSchema schema{"game.palace.Secret",
                          SECRET_SCHEMA_NONE,
                          {{"install", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct HashTableDeleter {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

/// Points into `item`, which must outlive it.
std::unique_ptr<GHashTable, HashTableDeleter> attributesOf(const Keyring::Item& item) {
    // The table has no functions for freeing its entries, so dropping it leaves the strings to
    // `item`.
    std::unique_ptr<GHashTable, HashTableDeleter> table{g_hash_table_new(g_str_hash, g_str_equal)};
    for (const auto& [name, value] : item) {
        g_hash_table_insert(table.get(), const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str()));
    }
    return table;
}

class DesktopKeyring : public Keyring {
    template <class Call>
    auto withCancellable(Call call) {
        GCancellable* const cancellable = g_cancellable_new();
        {
            const std::scoped_lock lock{mutex_};
            current_ = cancellable;
        }
        // The lock is not held here; otherwise cancel() would have to wait for the very call that
        // it should end.
        const auto result = call(cancellable);
        {
            const std::scoped_lock lock{mutex_};
            // Cleared under the lock before the reference is dropped, so that cancel() cannot
            // reach a freed object.
            current_ = nullptr;
        }
        g_object_unref(cancellable);
        return result;
    }

public:
    std::optional<std::string> lookUp(const Item& item) override {
        gchar* const found = withCancellable([&](GCancellable* cancellable) {
            return secret_password_lookupv_sync(&schema, attributesOf(item).get(), cancellable, nullptr);
        });
        if (!found) return {};
        std::string secret{found};
        // The copy is made first, as libsecret's own buffer is wiped and freed here.
        secret_password_free(found);
        return secret;
    }

    bool store(const Item& item, const std::string& label, const std::string& secret) override {
        return withCancellable([&](GCancellable* cancellable) {
            return secret_password_storev_sync(&schema, attributesOf(item).get(), SECRET_COLLECTION_DEFAULT,
                                               label.c_str(), secret.c_str(), cancellable, nullptr);
        });
    }

    void clear(const Item& item) override {
        withCancellable([&](GCancellable* cancellable) {
            return secret_password_clearv_sync(&schema, attributesOf(item).get(), cancellable, nullptr);
        });
    }

    void cancel() override {
        const std::scoped_lock lock{mutex_};
        if (current_) g_cancellable_cancel(current_);
    }

private:
    std::mutex mutex_;
    GCancellable* current_ = nullptr;
};

}  // namespace

std::shared_ptr<Keyring> desktopKeyring() {
    return std::make_shared<DesktopKeyring>();
}

}  // namespace palace
