#pragma once

#include "ui/controls.h"
#include "ui/view.h"

namespace palace::help {

/// A scroll that unrolls from its centre and waits for the emperor's seal. `next` runs when that has been set.
class Edict : public View {
public:
    Edict(Parent parent, Game& game, Callback next);

private:
    void unroll();
    void awaitSeal(Box& backdrop, Callback next);
};

}  // namespace palace::help
