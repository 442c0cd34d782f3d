/*
 * Picks a kind of role from the line's one word, then drives the game by the pictures on screen
 * from the title to a logged-in role. The kind is set before the first tap and put back to
 * Newcomer once a name is taken, so a later login starts from the plain case.
 */
#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

constexpr int maxNameRolls = 200;

bool shows(Session& session, std::string_view image) {
    return !session.find("image", image).empty();
}

void takeQuickAccount(Session& session) {
    // Whichever comes first ends the wait; the box has to be answered before the account button is
    // tapped.
    session.waitUntil([&] { return shows(session, "button/shiwan.png") || shows(session, "notice/box.png"); });
    if (shows(session, "notice/box.png")) session.run("tap image button/yes.png");
    session.run("tap image button/shiwan.png");
    session.run("until image route/kaishiText.png");
    session.run("until no image other/loading2.png");
}

/// Rolls the dice until the server takes a name: an earlier login of the same seed has used the first ones.
void nameRole(Session& session) {
    session.run("tap image route/kaishiText.png");
    session.run("until image login/dice.png");
    session.wait(250ms);
    for (int roll = 0; roll < maxNameRolls; ++roll) {
        session.run("tap image common/button/ok.png");
        // The verdict is read off the screen once no request is out: dice still shown mean that
        // the name was refused.
        session.waitUntil([&] { return session.platform().http().pending() == 0; });
        if (!shows(session, "login/dice.png")) return;
        session.wait(2s);  // the refusal's toast blocks the screen
        session.run("tap image login/dice.png");
    }
    fail("the server takes no name");
}

}  // namespace

void login(Session& session, Line& line) {
    using enum realm::RoleStart;
    const std::map<std::string, realm::RoleStart> starts{
        {"new", Newcomer},  {"graduate", Graduate}, {"payer", Payer},  {"veteran", Veteran},
        {"patron", Patron}, {"parent", Parent},     {"pauper", Pauper}};
    const std::string who = line.word();
    if (!starts.contains(who)) fail("\"{}\" is not new, graduate, payer, veteran, patron, parent or pauper", who);

    // The realm asks the session for this value by a callback, so it must stand before the taps
    // that create the role.
    session.startRolesAs(starts.at(who));
    takeQuickAccount(session);
    nameRole(session);
    session.startRolesAs(Newcomer);
    if (!session.waitUntil([&] { return !session.game().rt.RoleID.empty(); })) fail("the role was not logged in");
}

}  // namespace palace::playtest
