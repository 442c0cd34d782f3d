#pragma once

#include "realm/game/context.h"
#include "realm/realm_fixture.h"

namespace palace::realm {

/// A context around a role that no feature has set up.
class BareRole : public RealmTest {
protected:
    std::string lastRow() const { return context.awards.back().dump(); }

    Database database{folder};
    World world{database, 1};
    Request request;
    Role role;
    Calendar calendar = Calendar::fixed();
    std::unique_ptr<Random> random = makeRandom(1);
    Context context{request, role, world, tables(), calendar, *random, now};
};

}  // namespace palace::realm
