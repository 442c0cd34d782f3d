#include "playtest/verbs.h"

#include "platform/audio/audio.h"

namespace palace::playtest {

namespace {

void wait(Session& session, Line& line) {
    session.wait(Millis{line.number()});
}

void suspend(Session& session, Line& line) {
    session.platform().suspend();
    session.wait(1000ms * line.number());
    session.platform().resume();
    session.wait(0ms);
}

void relaunch(Session& session, Line& line) {
    session.relaunch(line.atEnd() ? 0 : static_cast<Seconds>(line.number()));
}

void include(Session& session, Line& line) {
    session.include(line.rest());
}

void lag(Session& session, Line& line) {
    session.platform().http().setDeliveryDelay(Millis{line.number()});
}

void faults(Session& session, Line& line) {
    session.wire().setFaultRate(static_cast<int>(line.number()));
}

template <WireTap::Fault fault>
void spoil(Session& session, Line& line) {
    session.wire().spoilNext(line.word(), fault);
}

void answer(Session& session, Line& line) {
    const std::string cmd = line.word();
    session.wire().answerNext(cmd, line.rest());
}

void forget(Session& session, Line&) {
    session.wire().forget();
    session.platform().audio().forgetPlayed();
}

}  // namespace

const std::map<std::string_view, Verb*>& verbs() {
    using enum WireTap::Fault;
    static const std::map<std::string_view, Verb*> table{
        {"answer", answer},
        {"drag", drag},
        {"drop", spoil<Drop>},
        {"dump", dump},
        {"enter", enter},
        {"expect", expect},
        {"expire", spoil<Expire>},
        {"faults", faults},
        {"forget", forget},
        {"garble", spoil<Garble>},
        {"include", include},
        {"key", key},
        {"lag", lag},
        {"login", login},
        {"monkey", monkey},
        {"refuse", spoil<Refuse>},
        {"relaunch", relaunch},
        {"shot", shot},
        {"stats", stats},
        {"suspend", suspend},
        {"tap", tap},
        {"type", type},
        {"until", until},
        {"wait", wait},
    };
    return table;
}

}  // namespace palace::playtest
