#pragma once

#include <string>
#include <vector>

#include "core/net/request_layer.h"
#include "rules/mail/mail_gifts.h"

namespace palace::mail {

/// A system mail: its text, and its time as the server wrote it.
struct SystemMail {
    std::string text;
    std::string time;
};

/// Fetches the system mails, which nothing keeps beyond the tab that shows them.
void loadSystemMail(Game& game, Then<std::vector<SystemMail>> then);
/// The mail tab has been opened: its red dot goes until the next login.
void markMailRead(Game& game);

/// Fetches both lists of gifts, and then what a claim reads and changes: the ministers, the beauties and the goods.
/// `onFailed` runs in place of `then` when any of them fails.
void loadGiftMail(Game& game, Then<> then, std::function<void()> onFailed);
/// Claims row `row` of the gift tab, and books what it gives. `then` has the row as claimed.
void claimGift(Game& game, std::size_t row, Then<MailGift> then);
/// Redeems a gift code, with its spaces already taken out, and books the packs that it brings.
void redeemGiftCode(Game& game, const std::string& code, Then<std::vector<AwardCard>> then);

}  // namespace palace::mail
