/*
 * Steers a run as a whole (its time, launches, network and store) and holds the table that leads
 * from a line's first word to its function. Each verb takes its arguments off the `Line` in order
 * and acts through the `Session`, so the order of the reads is the syntax of the script. Route
 * verbs only leave a function with the wire tap, which calls it when a later route request passes.
 */
#include "playtest/verbs.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/audio/audio.h"
#include "realm/services/route_service.h"

namespace palace::playtest {

namespace {

void wait(Session& session, Line& line) {
    session.wait(Millis{line.number()});
}

void suspend(Session& session, Line& line) {
    // The wait stands between the two calls so that the time passes while the game is suspended.
    // The number is in seconds here, while `wait` and `lag` take milliseconds: `suspend 90`
    // advances by 90000 ms.
    session.platform().suspend();
    session.wait(1000ms * line.number());
    session.platform().resume();
    session.wait(0ms);
}

/// "idle SECONDS": runs the window in real time, left alone, and prints the share of a core it took and its frames.
void idle(Session& session, Line& line) {
    Platform& platform = session.platform();
    const Millis time = 1000ms * line.number();
    const std::size_t framesBefore = platform.framesShown();
    // `std::clock` counts the processor time of the process, not the time that passes. Half a
    // second of it over `idle 10` prints 5.0 percent.
    const std::clock_t start = std::clock();
    platform.runFor(time);
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double seconds = std::chrono::duration<double>(time).count();
    fmt::print("{{\"idleS\":{},\"percentOfCore\":{:.1f},\"framesPerS\":{:.1f}}}\n", seconds, 100 * cpuSeconds / seconds,
               static_cast<double>(platform.framesShown() - framesBefore) / seconds);
    // For whoever watches the output while the game runs on.
    std::fflush(stdout);
}

void relaunch(Session& session, Line& line) {
    session.relaunch(line.atEnd() ? 0 : static_cast<Seconds>(line.number()));
}

void channel(Session& session, Line& line) {
    const int number = static_cast<int>(line.number());
    // The check has to come before the cast, because `static_cast` would turn an out-of-range
    // number into a `Channel` without complaint.
    if (number < 1 || number > 4) fail("a channel is 1 to 4");
    session.relaunchOn(static_cast<Channel>(number));
}

void include(Session& session, Line& line) {
    session.include(line.rest());
}

void lag(Session& session, Line& line) {
    session.platform().http().setDeliveryDelay(Millis{line.number()});
}

void faults(Session& session, Line& line) {
    // At 0 the dice are off. Requests that a planned answer or a planned fault takes care of never
    // reach the dice.
    session.wire().setFaultRate(static_cast<int>(line.number()));
}

// The fault is a template argument so that each instance has the plain `Verb` signature and fits
// the table as a function pointer.
template <WireTap::Fault fault>
void spoil(Session& session, Line& line) {
    session.wire().spoilNext(line.word(), fault);
}

void answer(Session& session, Line& line) {
    // The command is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. Inside one call, `rest` could run first and swallow the command.
    const std::string cmd = line.word();
    session.wire().answerNext(cmd, line.rest());
}

/// "webpay on|off": from the next launch on, the route offers the web payment or not. Its two pages stand on the
/// realm's address, which serves none, so a script answers them with `answer page`.
void webpay(Session& session, Line& line) {
    const std::string word = line.word();
    // An empty function clears the slot, which `route` shares: `webpay off` also ends what `route`
    // set, and of `webpay on` and `route` the later one wins.
    if (word == "off") return session.wire().answerRoute({});
    if (word != "on") fail("the web payment is on or off");
    // Taken by value, since the wire tap keeps the lambda beyond this call and beyond the
    // application that a relaunch replaces.
    const double version = session.game().gSetting.update.version;
    session.wire().answerRoute([version](std::string_view host) {
        const realm::WebPaymentPages pages{.ingame = std::string{host} + "/webpay/ingame.aspx",
                                           .billing = std::string{host} + "/webpay/billing.aspx"};
        return realm::routeReply(host, version, &pages);
    });
}

/// "route {JSON}": from the next launch on, the route's switches carry these fields, in place of the realm's own.
void route(Session& session, Line& line) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so the one check below catches both bad JSON and a list or a bare number.
    const auto fields = nlohmann::json::parse(line.rest(), nullptr, false);
    if (!fields.is_object()) fail("the route's switches are a JSON record");
    const double version = session.game().gSetting.update.version;
    session.wire().answerRoute([version, fields](std::string_view host) {
        auto reply = nlohmann::json::parse(realm::routeReply(host, version, nullptr));
        // Fields of the same name are replaced and the others stay. A nested record is replaced as
        // a whole, not merged.
        reply["other"].update(fields);
        return reply.dump();
    });
}

void forget(Session& session, Line&) {
    // Clears only the record of what was sent. Planned answers, planned faults, the fault rate and
    // the route function stay in force.
    session.wire().forget();
    session.platform().audio().forgetPlayed();
    session.store().forgetPurchases();
}

/// "store open|closed|barred", or "store STATE [RECEIPT [SIGNATURE]]" for a transaction that the store reports.
void store(Session& session, Line& line) {
    using Access = ScriptedStore::Access;
    using State = StoreTransaction::State;
    static const std::map<std::string, Access, std::less<>> accesses{
        {"open", Access::Open}, {"closed", Access::Closed}, {"barred", Access::Barred}};
    static const std::map<std::string, State, std::less<>> states{
        {"purchased", State::Purchased}, {"restored", State::Restored}, {"refunded", State::Refunded},
        {"cancelled", State::Cancelled}, {"failed", State::Failed},     {"unknown", State::Unknown}};

    const std::string word = line.word();
    if (const auto access = accesses.find(word); access != accesses.end()) {
        return session.store().setAccess(access->second);
    }
    const auto state = states.find(word);
    if (state == states.end()) fail("\"{}\" is no state of a store", word);
    StoreTransaction transaction{.state = state->second};
    // The same two optional arguments land in different fields: `store purchased R S` fills
    // receipt and signature, `store failed E some text` fills errorType with "E" and errorString
    // with "some text".
    std::string& first = state->second == State::Purchased ? transaction.receipt : transaction.errorType;
    std::string& second = state->second == State::Purchased ? transaction.signature : transaction.errorString;
    if (!line.atEnd()) first = line.word();
    if (!line.atEnd()) second = line.rest();
    // The lambda borrows `transaction` by reference, so it must have run before this function
    // returns.
    session.platform().stage().dispatch([&] { session.store().report(transaction); });
    session.wait(0ms);
}

}  // namespace

const std::map<std::string_view, Verb*>& verbs() {
    using enum WireTap::Fault;
    // Built on the first call. The keys are views of string literals, so they stay valid for the
    // whole run. A verb defined in another file also needs its declaration in verbs.h.
    static const std::map<std::string_view, Verb*> table{
        {"answer", answer},     {"block", block},       {"drag", drag},
        {"drop", spoil<Drop>},  {"dropfile", dropFile}, {"dump", dump},
        {"enter", enter},       {"expect", expect},     {"expire", spoil<Expire>},
        {"faults", faults},     {"forget", forget},     {"garble", spoil<Garble>},
        {"idle", idle},         {"include", include},   {"key", key},
        {"lag", lag},           {"login", login},       {"monkey", monkey},
        {"picture", picture},   {"press", press},       {"refuse", spoil<Refuse>},
        {"relaunch", relaunch}, {"release", release},   {"channel", channel},
        {"route", route},       {"shot", shot},         {"stats", stats},
        {"store", store},       {"suspend", suspend},   {"tap", tap},
        {"type", type},         {"unblock", unblock},   {"until", until},
        {"wait", wait},         {"webpay", webpay},     {"wheel", wheel},
    };
    return table;
}

}  // namespace palace::playtest
