#pragma once

#include <optional>
#include <vector>

#include "game/objects/Object.h"

namespace cw {

class Figure;
class Station;

/// Somebody who walks about the room. `base` names the look and each animation is a pose of the `Figure`.
class Character : public Object {
public:
    static void describe(ClassInfo<Character>& info);
    void init(const Table& desc) override;
    /// A character that was made for an animation is complete.
    virtual void onCreated() {}

    Figure& figure() const { return *body; }
    Station* station() const { return currentStation.get(); }
    bool isInside(Vec2 global) const override;
    Vec2 headTop() const override;
    /// The box round the head, in the room.
    Rect faceBounds() const;

    void setAppearance(std::string_view id, std::string_view value, double worth = 0) override;
    void removeAppearance(std::string_view id) override;

    // Walking; `Walk` moves the character.

    /// In units a second, sideways.
    virtual double currentWalkSpeed() const;
    /// Gets up if need be, and plays the walk cycle at the pace of the walk.
    void startWalking();
    void stopWalking();
    bool isWalking() const { return walking; }
    /// Where a screen point lay on the character as it was drawn over the last moment of a walk, which is where a
    /// person who aimed at it sees it as the finger comes down: the depth at which it was drawn there, the nearest one
    /// if several. `onFigure` asks for the figure itself rather than the box round it.
    std::optional<double> depthJustSeenAt(Vec2 global, bool onFigure) const;
    /// Makes a sudden change of place, such as into a chair, look like a hop from that point of the room.
    void hopFrom(Vec2 point);

    // Working.

    virtual bool isWorkActive() const { return workActive; }
    virtual void onActorWorkStart(WorkTask& task, bool success);
    /// Comes on every way out of the work, also a refusal or a cancellation.
    virtual void onActorWorkFinish(WorkTask& task);
    /// The work tasks that are queued and have yet to start.
    int pendingWorkTaskWithCount() const;
    /// Whether the last thing that the character has been sent to work on is that object.
    bool isLastSentTo(const Object& object) const;
    /// Has no task and no part in a story.
    bool isUnoccupied() const;

    /// The entry of `characterTypes` that the character was made from.
    std::string traits;
    std::string gender;
    double walkSpeed = 600;
    /// The speed at which the walk cycle plays at its usual pace.
    double animationWalkSpeed = 600;
    /// What `animationWalkSpeed` was before a walk changed it.
    std::optional<double> originalAnimationWalkSpeed;
    double verticalWalkMultiplier = 0.666;
    bool playIdleAnimations = true;
    bool isPatient = false;
    bool createdInAnimation = false;
    bool workActive = true;
    /// The objects that name this character as their `workCharacter` take no work.
    bool blockWork = false;
    /// During a shift, a character whom a story has left off the picture walks back to `positionLock`.
    bool doWalkToLock = false;
    Vec2 positionLock;
    /// The name of the `FetchObject` that the heroine has been sent for.
    std::string fetchObject;

protected:
    Vec2 contentSize() const override;
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;
    /// Its figure is what shows; its own picture is only a shadow and a ring.
    bool paintsAt(Vec2) const override { return false; }
    int chooseLook(std::string_view animation) override;
    void showPlayback() override;
    void onRemove() override;

private:
    friend class Station;

    /// Where the character stood, and how long ago.
    struct Footstep {
        Vec2 at;
        double ageMs = 0;
    };

    void idle(double ms);
    void trackWalk(double ms);
    /// Lets walks under way go round one who stops, and no longer round one who sets off.
    void noteStandChange();
    std::string_view poseOf(std::string_view animation) const;

    Handle<Figure> body;
    Handle<Station> currentStation;
    bool walking = false;
    /// Its places over the last moment of a walk, the latest last.
    std::vector<Footstep> track;
    std::optional<double> timeUntilIdle;
    std::string lookShown;
    std::string emotionShown;
};

}  // namespace cw
