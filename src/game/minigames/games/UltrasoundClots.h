#pragma once

#include "core/Convert.h"
#include "game/minigames/CheckMarks.h"
#include "game/minigames/Grip.h"
#include "game/minigames/MinigameNode.h"
#include "game/minigames/games/UltrasoundLens.h"

namespace cw {

/// Drag a scanner over a limb to find clots that show only in its window, and hold it on each until it is gone.
///
/// The boss battle plays it in two other ways: with `scanTimeGoal` there is nothing to find and holding the lens is
/// what counts; with `maxParasites`, worms keep coming.
class UltrasoundClots : public MinigameNode {
public:
    struct Clot {
        Handle<Sprite> sprite;
        /// It trembles round this point.
        Vec2 base;
        /// The ms under the lens that it stands, and has had.
        double strength = 1;
        double damage = 0;
        bool spins = false;
        bool done = false;
    };

    static void describe(ClassInfo<UltrasoundClots>& info);

    UltrasoundLens& lens() { return *scanner; }
    const UltrasoundLens& lens() const { return *scanner; }
    /// A destroyed clot stays listed until the next frame in which the lens is held.
    const std::vector<Clot>& clots() const { return listed; }

    /// Without a point, it takes one of the `positions`.
    Sprite& addParasite(std::optional<Vec2> at = {});
    /// Slides the lens in; `minigameStarted` takes the value when it has arrived.
    void bringInThePeriscope(bool isReleased);

    /// Whether the lens may be used.
    bool minigameStarted = false;
    /// A destroyed clot has been taken off the list.
    Handler<void()> onClotDropped;

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;

private:
    /// What the lens has met in one frame.
    struct Sweep {
        std::optional<double> nearestSq;
        bool isOnTarget = false;
    };

    Sprite& addClot(std::string_view image, std::optional<Vec2> at, bool spins);
    Vec2 dealPosition();
    void dropDestroyedClots();
    Sweep workOnClots(double ms);
    void damage(Clot& clot, double distanceSq, double ms);
    void destroy(Clot& clot);
    void liftLensAway();
    void ping(double distance, double ms);
    void countScanTime(double ms);
    void breedParasites(double ms);
    void enterTutorialStep(int step, int text, int expression);

    double scanScale = 1;
    double acceptedDistanceSq = 0;
    Range numClots;
    Range clotStrength;
    std::string limb;
    std::vector<Vec2> positions;
    std::string scanImage;
    std::optional<double> scanTimeGoal;
    bool animateGlassStart = false;
    bool onlyOneTarget = false;
    int maxParasites = 0;

    std::optional<UltrasoundLens> scanner;
    CheckBoxRow checks;
    std::vector<Clot> listed;
    std::vector<Vec2> randomPositions;
    Grip grip;
    double laserTimer = 0;
    double pingTimer = 0;
    double pulseTimer = 0;
    double parasiteTimer = 0;
};

}  // namespace cw
