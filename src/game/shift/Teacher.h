#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/GameNode.h"
#include "game/shift/ShiftObserver.h"

namespace cw {

class GameLevel;
class IngredientButton;
class Label;
class Object;

/// Teaches the first shift by doing: it points at what to tap next, with a line that says why, until the player has
/// done each thing once. It stands in the level's scene and goes with the level. Without the basics it takes what
/// the ward has taught as known, and teaches only the ways of getting a product that the ward does not have: what
/// is cooked before it is fetched, and what is topped up with a tap.
class Teacher : public GameNode, private ShiftObserver {
public:
    static constexpr const char* arrowId = "lesson";

    /// The panel stands at the top, right of the middle, unless the room names a place for it, in its own units.
    explicit Teacher(GameLevel& taught, bool teachesBasics = true, std::optional<Vec2> panelInRoom = {})
        : level(taught), basics(teachesBasics), roomPanelAt(panelInRoom) {}
    void init(const Table& desc) override;
    /// The panel with the lesson's line, where it is drawn; none while it is away.
    std::optional<Rect> panelOnScreen() const;

protected:
    void tick(double ms) override;
    void layout() override;

private:
    struct Lesson {
        GameNode* target = nullptr;
        std::string textId;
        /// Those whom it is for: they go on losing hearts while it is taught, so that a shift in which nobody is helped
        /// still ends.
        std::vector<Patient*> pupils;
    };

    void onPatientSent(Patient&) override;
    void onTreatmentDone(Patient&, const Treatment& treatment) override;
    /// The panel makes way for the banner of the star, which shows where it stands.
    void onStarReached(int star) override;

    Lesson chooseLesson();
    Lesson sendingLesson(Patient& patient) const;
    Lesson treatingLesson(Patient& patient);
    Lesson needLesson(Patient& patient);
    /// The first part of a product made of several, before any of it is on the tray.
    Lesson startingLesson(IngredientButton* source, const std::string& product);
    /// Where the product must first be cooked or topped up.
    Lesson supplyingLesson(IngredientButton* source, const std::string& ingredient);
    /// The "+" on a product in the making on the tray: what it still needs.
    Lesson compoundLesson(const std::vector<std::string>& products);
    /// What has been started on a cooker is fetched from it with another tap, once it is ready.
    Lesson cookedLesson(const std::string& ingredient);
    Lesson cleaningLesson();
    Lesson checkoutLesson() const;
    /// The balloon of a mini-game that has not been played yet.
    Lesson minigameLesson(Patient& patient) const;
    Lesson followingOnLesson(Patient& patient) const;
    /// Once the player has done what a lesson asked, it goes on until the heroine has done it or its pupil has reached
    /// the place it was sent to, so the seconds between one lesson and the next are part of the teaching.
    bool isFollowedThrough() const;
    void holdHeartsBeside(const Lesson& lesson);
    bool isQueued(const Object& object) const;
    void show(const Lesson& lesson);
    /// The room's place for the panel, or the usual one.
    Vec2 homePlace() const;
    /// Moves the panel to where it hides the least of what the player needs and of what it teaches.
    void takeClearPlace(const GameNode& target);
    /// Where the panel hides the least of those: where it stands unless another place hides less.
    Vec2 clearPlace(const GameNode& target);
    /// Glides the panel to a clearer place where it has come to hide somebody who keeps still, the register or a free
    /// station.
    void keepClear(const GameNode& target);

    Handle<GameLevel> level;
    bool basics;
    std::optional<Vec2> roomPanelAt;
    /// What the lesson that the panel looked for room for points at.
    Handle<GameNode> placedFor;
    /// The item whose running out is being taught; once it is in stock again, topping up is learnt.
    Handle<IngredientButton> runOut;
    /// What the last lesson pointed at, and whom it was for.
    Handle<Object> taughtTarget;
    std::vector<Handle<Patient>> pupils;
    Handle<Sprite> panel;
    Handle<Label> line;
    std::string shownTextId;
    /// How long the banner of a star reached is still on the screen.
    double bannerLeftMs = 0;
    double sinceLook = 0;
    int patientsSent = 0;
};

}  // namespace cw
