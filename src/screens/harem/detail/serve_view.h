#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/held.h"
#include "rules/harem/beauty_growth.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace {
class PagedList;
}

namespace palace::harem {

/// Feeding a seated beauty pills, etiquette items and other beauties, with what she will be after it.
class ServeView : public View {
public:
    ServeView(Parent parent, Game& game, BeautyKey key, Callback onClosed);

    /// One thing that can be chosen.
    struct Material {
        int kind = 1;  ///< 1 an item, 2 a beauty
        int itemId = 0;
        BeautyKey beauty{};
        Amount available = 1;

        /// "19" for item 9, "2" and the key for a beauty.
        [[nodiscard]] std::string selectionKey() const;
    };

    /// The eight a page, in two rows of four.
    static constexpr int perRow = 4;
    static constexpr int rowsPerPage = 2;

private:
    void buildMaterials();
    void drawPreview();
    void addExperienceBar(Group& panel);
    void drawList();
    void drawRow(Group& row, std::size_t index);
    void drawEntry(Group& cell, const Material& material);
    void showPageBar(int page);
    void choose(const Material& material);
    void confirm();
    void send();
    void onServed(Amount etiquetteGain);
    void reset();
    void close();

    [[nodiscard]] ServeChoice choice() const;
    [[nodiscard]] int chosen(const Material& material) const;
    [[nodiscard]] const Beauty& beauty() const { return player().userBeauty.at(key_); }

    BeautyKey key_;
    std::map<std::string, int> selection_;
    ServePreview nextBeautyData_;
    int animatedLevels_ = 0;
    std::vector<Material> sucai_;
    Handle<Group> panel_;
    Handle<Group> listArea_;
    Handle<PagedList> list_;
    Handle<Text> pageLabel_;
    Handle<Text> countLabel_;
    Held<Callback> onClosed_{*this};
};

/// Asks before a beauty of four stars or more is served to another.
void rareServeWarning(Game& game, Group& parent, Callback onConfirm);

}  // namespace palace::harem
