#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace cw {

/// A bottle of `FillUp`: its liquid, its zone and the drops that fall into it. Its origin is at its bottom.
class FillBottle : public Sprite {
public:
    /// A kind of bottle; script/minigames/FillUp explains the fields.
    struct Profile {
        struct Point {
            double x = 0;
            double y = 0;
            double sy = 1;

            static Point fromTable(const Table& table);
        };

        double minY = 0;
        double maxY = 0;
        Vec2 capPos;
        Color color;
        std::vector<Point> topScales;

        static Profile fromTable(const Table& table);
        /// The outline at a distance below the top of the image.
        Point outlineAt(double y) const;
    };

    /// Where a bottle stands in the game while it is filled.
    static constexpr Vec2 frontPlace{787.88, 961.45};

    /// `fillMs` is the time from empty to full.
    FillBottle(int profileNumber, Profile bottleProfile, double fillMs);
    void init(const Table& desc) override;
    void addZone(double y, int segments);

    GameNode& zone() const { return *zoneNode; }
    double zoneTop() const { return zoneNode->position.y; }
    double zoneBottom() const { return zoneTop() + zoneHeight; }
    const Sprite& surface() const { return *top; }
    /// From 0, empty, to 1.
    double progress() const { return filledMs / duration; }

    /// Shows the liquid at its lowest level.
    void empty();
    void addDrop();
    /// Does nothing until the first drop has landed.
    void fill(double ms);
    void close();
    /// Lets the liquid run down the outside for `ms`.
    void overflow(double ms);
    void hideOverflow() { spill->visible = false; }
    /// Fades the drops that are on their way.
    void stopDrops();

protected:
    void onTick(double ms) override;

private:
    std::string imageOfPart(std::string_view suffix) const;
    Sprite& addLiquid(std::string_view suffix, Anchor anchoredAt);
    void updateTop();
    void ripple();

    int kind;
    Profile info;
    double duration;
    double filledMs = 0;
    bool firstDrop = false;
    double zoneHeight = 0;

    Handle<Sprite> body;
    Handle<Sprite> top;
    Handle<Sprite> glow;
    Handle<Sprite> indicator;
    Handle<Sprite> spill;
    Handle<Sprite> cap;
    Handle<GameNode> zoneNode;
    std::vector<Handle<Sprite>> drops;
};

}  // namespace cw
