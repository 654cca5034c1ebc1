#pragma once

#include "engine/scenes/Scene.h"
#include "game/level/LevelId.h"

namespace cw {

struct Ware;

/// The upgrade shop: a page of cards for each department that the player has reached. A card is named after its
/// upgrade. With `nextLevel` in its description, the shop lies on the way into that level and has a Play button.
class ShopScene : public Scene {
public:
    void init(const Table& desc) override;

    int episode() const { return shownEpisode; }
    void onBack() override;

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    void addTabs();
    void showPage(int newEpisode);
    /// The shown page's wares; on the way into a shift, only those that work there.
    std::vector<Ware> shownWares();
    GameNode& addCard(const Ware& ware);
    void buy(const Ware& ware);
    /// Tells the player, on the card, that the purse is too light for it.
    /// Brings the purse and the cards up to date.
    void refresh();
    std::string departmentOf(int number) const;

    std::optional<LevelId> nextLevel;
    int shownEpisode = 1;
};

}  // namespace cw
