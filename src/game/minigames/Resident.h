#pragma once

#include "game/objects/Object.h"

namespace cw {

class BalloonDialog;
class Portrait;

/// The doctor who talks the player through a mini-game. She pops up in a round window wherever she has something to
/// say, or stays as a large picture of her emotion once she has been given one.
///
/// Positions are in the units of a 4:3 screen, which on a wider one lies in the middle.
class Resident : public Object {
public:
    void init(const Table& desc) override;

    void setLook(std::string_view id);
    /// 1 explains, 2 points, 3 watches and 4 cheers; a negative number looks to the left.
    void setExpression(int expression);
    void setEmotion(std::string_view emotion, Vec2 topLeft, double size);

    /// Without a `buttonTextId` the balloon has no button, and touches pass through it.
    void say(std::string_view textId, std::optional<Vec2> at, std::string_view buttonTextId, Handler<void()> onAnswer);
    /// She herself stays for `lingerMs` more.
    void fallSilent(double lingerMs);
    /// She turns see-through while she or her balloon covers the screen point.
    void makeWayFor(Vec2 global);
    /// Null while she is silent.
    BalloonDialog* balloon() const { return speech.get(); }
    Vec2 headTop() const override;

    /// Her balloon reaches out to the right, which keeps what lies to her left in view.
    bool speaksToTheRight = false;

protected:
    void layout() override;

private:
    void popUp();

    Vec2 spot{180, 520};
    bool needsRoomForButton = false;
    Handle<Sprite> window;
    Handle<Portrait> portrait;
    Handle<Portrait> emotionPicture;
    Vec2 emotionSpot;
    Handle<BalloonDialog> speech;
    std::string look = "ambrel";
};

}  // namespace cw
