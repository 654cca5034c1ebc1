/*
 * Shows the resident in a round window with a speech balloon, or as a larger emotion picture in
 * place of the window. A message goes through say, which makes the balloon, looks for a place
 * where she and her words hide little of the nodes in `keptInView`, and pops the window up there.
 * Places are worked out in screen units, and layout converts them to the parent's space. The asked
 * spot and the sidestep are stored apart, so layout can be run again without a new search.
 */
#include "game/minigames/Resident.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/characters/rig/Figure.h"
#include "game/characters/rig/Portrait.h"
#include "game/objects/BalloonDialog.h"

namespace cw {
namespace {

constexpr double narrowScreenWidth = 2048;
constexpr double screenMargin = 130;
/// She never stands so high that her balloon would have to go below her.
constexpr double highestSpot = 330;
constexpr double highestSpotWithButton = 520;
constexpr double textWidth = 470;
constexpr double balloonTipLength = 45;
constexpr double elbowRoom = 24;
constexpr double sidestepUnits = 32;
/// How far she goes to uncover one square unit.
constexpr double unitsPerHiddenArea = 0.15;
constexpr Vec2 portraitSize{190, 210};
constexpr Vec2 emotionSize{260, 300};
constexpr Vec2 ledgeFoot{130, 340};
constexpr double ledgeScale = 1.1;
constexpr std::string_view presenceAnimation = "presence";

struct Expression {
    std::string_view pose;
    std::string_view face;
};
constexpr Expression expressions[] = {{"explain", ""}, {"explain", "happy"}, {"stand", "happy"}, {"cheer", ""}};

// Spots are given for a screen 2048 units wide and move with its middle: on one of 2560 units they
// shift right by 256.
double sideBand(const Engine& engine) {
    return (engine.getUnitWidth() - narrowScreenWidth) / 2;
}

}  // namespace

void Resident::describe(ClassInfo<Resident>& info) {
    info.field("messageDialogOffset", &Resident::messageDialogOffset);
}

void Resident::init(const Table& desc) {
    Object::init(desc);
    window = addSprite("resident_back:minigames", {}, anchors::top);
    window->pivot = anchors::center;
    // She starts at scale 0, which isShown takes as hidden, until popUp brings her to 1.
    window->setScale(0);
    portrait = window->add<Portrait>({{"look", look},
                                      {"anchor", "bottom"},
                                      {"y", window->size().y - 22},
                                      {"width", portraitSize.x},
                                      {"height", portraitSize.y}});
    window->addSprite("resident_front:minigames", {}, anchors::top);
}

void Resident::setLook(std::string_view id) {
    look = id;
    portrait->setLook(id);
}

// The size of the number picks the entry, counted from 1, and its sign the way she faces. So -3 is
// "stand" with a happy face, mirrored, and 7 is cut to 4, "cheer".
void Resident::setExpression(int expression) {
    const auto& [pose, face] =
        expressions[static_cast<int>(math::clamp(std::abs(expression), 1, std::size(expressions))) - 1];
    portrait->setPose(pose);
    portrait->setFace(face);
    portrait->scale.x = math::sign(expression);
}

void Resident::setEmotion(std::string_view emotion, Vec2 topLeft, double size) {
    if (!emotionPicture) {
        emotionPicture =
            add<Portrait>({{"look", look}, {"alpha", 0}, {"width", emotionSize.x}, {"height", emotionSize.y}});
        emotionPicture->animate({{.alpha = 1, .duration = 200}});
        // The ledge hides where the picture is cut off.
        emotionPicture->addSprite("resident_front:minigames", ledgeFoot, anchors::bottom).setScale(ledgeScale);
        window->visible = false;
    }
    // The name may stand for a pose or a face. A pose is used with no face set, and anything else
    // becomes the face of a standing figure.
    const bool isPose = emotionPicture->figure().hasPose(emotion);
    emotionPicture->setPose(isPose ? emotion : "stand");
    emotionPicture->setFace(isPose ? "" : emotion);
    // Mirrored, so that she points into the game.
    emotionPicture->scale = {-size, size};
    // A mirrored picture extends to the left of its origin, so the origin goes to the right edge.
    // At size 1.5 and a left edge of 100 it lies at 490, as the picture is 390 wide.
    emotionSpot = topLeft + Vec2{emotionSize.x * size, 0};
    layout();
}

bool Resident::isShown() const {
    return window->visible && window->scale.x > 0;
}

Vec2 Resident::headTop() const {
    return emotionPicture ? Vec2{emotionPicture->bounds().center().x, emotionPicture->position.y} : Vec2();
}

// A place is the middle of the window's top edge, hence the window's height is taken off at the
// bottom.
Rect Resident::standingRoom() const {
    const Vec2 screen = engine().unitSize();
    return Rect::fromEdges(screenMargin, needsRoomForButton ? highestSpotWithButton : highestSpot,
                           screen.x - screenMargin, screen.y - window->size().y);
}

Vec2 Resident::askedPlace() const {
    const Rect room = standingRoom();
    // Sideways the spot is held within the room, but downwards it is not: a spot below the room is
    // kept as given.
    return {math::clamp(spot.x + sideBand(engine()), room.x, room.right()), std::max(spot.y, room.y)};
}

Vec2 Resident::clearestPlace() const {
    std::vector<Rect> views;
    for (const Handle<GameNode>& node : keptInView) {
        if (node) views.push_back(node->screenBounds().grown(elbowRoom));
    }
    const Vec2 asked = askedPlace();
    const Vec2 face = window->size();
    // The balloon is still small from popping up.
    const Vec2 words = speech->bodyOnScreen().size() / speech->scale.x;
    // Adds the distance walked to the price of what is covered. Hiding 1000 square units costs
    // 150, so she walks up to 150 units to uncover them. An area under both the words and the face
    // counts twice.
    const auto cost = [&](Vec2 place) {
        const Vec2 tip = place + messageDialogOffset;
        const double wordsLeft = math::clamp(tip.x - words.x / 2, 0, engine().getUnitWidth() - words.x);
        const Rect wordsBox{wordsLeft, tip.y - balloonTipLength - words.y, words.x, words.y};
        const Rect faceBox{place.x - face.x / 2, place.y, face.x, face.y};
        double hidden = 0;
        for (const Rect& view : views) hidden += view.sharedArea(wordsBox) + view.sharedArea(faceBox);
        return hidden * unitsPerHiddenArea + math::distance(place, asked);
    };

    // The asked place comes first and the earliest of equal costs wins. With nothing to keep in
    // view it costs 0, so she stays there.
    std::vector<Vec2> places{asked};
    const Rect room = standingRoom();
    for (double y = room.y; y <= room.bottom(); y += sidestepUnits) {
        for (double x = room.x; x <= room.right(); x += sidestepUnits) places.push_back({x, y});
    }
    return std::ranges::min(places, {}, cost);
}

void Resident::layout() {
    position = parent()->toLocal(askedPlace() + sidestep);
    if (emotionPicture) emotionPicture->position = toLocal(emotionSpot + Vec2{sideBand(engine()), 0});
}

void Resident::say(std::string_view textId, std::optional<Vec2> at, std::string_view buttonTextId,
                   const Handler<void()>& onAnswer) {
    if (speech) balloons.removeMessageDialog(speech->dialogId);
    spot = at.value_or(spot);
    // Must be set before the search further down, because standingRoom starts lower, at 520
    // instead of 330, when there is a button.
    needsRoomForButton = !buttonTextId.empty();

    const Table desc{{"textId", textId},
                     {"labelWidth", textWidth},
                     {"maxLineCount", 4},
                     {"txtId", buttonTextId},
                     {"offset", toValue(messageDialogOffset)}};
    speech = buttonTextId.empty() ? balloons.showMessageDialog(desc) : balloons.showOkMessage(desc);
    for (GameNode* part : speech->subtree()) {
        // A click is taken by the part named "ok" alone, although the handler is set on the whole
        // balloon.
        part->clickable = part->name == "ok";
        part->handlers.onClick = onAnswer;
    }

    const Vec2 stoodAt = position;
    // The search measures `speech`, so the new balloon has to exist by now.
    sidestep = clearestPlace() - askedPlace();
    layout();
    // If she has moved she pops up afresh at the new place; otherwise the window keeps its scale
    // and does not blink between messages.
    if (position != stoodAt) window->setScale(0);
    popUp();
}

void Resident::popUp() {
    // A vanishing begun by fallSilent may still be lingering under the same name. Left alone, it
    // would shrink the window during the new message.
    window->cancelAnimation(presenceAnimation);
    window->animate(std::string(presenceAnimation), {{.scale = 1, .duration = 220, .ease = Ease::Over}});
}

void Resident::fallSilent(double lingerMs) {
    // `speech` is cleared before the balloon is told to hide, so code run from onHide finds no
    // speech. The balloon gets this call at once, while the window waits for `lingerMs`.
    if (const auto balloon = std::exchange(speech, nullptr)) balloon->onHide();
    window->cancelAnimation(presenceAnimation);
    window->animate(std::string(presenceAnimation),
                    {{.delay = lingerMs, .scale = 0, .duration = 180, .ease = Ease::Back}});
}

}  // namespace cw
