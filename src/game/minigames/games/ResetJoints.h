#pragma once

#include "game/minigames/Grip.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Slide bones back into place. Each runs on a straight rail from where it is to where its blue copy shows.
class ResetJoints : public MinigameNode {
public:
    struct Pose {
        Vec2 position;
        double rotation = 0;
        Vec2 pivot;

        static Pose of(const GameNode& node);
        /// With the `x`, `y`, `rotation` and `pivot` that the record has, if there is one.
        Pose changedBy(const Value& record) const;
        void applyTo(GameNode& node) const;
    };
    /// A bone to put back.
    struct Joint {
        Vec2 rail() const { return target.position - out.position; }

        Handle<Sprite> bone;
        Pose out;
        Pose target;
        Handle<Sprite> example;
        /// The red overlay; a stage of the boss battle has none.
        Handle<Sprite> hurt;
        /// The share of the rail that is covered.
        double progress = 0;
        bool done = false;
    };

    static void describe(ClassInfo<ResetJoints>& info);

    const std::vector<Joint>& joints() const { return builtJoints; }

    /// How far a bone moves for each unit that the finger does.
    double boneDragScale = 1;

protected:
    void onShow() override;
    void onStart() override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;

private:
    Sprite& boneFor(const Value& entry);
    Joint dislocate(Sprite& bone, const Table& entry);
    void putBack(Joint& joint);
    void askForGrab(int text, int expression, Vec2 spot);

    /// Descriptions, or the names of nodes that are in the container already.
    std::vector<Value> bones;
    std::vector<Table> unset;

    std::vector<Joint> builtJoints;
    Joint* dragged = nullptr;
    Grip grip;
    double startProgress = 0;
};

}  // namespace cw
