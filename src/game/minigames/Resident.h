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
    static void describe(ClassInfo<Resident>& info);
    void init(const Table& desc) override;

    void setLook(std::string_view id);
    /// 1 explains, 2 points, 3 watches and 4 cheers; a negative number looks to the left.
    void setExpression(int expression);
    void setEmotion(std::string_view emotion, Vec2 topLeft, double size);

    /// Without a `buttonTextId` the balloon has no button, and touches pass through it.
    void say(std::string_view textId, std::optional<Vec2> at, std::string_view buttonTextId,
             const Handler<void()>& onAnswer);
    /// She herself stays for `lingerMs` more.
    void fallSilent(double lingerMs);
    /// From her next message on she steps aside rather than cover this node, for as long as it lives.
    void keepInView(GameNode& node) { keptInView.emplace_back(node); }
    /// Whether she is on the screen, or on her way off it.
    bool isShown() const;
    /// Null while she is silent.
    BalloonDialog* balloon() const { return speech.get(); }
    Vec2 headTop() const override;

    /// Where her balloons stand, from where they would point at her.
    Vec2 messageDialogOffset;

protected:
    void layout() override;

private:
    void popUp();
    /// Where on the screen she may stand.
    Rect standingRoom() const;
    /// Her `spot` on this screen.
    Vec2 askedPlace() const;
    /// The place nearest to the one asked for that leaves the view free.
    Vec2 clearestPlace() const;

    Vec2 spot{180, 520};
    Vec2 sidestep;
    bool needsRoomForButton = false;
    std::vector<Handle<GameNode>> keptInView;
    Handle<Sprite> window;
    Handle<Portrait> portrait;
    Handle<Portrait> emotionPicture;
    Vec2 emotionSpot;
    Handle<BalloonDialog> speech;
    std::string look = "ambrel";
};

}  // namespace cw
