/*
 * Unrolls a scroll over a blocking backdrop, then lets a tap on the button or anywhere on the
 * backdrop set the seal. The constructor starts the unrolling and waits `rollerTime`, 96 times 26
 * ms or 2496 ms, before `awaitSeal` adds the seal and takes taps. `next` is passed along to the
 * seal effect.
 */
#include "help/edict.h"

#include "ui/effects/seal_stamp.h"

namespace palace::help {

namespace {

constexpr int unrollSteps = 96;
constexpr Millis rollerTime = unrollSteps * 26ms;
constexpr Point sealCenter{110, 460};

}  // namespace

Edict::Edict(Parent parent, Game& game, Callback next) : View(parent, game) {
    Box& backdrop = *addBlocker(*this, 102);
    unroll();
    after(rollerTime, [this, &backdrop, next = std::move(next)] { awaitSeal(backdrop, next); });
}

void Edict::unroll() {
    Image& scroll = *addImage("image/help/10.png", screenCenter);
    scroll.setMask("image/help/mask480_312.png");
    scroll.setMaskScale(0.04, 1);
    // The mask starts at 0.04 and grows by 0.01 in each of 96 steps, which ends at exactly the
    // full width, 1.
    scroll.every(
        20ms, [&scroll] { scroll.setMaskScale(scroll.mask()->scale.x + 0.01, 1); }, unrollSteps);

    const auto left = addImage("image/help/17.png", {219, 400});
    left->setRotation(180);
    left->animate({.time = rollerTime, .delay = 20ms, .x = 37});
    addImage("image/help/17.png", {261, 400})->animate({.time = rollerTime, .delay = 20ms, .x = 443});
}

void Edict::awaitSeal(Box& backdrop, Callback next) {
    Image& print = *addImage("image/hanlin/other/stamp.png", sealCenter);
    Image& seal = *addImage("image/hanlin/other/yuxi2.png", sealCenter);
    print.setVisible(false);
    seal.setVisible(false);

    Button& button = *addSilentButton(*this, {"image/help/18_over.png", "image/help/18.png"}, {380, 460}, {});

    const auto stamp = [this, &button, &seal, &print, next = std::move(next)] {
        // Backdrop and button share this handler. The hidden button marks the seal as already set,
        // so a second tap does nothing.
        if (!button.isVisible()) return;
        button.setVisible(false);
        apply8(game_, *this, seal, print, next);
    };
    after(50ms, [&backdrop, &button, stamp] {
        backdrop.onTap(stamp);
        button.onTap(stamp);
    });
}

}  // namespace palace::help
