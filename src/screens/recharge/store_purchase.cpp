/*
 * Carries a store purchase from the press of a button to the credited gold. `buyThis_closure`
 * starts it, `transactionCallback` receives the store's event, `takePurchase` files the receipt
 * and `IAPchecking` has the game server confirm it. The user file has room for one receipt, so
 * other purchases wait in `held_` until a final answer frees the place. Both stores share this
 * module and differ in their `StoreTraits`.
 */
#include "screens/recharge/store_purchase.h"

#include <algorithm>
#include <array>
#include <deque>

#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/widgets/spinner.h"
#include "platform/widgets/system_alert.h"
#include "screens/recharge/recharge_crediting.h"
#include "screens/recharge/store_dialogs.h"
#include "screens/recharge/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/hub/top_bar.h"
#include "ui/view.h"

namespace palace::recharge {

namespace {

using State = StoreTransaction::State;

/// How the two stores' modules differ.
struct StoreTraits {
    StoreKind kind;
    StoreTexts texts;
    std::string_view confirmation;  ///< the command that confirms a receipt
    Veil confirmationVeil;
    // Whether the signature is filed with the receipt and sent along with it.
    bool keepsSignature;
    std::vector<int> finalRefusals;  ///< the `Stat`s after which a receipt is dropped
    bool showsActivity;              ///< between the purchase and the store's answer
    TextId notAllowed;
    TextId transactionTitle;
    Color lineColor;
    // Words the alert for an event that is not a purchase. As a plain function pointer it can sit
    // in the constant tables below.
    std::string (*describe)(const StoreTexts& texts, const Game& game, const StoreTransaction& transaction);
};

std::string describeForAppStore(const StoreTexts& texts, const Game& game, const StoreTransaction& transaction) {
    const std::string& failed = game.gString[texts.purchaseFailed()];
    switch (transaction.state) {
        case State::Restored: return failed + " restored";
        case State::Refunded: return failed + " refunded";
        case State::Cancelled: return game.gString[texts.purchaseCancelled()] + " cancelled";
        case State::Failed: return failed + ", " + transaction.errorType + ", " + transaction.errorString;
        default: return failed + " Unknown event";
    }
}

// Ignores the first two parameters, which are there to match the `describe` pointer.
std::string describeForGooglePlay(const StoreTexts&, const Game&, const StoreTransaction& transaction) {
    switch (transaction.state) {
        case State::Restored: return "restored";
        case State::Refunded: return "A previously purchased product was refunded by the store.";
        case State::Cancelled: return "Transaction cancelled by user.";
        case State::Failed: return "Transaction failed, type: " + transaction.errorType + " " + transaction.errorString;
        default: return "Unknown event";
    }
}

// Of the refusals, -3 alone drops the receipt; any other keeps it and brings up the retry dialog.
const StoreTraits appStore{
    .kind = StoreKind::AppStore,
    .texts = {"InAppPurchase"},
    .confirmation = "12101",
    .confirmationVeil = Veil::Close,
    .keepsSignature = false,
    .finalRefusals = {-3},
    .showsActivity = true,
    .notAllowed = {"InAppPurchase", 15},
    .transactionTitle = {"InAppPurchase", 14},
    .lineColor = color::apricot,
    .describe = describeForAppStore,
};

// Three refusals are final here, and the signature travels with the receipt. No activity indicator
// is shown while the store works.
const StoreTraits googlePlay{
    .kind = StoreKind::GooglePlay,
    .texts = {"googlePurchase"},
    .confirmation = "12301",
    .confirmationVeil = Veil::UntilReply,
    .keepsSignature = true,
    .finalRefusals = {-3, 2, -2},
    .showsActivity = false,
    .notAllowed = {"googlePurchase", 12},
    .transactionTitle = {"googlePurchase", 11},
    .lineColor = color::primrose,
    .describe = describeForGooglePlay,
};

// Takes out spaces but leaves tabs and line breaks: "ab c" becomes "abc". `takePurchase` compares
// receipts with the filed one in this form.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

class StorePurchaseModule : public StorePurchase {
public:
    StorePurchaseModule(Game& game, const StoreTraits& traits) : game_(game), traits_(traits) {}

    void storeInit() override {
        // The store keeps this callback and may call it when the module is gone. The weak pointer
        // then fails to lock, and the event is dropped before `this` is used.
        game_.platform.store().init(traits_.kind, [this, alive = std::weak_ptr{alive_}](const StoreTransaction& event) {
            if (alive.lock()) transactionCallback(event);
        });
    }

