/*
 * Goes through the promotions in the order of their table and opens at most one a call. The
 * player's progress, the promotion's flag or switch and the list of those already shown each can
 * rule one out. What is opened is noted in the player's list and saved at once.
 */
#include "game/screens/Promotions.h"

#include <algorithm>

#include "core/Convert.h"
#include "engine/scenes/Scene.h"
#include "engine/services/Services.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/screens/PictureDialogs.h"

namespace cw {
namespace {

struct Promotion {
    static Promotion fromTable(const Table& record) {
        // The values fill the members by position, so their order here must follow the
        // declarations below.
        return {fieldOf<std::string>(record, "dialog"), fieldOf<std::string>(record, "image"),
                fieldOf<std::string>(record, "remoteSwitch"), fieldOf<std::string>(record, "unlessFlag"),
                fieldOf<int>(record, "fromEpisode")};
    }

    bool isAskedFor(Game& game) const {
        // A named flag decides alone: the promotion is wanted until the flag is true, and the
        // remote switch is not read.
        if (!unlessFlag.empty()) return !game.globals[unlessFlag].isTrue();
        // A fetch may deliver its values as text.
        return game.services().remoteConfig.value(remoteSwitch).toString() == "true";
    }

    std::string dialog;
    std::string image;
    std::string remoteSwitch;
    std::string unlessFlag;
    int fromEpisode = 0;
};

}  // namespace

bool openDuePromotion(Scene& scene) {
    Game& game = Game::of(scene);
    Player& player = game.player();
    for (const Promotion& promotion : fieldOf<std::vector<Promotion>>(game.globals, "promotions")) {
        if (player.unlockedEpisode < promotion.fromEpisode || !promotion.isAskedFor(game)) continue;
        // The dialog's name is the key, so two records with the same dialog count as one
        // promotion.
        if (std::ranges::count(player.promotionsShown, promotion.dialog) > 0) continue;
        Dialog& dialog = scene.openNamedDialog(promotion.dialog);
        if (auto* frame = dynamic_cast<InformationDialog*>(&dialog)) frame->setPicture(promotion.image);
        player.promotionsShown.push_back(promotion.dialog);
        player.save();
        return true;
    }
    return false;
}

}  // namespace cw
