#pragma once

#include <string>
#include <vector>

namespace cw {

class Game;

struct Present {
    std::string name;
    /// In ribbons.
    int price = 0;
    /// The upgrade as which it is owned.
    std::string upgrade;
};

/// The presents of the staff lounge, and the ribbons that buy them: one for each diamond and one for each challenge
/// shift passed, which is just enough for all. Like `Progress`, it is a view.
class Presents {
public:
    explicit Presents(Game& owner);

    const std::vector<Present>& all() const { return presents; }
    bool owns(const Present& present) const;
    int ownedCount() const;
    /// Those that have not been spent.
    int ribbons() const;
    /// Saves. False when the present is owned already or too dear.
    bool buy(const Present& present);

private:
    Game& game;
    std::vector<Present> presents;
};

}  // namespace cw
