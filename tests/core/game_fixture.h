/*
 * Gives tests a complete game whose presenter is a mock, so that rules and replies run without a
 * window. Each test gets its own platform, texts and game, while the tables are shared.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/install_paths.h"
#include "core/game.h"

namespace palace {

struct MockPresenter : Presenter {
    MOCK_METHOD(void, showVeil, (), (override));
    MOCK_METHOD(void, hideVeil, (), (override));
    MOCK_METHOD(void, showNetworkBox, (NetworkFault), (override));
    MOCK_METHOD(void, showToast, (const std::string&), (override));
    MOCK_METHOD(void, showAchievement, (const std::string&), (override));
    MOCK_METHOD(void, showDataErrorView, (), (override));
};

/// A game without a window, on the shipped tables and texts.
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(PlatformOptions options = {}) : platform(std::move(options)) {
        // NiceMock keeps calls without an expectation from printing warnings.
        game.setPresenter(std::make_unique<testing::NiceMock<MockPresenter>>());
    }

    MockPresenter& presenter() { return static_cast<MockPresenter&>(game.presenter()); }

    // Loaded at the first use and then shared by reference, so the tables must stay const.
    static const Tables& shippedTables() {
        static const Tables tables = loadTables(defaultTablesDir());
        return tables;
    }

    // The order matters: texts and game are built from the platform and must be destroyed before
    // it.
    Platform platform;
    Texts texts{defaultTablesDir(), platform.missingAssets()};
    Game game{platform, shippedTables(), texts, {}};
};

}  // namespace palace
