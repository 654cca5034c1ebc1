#include "game/minigames/Resident.h"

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
constexpr double elbowRoom = 30;
constexpr double seeThroughAlpha = 0.25;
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

}  // namespace

void Resident::init(const Table& desc) {
    Object::init(desc);
    window = addSprite("resident_back:minigames", {}, anchors::top);
    window->pivot = anchors::center;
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
    const bool isPose = emotionPicture->figure().hasPose(emotion);
    emotionPicture->setPose(isPose ? emotion : "stand");
    emotionPicture->setFace(isPose ? "" : emotion);
    // Mirrored, so that she points into the game.
    emotionPicture->scale = {-size, size};
    emotionSpot = topLeft + Vec2{emotionSize.x * size, 0};
    layout();
}

Vec2 Resident::headTop() const {
    return emotionPicture ? Vec2{emotionPicture->bounds().center().x, emotionPicture->position.y} : Vec2();
}

void Resident::layout() {
    const double sideBand = (engine().getUnitWidth() - narrowScreenWidth) / 2;
    const double x = math::clamp(spot.x + sideBand, screenMargin, engine().getUnitWidth() - screenMargin);
    position = parent()->toLocal({x, std::max(spot.y, needsRoomForButton ? highestSpotWithButton : highestSpot)});
    if (emotionPicture) emotionPicture->position = toLocal(emotionSpot + Vec2{sideBand, 0});
}

void Resident::say(std::string_view textId, std::optional<Vec2> at, std::string_view buttonTextId,
                   Handler<void()> onAnswer) {
    if (speech) balloons.removeMessageDialog(speech->dialogId);
    if (at && *at != spot) window->setScale(0);
    spot = at.value_or(spot);
    needsRoomForButton = !buttonTextId.empty();
    layout();
    popUp();
    window->alpha = 1;

    const Table desc{{"textId", textId},
                     {"labelWidth", textWidth},
                     {"maxLineCount", 4},
                     {"txtId", buttonTextId},
                     {"tipSide", speaksToTheRight ? "left" : "center"}};
    speech = buttonTextId.empty() ? balloons.showMessageDialog(desc) : balloons.showOkMessage(desc);
    for (GameNode* part : speech->subtree()) {
        part->clickable = part->name == "ok";
        part->handlers.onClick = onAnswer;
    }
}

void Resident::makeWayFor(Vec2 global) {
    const bool isInTheWay = window->screenBounds().grown(elbowRoom).contains(global) ||
                            (speech && speech->bodyOnScreen().grown(elbowRoom).contains(global));
    const Step fade{.alpha = isInTheWay ? seeThroughAlpha : 1, .duration = 150};
    window->animate({fade});
    if (speech) speech->animate({fade});
}

void Resident::popUp() {
    window->cancelAnimation(presenceAnimation);
    window->animate(std::string(presenceAnimation), {{.scale = 1, .duration = 220, .ease = Ease::Over}});
}

void Resident::fallSilent(double lingerMs) {
    if (const auto balloon = std::exchange(speech, nullptr)) balloon->onHide();
    window->cancelAnimation(presenceAnimation);
    window->animate(std::string(presenceAnimation),
                    {{.delay = lingerMs, .scale = 0, .duration = 180, .ease = Ease::Back}});
}

}  // namespace cw
