#pragma once

#include "game/objects/Object.h"

namespace cw {

/// The guinea pig. It peeps out now and then while the shift's clock runs, and a tap on it while it is out earns a
/// bonus. A tap reaches it wherever it is seen, before anything else there, and nowhere that it is covered.
class Mouse : public Object {
public:
    static void describe(ClassInfo<Mouse>& info);
    void init(const Table& desc) override;

    /// From when it has come all the way up to when it starts to hide.
    bool isShowing() const { return showing; }
    /// How many times it has come out in this level.
    int showCount() const { return showTimes; }
    void doShow();
    bool onClick() override;
    /// A press where it has just ducked away is told that it came too late.
    void noticeLateTap(Vec2 global);
    bool wantsPointer(Vec2 global) const override;
    /// Where it may peep out, on the screen.
    std::vector<Rect> hideoutsOnScreen() const;

protected:
    void tick(double ms) override;
    /// While it ducks away and a moment after it has sunk, all of the place where it stood up.
    bool paintsAt(Vec2 local) const override;
    void draw(Canvas& canvas) const override;

private:
    /// The edge that it peeps over, and its `floor` there.
    struct HidingPlace {
        static HidingPlace fromTable(const Table& record);

        Vec2 position;
        double floor = 0;
    };

    void pickNewShowDelay();
    void queueAnimation(const std::string& animation, double ms, bool reversed = false);
    /// It sinks; one that escapes can still be caught where it stood for a moment after.
    void queueHiding(bool escapes);
    void hideMouse();
    void reward();

    std::string moveType = "pop-up";
    std::string hitType = "hit";
    double minShowDelay = 25000;
    double maxShowDelay = 60000;
    int scoreWhenFound = 0;
    std::string foundTextId = "MOUSE_FOUND";
    /// Each showing is at one of these, if there are any.
    std::vector<HidingPlace> hidingPlaces;

    double showDelay = 0;
    /// From the start of a showing to the end of its hiding.
    bool isOut = false;
    bool showing = false;
    /// From when it starts to hide until it is hidden.
    bool ducking = false;
    /// Sunk out of sight, with nothing of it drawn, while a press where it stood still catches it.
    bool sunk = false;
    int showTimes = 0;
    /// Where it showed last, in its parent's space, and how long ago it got away from there.
    Rect escapedFrom;
    std::optional<double> sinceEscape;
};

}  // namespace cw
