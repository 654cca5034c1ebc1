#pragma once

#include <optional>
#include <string>

namespace cw {

class Table;
struct LevelId;
struct Profile;

/// An entry of `levelDesc.introductions`: a feature, when it comes into the game, and what its unlock dialog shows.
struct Introduction {
    static Introduction of(const Table& introductions, const std::string& feature);
    /// The earliest one that the level has reached or passed and that the player has not been shown.
    static std::optional<Introduction> nextDue(const Table& introductions, const LevelId& level, const Profile& player);

    std::string feature;
    int episode = 0;
    int slot = 0;
    std::string imageId;
    std::string headerId;
    std::string textId;
    std::string subTextId;
};

}  // namespace cw
