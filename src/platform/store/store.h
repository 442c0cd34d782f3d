#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace palace {

/// Which phone store a build sells through.
enum class StoreKind { AppStore, GooglePlay };

/// One purchase as the store reports it.
struct StoreTransaction {
    enum class State { Purchased, Restored, Refunded, Cancelled, Failed, Unknown };

    State state = State::Unknown;
    std::string identifier;  ///< names the transaction when it is finished
    std::string receipt;
    std::string signature;  ///< Google Play's
    std::string errorType;
    std::string errorString;
};

/// The phone's store for purchases within the game. Its events arrive on the event thread.
class Store {
public:
    using Listener = std::function<void(const StoreTransaction&)>;

    virtual ~Store() = default;

    /// Starts listening. The transactions that an earlier run left unfinished are delivered again.
    virtual void init(StoreKind kind, Listener listener) = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
    /// Whether this device is allowed to pay.
    [[nodiscard]] virtual bool canMakePurchases() const = 0;
    virtual void purchase(const std::vector<std::string>& productIds) = 0;
    /// Until then, the store keeps the transaction and delivers it again at the next start.
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
};

/// A desktop has no phone store: this one is never active and reports nothing.
std::shared_ptr<Store> makeDesktopStore();

}  // namespace palace
