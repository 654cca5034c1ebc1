#pragma once

#include "game/minigames/MinigameNode.h"

namespace cw {

/// Vacuum up spots of fluid. The finger holds the nozzle by its grip, and it sucks the harder the faster it moves. Some
/// spots fill up again.
class SuckMess : public MinigameNode {
public:
    struct MessDesc {
        std::string img;
        Vec2 position;
        /// Of full suction, in ms.
        double duration = 1;
        Color suckColor;
        std::optional<double> fillDuration;
        double maxScale = 1;

        static MessDesc fromTable(const Table& table);
    };
    struct Mess {
        MessDesc desc;
        /// The touch box, which shrinks less than the picture.
        Handle<Sprite> box;
        Handle<Sprite> picture;
        /// The ms of suction it has had; below 0 once it has grown beyond its first size.
        double sucks = 0;
        bool done = false;
    };

    /// From the finger to the nozzle's tip.
    static constexpr Vec2 tipOffset{-200, 300};

    static void describe(ClassInfo<SuckMess>& info);

    const std::vector<Mess>& messes() const { return spots; }
    /// From now on the nozzle is somebody else's: neither play nor the finish moves it.
    void letGoOfNozzle() { sucker = nullptr; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;
    void onFinish() override;

private:
    struct Decal {
        std::string name;
        Vec2 position;

        static Decal fromTable(const Table& table);
    };

    void addMess(const MessDesc& desc);
    void addSucker();
    void measureSuction(double ms);
    void placeSucker();
    /// Returns whether fluid is left in the spot.
    bool suck(Mess& mess, double ms);
    void refill(Mess& mess, double ms);
    /// Returns how far the spot is cleared.
    static double updateMess(Mess& mess);
    void playSuction(bool isFluid, double ms);
    void enterTutorialStep(int step, int expression);

    Vec2 suckerMin;
    Vec2 suckerMax;
    Vec2 jitter;
    double moveDistanceStrength = 0;
    /// By background.
    std::vector<std::vector<Decal>> decals;
    int background = 1;
    std::vector<MessDesc> messDescs;

    std::vector<Mess> spots;
    Handle<Sprite> sucker;
    Handle<Sprite> suckage;
    Handle<Sprite> hose;
    Handle<Sprite> hoseSuckage;
    /// Where the tip is, without its shake.
    Vec2 origin;
    double distanceTravelled = 0;
    double moveTimer = 0;
    double suckMultiplier = 0;
    bool isDown = false;
    /// The tutorial's tip for free play, until the next suction.
    bool isTipShown = false;
    double suckTimer = 0;
    double airTimer = 0;
};

}  // namespace cw
