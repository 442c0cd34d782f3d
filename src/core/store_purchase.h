#pragma once

#include "platform/display/group.h"
#include "platform/store/store.h"

namespace palace {

/// Buys gold from the channel's phone store and has the game server confirm each purchase. The recharge screens
/// reach it only through `Game::InAppPurchase`, whichever store is in use.
class StorePurchase {
public:
    virtual ~StorePurchase() = default;

    /// Starts listening to the store. Runs once, at start-up.
    virtual void storeInit() = 0;
    /// Buys package 1 to 5. Its dialogs go on `view` while it is shown.
    virtual bool buyThis_closure(int package, Group& view) = 0;
    virtual void transactionCallback(const StoreTransaction& event) = 0;
    /// Sends the stored receipt for confirmation. A given view takes the dialogs from now on.
    virtual void IAPchecking(Group* view = nullptr) = 0;
    /// Offers to send the stored receipt again.
    virtual void checkingFail() = 0;
};

}  // namespace palace
