#pragma once

#include "game/minigames/MinigameNode.h"

namespace cw {

class Button;
class Portrait;

/// Pump a ball up a tube and hold it in the zone until the patient sleeps. Holding counts the more, the nearer the ball
/// is to the middle of the zone and the slower it moves.
class Anaesthetic : public MinigameNode {
public:
    static void describe(ClassInfo<Anaesthetic>& info);

    const Button& pumpButton() const { return *button; }
    const Sprite& ballPicture() const { return *ball; }
    double ballY() const { return ball->position.y; }
    /// In units per second, positive downwards.
    double ballSpeed() const { return speed; }
    double zoneY() const { return zone->position.y; }
    /// The weighted ms of good holding so far.
    double heldTime() const { return goodTime; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onResidentClick() override;
    void onFinish() override;

private:
    std::string patientLook() const;
    void buildTube();
    Sprite& addLamp(Vec2 at, Color light);
    void pump();
    /// Gives the strength of the puff, from 0 to 1.
    double blow(double ms);
    void moveBall(double ms);
    void judgeHold(double ms);
    void driveLamps(double quality, double ms);
    void win();
    void enterTutorialStep(int step, const std::string& textId);

    double ballMinY = 0;
    double ballMaxY = 0;
    double zoneMaxY = 0;
    double zoneMinY = 0;
    double jolt = 0;
    double maxSpeed = 0;
    double windDuration = 1;
    double windSpeed = 0;
    double dec = 0;
    double acceptedZone = 1;
    double acceptedSpeed = 1;
    double zoneScaleY = 1;
    double requiredTime = 1;
    /// Who is shown where the level names nobody.
    std::string traits;

    double speed = 0;
    double windTime = 0;
    double goodTime = 0;
    double redBlinkTimer = 0;
    Handle<Portrait> face;
    Handle<Button> button;
    Handle<Sprite> ball;
    Handle<Sprite> ballLayer;
    Handle<Sprite> zone;
    Handle<Sprite> green;
    Handle<Sprite> red;
};

}  // namespace cw
