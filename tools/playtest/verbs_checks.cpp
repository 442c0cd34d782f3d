/*
 * Reads what a script line claims about the run and fails when it does not hold. `readCondition`
 * parses the line once into a function that can be asked again and again; `until` hands it to the
 * session to ask as time passes, and `expect` asks it a single time. The special checks of
 * `expect` bypass that function and look at the wire, the visited names or the pop-ups directly.
 */
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"
#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

using Condition = std::function<bool()>;

template <class Texts>
bool anyContains(const Texts& texts, const std::string& part) {
    // An empty `part` is found in every text, so the question becomes whether the list has an
    // entry at all.
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

/// "[no] scene|text|image|sound|url|request|purchase S"
Condition readCondition(Session& session, Line& line) {
    // Negates whatever the remaining words say, so a second "no" cancels the first.
    if (line.accept("no")) return std::not_fn(readCondition(session, line));
    const std::string kind = line.word();
    const std::string part = line.rest();
    // The scene name must match in full, as must the command of a request; the other kinds accept
    // a part. The lambdas copy `part` because they outlive this call, and they ask the session
    // afresh each time.
    if (kind == "scene") return [&session, part] { return session.platform().scenes().currentName() == part; };
    if (kind == "text" || kind == "image") return [&session, kind, part] { return !session.find(kind, part).empty(); };
    if (kind == "sound") return [&session, part] { return anyContains(session.platform().audio().played(), part); };
    if (kind == "url") return [&session, part] { return anyContains(session.platform().device().openedUrls(), part); };
    if (kind == "request") return [&session, part] { return session.wire().last(part) != nullptr; };
    if (kind == "purchase") return [&session, part] { return anyContains(session.store().purchases(), part); };
    fail("\"{}\" is nothing to look for", kind);
}

/// Each word is "Field=Value", "Field" for any value, or "!Field" for none.
void expectRequest(Session& session, Line& line) {
    const std::string cmd = line.word();
    const WireTap::Sent* const sent = session.wire().last(cmd);
    if (!sent) fail("{} was not sent", cmd);

    while (!line.atEnd()) {
        const std::string wanted = line.word();
        const bool mustLack = wanted.starts_with('!');
        const std::size_t equals = wanted.find('=');
        // `mustLack` serves as the start offset, 1 to skip the "!". "Gold=5" has its sign at 3,
        // which gives the name "Gold" cut to three letters were it not for the count: the sign
        // stands at 4, so four letters are taken. "!Gold" has none, and the count runs to the end.
        const auto field = sent->fields.find(wanted.substr(mustLack, equals));
        if (field == sent->fields.end()) {
            if (!mustLack) fail("{} lacks {}", cmd, wanted);
        } else if (mustLack || (equals != std::string::npos && field->second != wanted.substr(equals + 1))) {
            fail("{} carried {}={}", cmd, field->first, field->second);
        }
    }
}

void expectVisited(Session& session) {
    std::vector<std::string> names = session.platform().scenes().names();
    for (const auto& showcase : session.application().showcases()) names.push_back(showcase.first);
    // Starts from all names there are and strikes out those visited, so that what remains is the
    // list for the message. Pop-ups are looked at only once nothing remains.
    std::erase_if(names, [&](const std::string& name) { return session.visited().contains(name); });
    if (!names.empty()) fail("not visited: {}", fmt::join(names, ", "));
    if (const auto missing = session.popups().unpictured(); !missing.empty()) {
        fail("pop-ups reached with no picture: {}", fmt::join(missing, ", "));
    }
}

/// Fails for every control that still answered a tap outside a pop-up box or a blocker of its screen.
void expectCovered(Session& session) {
    if (const auto live = session.popups().liveControls(); !live.empty()) {
        fail("controls live beside a pop-up:\n  {}", fmt::join(live, "\n  "));
    }
}

}  // namespace

void until(Session& session, Line& line) {
    // The time in the message repeats the limit that `waitUntil` keeps.
    if (!session.waitUntil(readCondition(session, line))) fail("not so after 60 seconds");
}

void expect(Session& session, Line& line) {
    if (line.accept("mirror")) return expectMirror(session);
    if (line.accept("visited")) return expectVisited(session);
    if (line.accept("covered")) return expectCovered(session);
    // Takes "request" before `readCondition` can see it. `expect request X` therefore checks
    // fields, while `expect no request X` and `until request X` only ask whether the command was
    // sent.
    if (line.accept("request")) return expectRequest(session, line);
    if (!readCondition(session, line)()) fail("not so");
}

}  // namespace palace::playtest
