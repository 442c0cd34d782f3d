#pragma once

#include <map>
#include <string_view>

#include "playtest/line.h"
#include "playtest/session.h"

// What each first word of a script line does. docs/playtest.md describes them.
namespace palace::playtest {

using Verb = void(Session&, Line&);

const std::map<std::string_view, Verb*>& verbs();

Verb tap, drag, press, release, type, key, enter;
Verb until, expect;
Verb shot, dump, stats;
Verb login, monkey;
Verb wheel, dropFile, picture, block, unblock;

/// Fails unless the player state is what a fresh login and the loads would give.
void expectMirror(Session& session);

}  // namespace palace::playtest
