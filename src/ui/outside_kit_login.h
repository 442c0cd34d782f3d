#pragma once

#include "platform/display/group.h"

namespace palace {

/// An outside kit that looks after the account in place of the user centre.
class LoginKit {
public:
    virtual ~LoginKit() = default;
    virtual void login() = 0;
};

/// Adds to `parent` the title screen of a build that logs in through `otherSdk`, which must outlive it.
Handle<Group> createUclogin(Group& parent, LoginKit& otherSdk);

}  // namespace palace
