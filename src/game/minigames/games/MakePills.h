#pragma once

#include "game/minigames/MinigameNode.h"

namespace cw {

class Button;
class ParticleEffect;

/// Fill every hole of a mould, then bring the press down. Each hole scores a point, and the press the last one.
class MakePills : public MinigameNode {
public:
    struct Hole {
        static Hole fromTable(const Table& table);
        bool isEmpty() const;

        Vec2 centre;
        /// Where absent, the variation's `holeRadius`.
        std::optional<double> radius;
        Handle<Sprite> sprite;
    };

    static void describe(ClassInfo<MakePills>& info);

    const std::vector<Hole>& holes() const { return mouldHoles; }
    const Button& pressButton() const { return *button; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;

private:
    struct Pill {
        Handle<Sprite> sprite;
        Handle<Sprite> shadow;
        /// In units per frame; absent before the top of its jump and once it rests.
        std::optional<double> speedZ;
        /// In units per second.
        Vec2 drift;
    };

    void fill(Hole& hole);
    void press();
    void startSteam();
    void stopSteam();
    void releasePill(Hole& hole);
    void startBounce(Pill& pill);
    static void bounce(Pill& pill, double seconds);
    void onPlateRaised();

    std::string boxName;
    std::string pillName;
    std::string holeName;
    double holeRadius = 0;
    double jumpHeight = 0;
    std::vector<Hole> mouldHoles;

    Handle<Sprite> top;
    Handle<Button> button;
    bool allHolesFilled = false;
    std::vector<Pill> pills;
    std::vector<Handle<ParticleEffect>> steams;
};

}  // namespace cw