    bool buyThis_closure(int package, Group& view) override {
        overlayParent_ = Handle<Group>{&view};
        UserFile& user = game_.gConfigUser;
        user.data.checkingTimes = 0;
        user.save();

        Store& store = game_.platform.store();
        const std::string product = productOf(package);
        if (!store.isActive()) {
            showUnavailable();
        } else if (!store.canMakePurchases()) {
            // Reached with an active store only, so a player who may not buy reads a different
            // message from one whose store is unavailable.
            alert(game_.gString[traits_.notAllowed], "");
        } else if (!product.empty()) {
            // Stays up until the store's next event, when `transactionCallback` removes it.
            if (traits_.showsActivity) activity_ = showActivityIndicator(game_.platform.stage());
            store.purchase({product});
        } else {
            // An empty product id, from a package outside 1 to 5, ends here and nothing is sent to
            // the store.
            showUnavailable();
        }
        // True on every path, so it does not tell the caller whether a purchase was started.
        return true;
    }

    void transactionCallback(const StoreTransaction& event) override {
        if (event.state == State::Purchased) {
            takePurchase(event);
        } else {
            // There is nothing to credit, so the transaction is finished at once; left open, the
            // store would bring it again.
            game_.platform.store().finishTransaction(event);
            alert(game_.gString[traits_.transactionTitle], traits_.describe(traits_.texts, game_, event));
        }
        // The exchange leaves an empty handle behind, so a later event does not go back to an
        // indicator already removed.
        std::exchange(activity_, {}).remove();
    }

    void IAPchecking(Group* view) override {
        // Null keeps the view of the previous call, which is what retries and held purchases pass.
        if (view) overlayParent_ = Handle<Group>{view};
        // A purchase delivered before the login waits for the recharge screen.
        if (!game_.rt.server() || game_.rt.sessionID.empty()) return;
        // A retry dialog can outlive its receipt, which another confirmation has settled meanwhile.
        const UserRecord& user = game_.gConfigUser.data;
        if (user.receipt.empty()) return;

        const auto overlay = showCheckingOverlay(game_, overlayParent(), traits_.texts);
        // Counts this request until `onEnded`. `takePurchase` reads the count so as not to start a
        // second confirmation beside a running one.
        ++checksOut_;
        // Escaped because a receipt may hold characters that have a meaning of their own in a
        // form.
        Form fields{{"ThirdID", FormValue::urlEscaped(user.receipt)}};
        if (traits_.keepsSignature) fields.set("Signature", FormValue::urlEscaped(user.signature));
        // A confirmation goes through three steps: read the reply, change the data, then redraw. A
        // reply that cannot be read throws in the first, while the receipt is still on file.
        game_.dataNetMod.networkRequest({
            .data = command(game_, traits_.confirmation, fields),
            .openLoading = traits_.confirmationVeil,
            .funcCallBack = steps([this](const Reply& reply) { return readRechargeCredit(game_, reply); },
                                  [this, sent = user.receipt](const promotion::RechargeCredit& credit) {
                                      // Cleared ahead of the redraw, because `redrawVipPanel`
                                      // hides the double-gold marks only when this is false.
                                      game_.rt.data.cost.isDouble = false;
                                      // Names the receipt that was sent, as the one on file may
                                      // have changed by the time of the answer.
                                      settleReceipt(sent, true);
                                      call_rechargeSuccess(game_, credit);
                                      return credit;
                                  },
                                  [this, overlay](const promotion::RechargeCredit& credit) {
                                      overlay.remove();
                                      redrawShownVipPanel(game_);
                                      // The store may report a purchase over the hub.
                                      redrawShownTopBar(game_);
                                      showRechargeSuccess(game_, credit);
                                      takeHeldPurchase();
                                  }),
            .failureListener =
                [this, overlay, sent = user.receipt](const Reply& reply) {
                    overlay.remove();
                    // With Google Play a `Stat` of 2 is final, so the receipt is dropped and no
                    // retry is offered. A `Stat` of 5 keeps the receipt and opens the retry
                    // dialog.
                    const bool isFinal = std::ranges::count(traits_.finalRefusals, reply.integer("Stat")) > 0;
                    settleReceipt(sent, isFinal);
                    if (!isFinal) checkingFail();
                    // A receipt dropped without a word would leave a paid purchase unexplained.
                    prompt(game_, refusalText(game_, reply));
                    // Must follow `settleReceipt`: with the old receipt still on file,
                    // `takePurchase` would put the held purchase straight back into the queue.
                    if (isFinal) takeHeldPurchase();
                },
            .listener =
                [this, overlay] {
                    // Here the receipt is neither settled nor dropped, so the retry finds it on
                    // file.
                    overlay.remove();
                    checkingFail();
                },
            .aloneAlert = true,
            // A lost login keeps the receipt, and leaves no overlay behind.
            .onEnded =
                [this, overlay] {
                    overlay.remove();
                    --checksOut_;
                },
        });
    }

