/*
 * Shows figures and portraits in a grid of 8 by 4 places, and goes on to the next 32 every two
 * seconds. Each gallery only makes a list of exhibits, in the order in which they fill the rows,
 * and hands it to openExhibition, whose timer then keeps it. A page is built anew whenever its
 * turn comes, so an exhibit's function can run many times, long after the gallery's own function
 * has returned, and must hold copies of its settings.
 */
#include "playtest/screens/PeopleGallery.h"

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/characters/rig/Figure.h"
#include "game/characters/rig/Portrait.h"
#include "game/characters/rig/RigLibrary.h"
#include "playtest/screens/Gallery.h"

namespace cw::playtest {
namespace {

constexpr Color floorColor = Color::hex(0xf7e4c6);
constexpr Vec2 pageSize{2048, 1536};
constexpr int columns = 8;
constexpr int rows = 4;
constexpr double pageMs = 2000;
constexpr double poseFrameMs = 150;
constexpr double strideFrameMs = 65;
constexpr double captionScale = 0.55;
/// A bed is taller than a row, so a lying figure shows in a smaller one.
constexpr double bedScale = 0.8;

/// One place of the grid; `fill` gets a node that stands on the place's floor.
struct Exhibit {
    // Empty for an exhibit that continues the captioned one before it.
    std::string caption;
    Handler<void(GameNode&)> fill;
};

void showPage(GameNode& page, const std::vector<Exhibit>& exhibits, std::size_t first) {
    page.removeChildren();
    // The captions come after every place, so that no neighbour's arm or broom covers them.
    std::vector<std::pair<Vec2, std::string>> captions;
    // The last page may be short: the loop ends with the exhibits and leaves the other places
    // empty.
    for (std::size_t i = 0; i < columns * rows && first + i < exhibits.size(); ++i) {
        const std::size_t column = i % columns, row = i / columns;
        GameNode& place = page.add<GameNode>();
        // Exhibit 9 of a page is in column 1 and row 1, so it stands at x = 1.5 * 256 = 384 and y
        // = 1.9 * 384 = 729.6. The floor is nine tenths down the row, and the rest is left for the
        // caption.
        place.position = {(column + 0.5) * pageSize.x / columns, (row + 0.9) * pageSize.y / rows};
        exhibits[first + i].fill(place);
        captions.emplace_back(place.position, exhibits[first + i].caption);
    }
    // The width limit is divided by the scale that the label gets afterwards: 240 of the column's
    // 256 units make about 436 before scaling.
    for (const auto& [at, caption] : captions) {
        // A long name shrinks to its own column rather than running into the next one.
        page.add<Label>({{"setup", "txt40"},
                         {"text", caption},
                         {"anchor", "top"},
                         {"x", at.x},
                         {"y", at.y + 6},
                         {"maxWidth", (pageSize.x / columns - 16) / captionScale}})
            .setScale(captionScale);
    }
}

void openExhibition(Game& game, std::vector<Exhibit> exhibits) {
    GameNode& page = openGalleryPage(game, floorColor);
    // The first page has to be shown before the list is moved into the timer's function, which
    // leaves nothing here to show.
    showPage(page, exhibits, 0);
    page.doEvery(pageMs,
                 [&page, exhibits = std::move(exhibits), first = std::size_t(0)]() mutable -> std::optional<double> {
                     // With 70 exhibits the pages start at 0, 32, 64 and then 0 again, as 96 is
                     // past the end. With 32 or fewer, the same page is built again each time.
                     first = first + columns * rows < exhibits.size() ? first + columns * rows : 0;
                     showPage(page, exhibits, first);
                     return pageMs;
                 });
}

Figure& addFigure(GameNode& place, const std::string& look, Direction direction) {
    Figure& figure = place.add<Figure>({{"look", look}});
    figure.direction = direction;
    return figure;
}

// An exhibit of one look that plays one pose without end. Everything is captured by value, since
// the function is called anew for each showing.
Exhibit performing(const std::string& caption, const std::string& look, const std::string& pose, Direction direction,
                   const std::string& appearance = {}) {
    return {caption, [=](GameNode& place) {
                // Somebody lying is seen as in a ward, under the blanket of a bed.
                const bool isInBed = pose.starts_with("lay");
                // Bed, figure and blanket share one scaled node, so they shrink together and still
                // fit each other. Anybody else stands right on the place.
                GameNode& stand = isInBed ? place.add<GameNode>({{"scale", bedScale}}) : place;
                // The order of adding is the order of drawing: the bed goes under the figure, and
                // the blanket, added after it, over it.
                if (isInBed) stand.addSprite("bed2:ward", {}, anchors::bottom);
                Figure& figure = addFigure(stand, look, direction);
                if (isInBed) stand.addSprite("bed2_blanket:ward", {}, anchors::bottom);
                const double frameMs = pose == "walk" || pose == "run" ? strideFrameMs : poseFrameMs;
                figure.setAppearance(appearance, appearance);
                figure.show(pose);
                // The count of frames lives in the handler and grows by fractions: a tick of 13 ms
                // moves a walk on by 0.2 frames, and 15 ms moves any other pose but the run by
                // 0.1. It starts from 0 whenever the page is built.
                figure.handlers.onTick = [&figure, pose, frameMs, frame = 0.0](double ms) mutable {
                    figure.show(pose, frame += ms / frameMs);
                };
            }};
}

}  // namespace

void openPeopleGallery(Game& game) {
    std::vector<Exhibit> exhibits;
    // Each look takes eight exhibits, one standing, four walking and three poses, which is just
    // one row. A change in their number would shift all the rows after it.
    for (const std::string& look : game.rig().lookIds()) {
        exhibits.push_back(performing(look, look, "stand", Direction::Down));
        for (const Direction direction : {Direction::Down, Direction::Right, Direction::Up, Direction::Left}) {
            exhibits.push_back(performing("", look, "walk", direction));
        }
        for (const char* pose : {"wave", "sit", "lay"}) exhibits.push_back(performing("", look, pose, Direction::Down));
    }
    openExhibition(game, std::move(exhibits));
}

void openPoseGallery(Game& game) {
    std::vector<Exhibit> exhibits;
    // Four exhibits for each pose make half a row, so a page holds eight poses.
    for (const std::string& pose : game.rig().poseNames()) {
        exhibits.push_back(performing(pose, "ambrel", pose, Direction::Down));
        for (const Direction direction : {Direction::Right, Direction::Up, Direction::Left})
            exhibits.push_back(performing("", "ambrel", pose, direction));
    }
    openExhibition(game, std::move(exhibits));
}

void openCastGallery(Game& game) {
    std::vector<Exhibit> exhibits;
    for (const std::string& look : game.rig().lookIds())
        exhibits.push_back(performing(look, look, "stand", Direction::Down));
    for (const std::string& name : game.rig().appearanceNames()) {
        // The part before the dot is the look that wears the appearance: "a.b" is shown on "a". A
        // name without a dot is shown on "torvin".
        const std::size_t dot = name.find('.');
        const std::string look = dot == name.npos ? "torvin" : name.substr(0, dot);
        exhibits.push_back(performing("+" + name, look, "stand", Direction::Down, name));
        exhibits.push_back(performing("", look, "walk", Direction::Right, name));
    }
    openExhibition(game, std::move(exhibits));
}

void openFaceGallery(Game& game) {
    const std::vector<std::string> looks = game.rig().lookIds();
    std::vector<Exhibit> exhibits;
    for (const std::string& face : game.rig().faceNames()) {
        // The number of exhibits so far is also the index of this face, so the looks take turns:
        // with three looks, the fourth face gets the first look again. The list of looks must not
        // be empty, as its size is the divisor.
        exhibits.push_back(
            {face, [face, look = looks[exhibits.size() % looks.size()]](GameNode& place) {
                 place.add<Portrait>({{"look", look}, {"face", face}, {"anchor", "bottom"}}).setScale(1.45);
             }});
    }
    openExhibition(game, std::move(exhibits));
}

// Two gaits, four directions and eight frames make 64 exhibits, so the walk fills the first page
// and the run the second, with one direction to a row. This relies on there being four rows, and
// on `columns` being the number of frames. The figures get no tick handler and stay in their
// frame.
void openWalkGallery(Game& game) {
    std::vector<Exhibit> exhibits;
    for (const char* pose : {"walk", "run"}) {
        for (const Direction direction : {Direction::Down, Direction::Right, Direction::Up, Direction::Left}) {
            for (int frame = 0; frame < columns; ++frame) {
                exhibits.push_back({std::to_string(frame), [=](GameNode& place) {
                                        Figure& figure = addFigure(place, "ambrel", direction);
                                        // Only the row that faces left carries a tray. The figure
                                        // is told so before it takes up the frame, and is asked
                                        // for the tray's position after that.
                                        figure.carrying = direction == Direction::Left;
                                        figure.show(pose, frame);
                                        if (figure.carrying)
                                            place.addSprite("tray:game", figure.trayPosition(), anchors::center);
                                    }});
            }
        }
    }
    openExhibition(game, std::move(exhibits));
}

}  // namespace cw::playtest
