#pragma once

#include <string>
#include <vector>

#include "platform/store/store.h"

namespace palace::playtest {

/// The phone store that a script plays. It begins closed, as a desktop's is, and lasts across relaunches.
class ScriptedStore : public Store {
public:
    enum class Access { Closed, Open, Barred };

    void setAccess(Access access) { access_ = access; }
    /// Reports a transaction, as the store would on the event thread.
    void report(StoreTransaction transaction);

    /// The product ids asked for, in order.
    [[nodiscard]] const std::vector<std::string>& purchases() const { return purchases_; }
    void forgetPurchases() { purchases_.clear(); }
    /// Reported, and not finished yet.
    [[nodiscard]] const std::vector<StoreTransaction>& unfinished() const { return unfinished_; }

    void init(StoreKind kind, Listener listener) override;
    [[nodiscard]] bool isActive() const override { return access_ != Access::Closed; }
    [[nodiscard]] bool canMakePurchases() const override { return access_ == Access::Open; }
    void purchase(const std::vector<std::string>& productIds) override;
    void finishTransaction(const StoreTransaction& transaction) override;

private:
    Access access_ = Access::Closed;
    Listener listener_;
    std::vector<std::string> purchases_;
    std::vector<StoreTransaction> unfinished_;
    int lastIdentifier_ = 0;
};

}  // namespace palace::playtest