    void checkingFail() override {
        // The retry passes no view, so its overlay goes where `overlayParent` puts it at that
        // moment.
        showRetryDialog(game_, overlayParent(), {.texts = traits_.texts, .lineColor = traits_.lineColor},
                        [this] { IAPchecking(nullptr); });
    }

private:
    /// The store keeps what it has not been told is finished. So a purchase that arrives while another receipt waits
    /// for its answer is held unfinished: should the game end first, the store brings it again at the next start.
    void takePurchase(const StoreTransaction& event) {
        UserFile& user = game_.gConfigUser;
        const std::string receipt = withoutBlanks(event.receipt);
        // With "A" on file, a purchase "B" is held, while "A" arriving again passes through: it is
        // filed once more, finished and confirmed. An empty file takes any receipt.
        if (!user.data.receipt.empty() && user.data.receipt != receipt) {
            // The store can report the same unfinished purchase repeatedly; it is queued once.
            // Held events keep their receipt as delivered, so the raw texts are compared.
            if (std::ranges::none_of(held_, [&](const auto& other) { return other.receipt == event.receipt; })) {
                held_.push_back(event);
            }
            // The held purchase can move on only after the filed receipt has its final answer, so
            // a confirmation is started if none is running.
            if (checksOut_ == 0) IAPchecking(nullptr);
            return;
        }
        // Written before the store forgets it, so that it cannot be lost in between.
        user.data.receipt = receipt;
        if (traits_.keepsSignature) user.data.signature = event.signature;
        user.save();
        game_.platform.store().finishTransaction(event);
        IAPchecking(nullptr);
    }

    void takeHeldPurchase() {
        if (held_.empty()) return;
        // Copied and taken off the queue before `takePurchase`, which may append it again if the
        // file is still occupied.
        const StoreTransaction next = held_.front();
        held_.pop_front();
        takePurchase(next);
    }

    /// After an answer about the receipt `sent`: a final one drops it, unless another has taken its place meanwhile.
    void settleReceipt(const std::string& sent, bool isFinal) {
        UserRecord& user = game_.gConfigUser.data;
        user.checkingTimes = 0;
        // If "A" was sent and "B" is on file by now, "B" stays. The count of checks is reset and
        // the file saved in either case.
        if (isFinal && user.receipt == sent) user.receipt = user.signature = "";
        game_.gConfigUser.save();
    }

    void showUnavailable() {
        const StoreTexts& texts = traits_.texts;
        const bool isSimulator = game_.platform.device().isSimulator();
        alert(game_.gString[isSimulator ? texts.simulatorTitle() : texts.unavailableTitle()],
              game_.gString[isSimulator ? texts.simulatorMessage() : texts.unavailableMessage()]);
    }

    void alert(const std::string& title, const std::string& message) {
        showSystemAlert(game_.platform.stage(), {.title = title, .message = message});
    }

    /// The view of the latest call while it is shown, else the layer above every scene.
    Group& overlayParent() {
        Group* const view = overlayParent_.get();
        // Covers both a view that no longer exists and one that is not on screen, such as a
        // recharge screen left during the check.
        return view && view->isShown() ? *view : topLayer(game_);
    }

    Game& game_;
    // Held by reference, so the traits must outlive the module; the two constants above do.
    const StoreTraits& traits_;
    Handle<Group> overlayParent_;
    Handle<Group> activity_;
    std::deque<StoreTransaction> held_;
    int checksOut_ = 0;  ///< confirmations that are under way
    // Owned by the module alone, so that it expires together with it; the store's callback holds a
    // weak pointer to it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

// Returns null for a channel without a store, so callers must test the result, as the recharge
// screen does before it buys.
std::unique_ptr<StorePurchase> loadStorePurchase(Game& game, Channel channel) {
    switch (channel) {
        case Channel::AppStore: return std::make_unique<StorePurchaseModule>(game, appStore);
        case Channel::GooglePlay:
        case Channel::GooglePlayWithMyCard: return std::make_unique<StorePurchaseModule>(game, googlePlay);
        case Channel::MyCard: break;
    }
    return nullptr;
}

// The products run against the package numbers: package 1 is "ostar5" and package 5 is "ostar1".
// Any other number gives an empty string, which `buyThis_closure` reports as unavailable.
std::string productOf(int package) {
    constexpr std::array products{"ostar5", "ostar4", "ostar3", "ostar2", "ostar1"};
    if (package < 1 || package > static_cast<int>(products.size())) return {};
    return products[static_cast<std::size_t>(package - 1)];
}

}  // namespace palace::recharge
