/*
 * Stands in for the phone's store on a desktop: both questions answer no, and init drops its
 * listener, so no purchase or event ever comes back.
 */
#include "platform/store/store.h"

namespace palace {

namespace {

class DesktopStore : public Store {
public:
    void init(StoreKind, Listener) override {}
    [[nodiscard]] bool isActive() const override { return false; }
    [[nodiscard]] bool canMakePurchases() const override { return false; }
    void purchase(const std::vector<std::string>&) override {}
    void finishTransaction(const StoreTransaction&) override {}
};

}  // namespace

std::shared_ptr<Store> makeDesktopStore() {
    return std::make_shared<DesktopStore>();
}

}  // namespace palace
