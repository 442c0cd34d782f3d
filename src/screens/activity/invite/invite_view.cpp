/*
 * Draws the invitation from player().invitation: a top block with the figures and the button for a
 * code, and a scrolling list with a row for each reward. The load asks the server first and draws
 * both parts on the reply. A claim shows the reward and loads again when that box closes, so the
 * rows take their new states from the server. An accepted code closes the dialog and redraws the
 * top block alone.
 */
#include "screens/activity/invite/invite_view.h"

#include <fmt/format.h>

#include "platform/device/device.h"
#include "platform/widgets/text_field.h"
#include "rules/events/invitation.h"
#include "screens/activity/invite/invite_actions.h"
#include "screens/activity/invite/texts.h"
#include "screens/activity/rewards/reward_pieces.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::activity {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;
// The top block
constexpr Point topPanel{240, 218};
constexpr double topTextX = 58;  // clear of the panel's corners
constexpr double invitedY = 200;
constexpr double ownCodeY = 236;
constexpr Point codeButton{372, 218};
constexpr FigureStyle topStyle{.label = {.size = 24, .color = color::apricot},
                               .value = {.size = 24, .color = color::amber, .bold = true}};
// The list of rewards
constexpr Rect listArea{30, 262, 420, 520};
constexpr double listBottomPadding = 20;
// Row i starts at 130 * i, so the third row stands at 260.
constexpr double rowStep = 130;
constexpr RewardCardStyle cardStyle{.plate = "image/civilization/box.png"};
constexpr TextStyle conditionStyle{.size = 20, .color = color::apricot, .bold = true};
// Within a row, from its top left corner
constexpr Point rowPlate{210, 63};
constexpr Point rowCard{72, 60};
constexpr double rowTextX = 136;
constexpr double oneLineY = 63;
constexpr double firstLineY = 45;
constexpr double secondLineY = 82;
constexpr Point rowButton{355, 63};
// The dialog for another player's code
constexpr double dialogTop = 290;
constexpr double dialogHeight = 250;
constexpr double dialogRise = 120;  // clear of a phone's keyboard
constexpr Point dialogPrompt{240, 362};
constexpr TextStyle promptStyle{.size = 26, .color = color::apricot, .bold = true};
constexpr Point codeFrame{240, 412};
constexpr Size codeFieldSize{240, 36};
constexpr Size androidCodeFieldSize{240, 44};
constexpr double codeFontSize = 26;
constexpr double androidCodeFontSize = 22;
constexpr double dialogButtonsY = 478;
constexpr double confirmX = 150;
constexpr double cancelX = 330;

}  // namespace

// The top group has to exist before the load, as the reply clears and refills it.
InviteView::InviteView(Parent parent, Game& game) : View(parent, game) {
    top_ = addGroup();
    load();
}

void InviteView::load() {
    loadInvitation(game_, whileShown([this] {
                       content_Top_Creat();
                       drawList();
                   }));
}

void InviteView::content_Top_Creat() {
    top_->clear();
    const Invitation& invitation = player().invitation;
    top_->addImage("image/smallBackGround/33.png", topPanel);
    addFigure(*top_, text(invite_texts::invitedLabel), invitation.invitedNum, {topTextX, invitedY}, topStyle);
    // While the rule holds the player's own code back, a text takes its place.
    const std::string code =
        showsOwnInvitationCode(player()) ? invitation.invitationCode : text(invite_texts::codeNotYetShown);
    addFigure(*top_, text(invite_texts::ownCodeLabel), code, {topTextX, ownCodeY}, topStyle);
    if (offersCodeEntry(player())) {
        addButton(game_, *top_, ButtonImages::withOver("image/activity/button/inviteBtn.png"), codeButton,
                  [this] { openCodeDialog(); });
    }
}

// Builds a new scroller on each load, so the list starts at its top again. The first time, the
// handle is still empty.
void InviteView::drawList() {
    list_.remove();
    list_ = add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    const auto& rewards = player().invitation.awardList;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto row = list_->content().addGroup({0, rowStep * static_cast<double>(i)});
        drawRow(*row, i);
    }
}

