#pragma once

#include "game/screens/LevelScene.h"

namespace cw {

struct Trophy;

/// The trophy room: a figurine on each plinth of images/trophy/trophies. The bar below tells of the one last clicked.
class TrophyScene : public LevelScene {
public:
    void init(const Table& desc) override;
    void onBack() override;

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    void placeOnPlinth(const Trophy& trophy, bool isWon);
    void select(const Trophy& trophy);
};

}  // namespace cw
