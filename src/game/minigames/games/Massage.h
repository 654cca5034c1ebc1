#pragma once

#include "game/minigames/MinigameNode.h"
#include "game/minigames/games/MassagePath.h"

namespace cw {

/// Trace a line on the patient's back. The finger pushes a front along it, behind which the line is gone.
class Massage : public MinigameNode {
public:
    static void describe(ClassInfo<Massage>& info);

    const MassagePath& path() const { return *line; }
    /// The place of the front on the path.
    double progress() const { return front; }
    /// The arrows that run along the path from the front, the first one leading.
    const std::vector<Handle<Sprite>>& frontArrows() const { return arrows; }

    /// How far the front runs ahead of the finger.
    double pushDistance = 0;
    /// Hears the last point of the path that a push has reached.
    Handler<void(Vec2)> onPushed;

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;

private:
    enum class Push { OneStep, AllTheWay };

    /// Moves the front on while it is within `dist` of the finger; returns whether it moved.
    bool updateTouch(Vec2 at, double dist, Push push);
    void setProgress(double place);
    void moveArrows(double ms);
    void pointAtFront();

    double acceptDistance = 0;
    int arrowCount = 4;
    /// In quarter turns a second.
    double arrowSpeed = 1;
    MassagePath::Start start;
    std::vector<MassagePath::Line> lines;
    bool noTowel = false;

    std::optional<MassagePath> line;
    std::vector<Handle<Sprite>> arrows;
    /// The place of the first arrow; the others follow evenly.
    double arrowLead = 0;
    double front = 0;
    bool hasHold = false;
};

}  // namespace cw