void InviteView::drawRow(Group& row, std::size_t index) {
    // The claim button keeps the index, not this reference, since a load may replace the list
    // after the row is drawn.
    const InvitationReward& reward = player().invitation.awardList.at(index);
    row.addImage("image/smallBackGround/1.png", rowPlate);
    addRewardCard(game_, row, reward.reward, rowCard, cardStyle);

    const std::string count = std::to_string(reward.inviteeCount);
    // With an inviteeLevel of 1 the level is left out and the condition fits one line. Otherwise
    // it takes two: for 3 invitees of level 20, the second line holds both figures.
    if (reward.inviteeLevel == 1) {
        row.addText(text(invite_texts::conditionStart) + count + text(invite_texts::conditionEnd), conditionStyle,
                    {rowTextX, oneLineY, fromLeft});
    } else {
        row.addText(text(invite_texts::levelConditionHead), conditionStyle, {rowTextX, firstLineY, fromLeft});
        row.addText(text(invite_texts::levelConditionStart) + count + text(invite_texts::levelConditionMiddle) +
                        std::to_string(reward.inviteeLevel),
                    conditionStyle, {rowTextX, secondLineY, fromLeft});
    }

    switch (reward.state) {
        case InvitationReward::State::Claimable:
            addButton(game_, row, ButtonImages::withOver("image/mailScene/button/get.png"), rowButton,
                      [this, index] { claim(index); });
            break;
        // From here on plain pictures stand in the button's place, so a row that is not claimable
        // takes no claim.
        case InvitationReward::State::Claimed: row.addImage("image/recharge/yilingqu.png", rowButton); break;
        default: row.addImage("image/mailScene/button/notGet.png", rowButton); break;
    }
}

void InviteView::claim(std::size_t index) {
    claimInvitationReward(game_, index, whileShown([this](const AwardCard& reward) { showClaimed(reward); }));
}

// Items and gifts carry their count in the name, which then ends in x3 for three; for the other
// types the card gets the count itself.
void InviteView::showClaimed(const AwardCard& reward) {
    CardOptions card{.typeID = reward.type, .sizeID = CardSize::Medium, .setID = reward.id};
    if (reward.type == AwardType::Item) {
        card.name = fmt::format("{}x{}", awardTitle(game_, reward), reward.count);
    } else if (reward.type == AwardType::DynamicGift) {
        card.name = fmt::format("{}x{}", reward.name, reward.count);
    } else {
        card.count = reward.count;
    }
    // The claim leaves the row's state as it was, so closing the box asks for the invitation
    // again.
    awardBox(game_, *newHead(game_, topLayer(game_), card), {.onClose = whileShown([this] { load(); })});
}

// Keeps the box in dialog_, because the accepted code takes it down, not the confirm button. After
// a refused entry the typed text is still there.
void InviteView::openCodeDialog() {
    const auto box = getBoxInfo(game_, *this, {.y = dialogTop, .heightCount = dialogHeight});
    dialog_ = box;
    box->addImage("image/activity/other/InviteImg.png", box->frame().titlePosition());
    box->addText(text(invite_texts::codePrompt), promptStyle, dialogPrompt);
    box->addImage("image/prince/backGround/nameBox.png", codeFrame);
    // Android gets a taller field with smaller type: 44 high at size 22, against 36 at size 26.
    const bool isAndroid = game_.platform.device().platformName() == "Android";
    const auto field = addTextField(game_.platform, *box,
                                    {.size = isAndroid ? androidCodeFieldSize : codeFieldSize,
                                     .fontSize = isAndroid ? androidCodeFontSize : codeFontSize,
                                     .color = color::ivory,
                                     .hasBackground = false},
                                    codeFrame);
    field->setReturnKey("done");
    box->riseWhileTyping(*field, dialogRise);
    // The keyboard's own key only takes the focus away; the code goes out with the confirm button.
    field->onInput([field](const FieldEvent& event) {
        if (event.phase == FieldPhase::Submitted) field->blur();
    });
    const auto dropFocus = [field] {
        if (field) field->blur();
    };
    const auto confirm = [this, field, dropFocus] {
        dropFocus();
        // The field's handle may be empty by now, which then counts as nothing typed.
        const std::string typed = field ? field->text() : "";
        if (typed.empty()) return prompt(game_, text(invite_texts::codeMissing));
        // Checked again after cleaning: an entry of blanks alone passes the first check, but
        // leaves an empty code and gets the other message.
        const std::string code = invitationCodeAsTyped(typed);
        if (code.empty()) return prompt(game_, text(invite_texts::codeBlank));
        enterInvitationCode(game_, code,
                            whileShown([this](const std::vector<AwardCard>& awards) { onCodeAccepted(awards); }));
    };
    const auto close = [box, dropFocus] {
        dropFocus();
        box->remove();
    };
    addButton(game_, *box, ButtonImages::withOver("image/prince/button/queding2.png"), {confirmX, dialogButtonsY},
              confirm);
    addButton(game_, *box, ButtonImages::withOver("image/prince/button/quxiao2.png"), {cancelX, dialogButtonsY}, close);
}

// The reward list stays as drawn. The top block is drawn again because the request has set
// isRelate.
void InviteView::onCodeAccepted(const std::vector<AwardCard>& awards) {
    dialog_.remove();
    bounceOff(game_, awards);
    content_Top_Creat();
}

}  // namespace palace::activity
