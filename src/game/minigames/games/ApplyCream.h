#pragma once

#include "game/minigames/MinigameNode.h"
#include "game/minigames/SkinImages.h"

namespace cw {

class PaintSurface;

/// Spread cream over the marked patches of skin. Each patch that is covered scores a point.
///
/// A patch is the image "<shape>", and what is spread on it the image "<shape>#<creamImage>" of the same size.
class ApplyCream : public MinigameNode {
public:
    struct Shape {
        Handle<Sprite> sprite;
        /// Lies in front of the sprite, not inside it.
        Handle<PaintSurface> cream;
        bool isCovered = false;
    };

    static void describe(ClassInfo<ApplyCream>& info);

    /// In the order of the description.
    const std::vector<Shape>& shapes() const { return patches; }
    /// The covered fraction, from 0 to 1, to which all shapes count alike.
    double progress() const;
    /// How far from the finger the cream reaches.
    double brushRadius() const { return checkDistance + border; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onResidentClick() override;

private:
    struct ShapeDesc {
        std::string image;
        Vec2 position;
        bool flipHorizontal = false;
        bool flipVertical = false;

        static ShapeDesc fromTable(const Table& table);
    };

    void addShape(const ShapeDesc& desc);
    void spreadTo(Vec2 to);
    void leaveDabs(Vec2 from, Vec2 to);
    void addDab(Vec2 at);
    void completeShape(Shape& shape);
    void onCreamage();
    void advanceTutorial();
    void enterTutorialStep(int step);

    /// The finger's path is followed in steps of this length, and leaves a dab every `creampiesDistance`.
    double interpolateStepDistance = 1;
    double creampiesDistance = 0;
    double checkDistance = 0;
    double border = 0;
    /// The margin of the game that stays free of dabs.
    double clipBorder = 0;
    /// What a dab swells to before it has soaked in.
    double endScale = 1;
    SkinImages skin;
    /// The image of a dab.
    std::string creamImage;
    bool checkmarks = true;
    std::vector<ShapeDesc> shapeDescs;

    std::vector<Shape> patches;
    Handle<GameNode> dabs;
    Vec2 finger;
    Vec2 lastDab;
    double soundTimer = 0;
};

}  // namespace cw
