/*
 * Keeps a challenge's count and its single decision, and builds the texts that show them.
 */
#include "game/challenges/Challenge.h"

#include "core/ClassInfo.h"
#include "engine/text/Texts.h"

namespace cw {

void Challenge::describe(ClassInfo<Challenge>& info) {
    info.field("goal", &Challenge::goal);
    info.field("textId", &Challenge::textId);
}

std::string Challenge::textKey() const {
    return textId.empty() ? "CHALLENGE_" + std::string(className()) : textId;
}

std::string Challenge::description(Texts& texts) const {
    return texts.format(textKey(), {goal});
}

std::string Challenge::tally() const {
    return std::to_string(count) + "/" + std::to_string(goal);
}

void Challenge::decide(bool isWon) {
    // The first decision stands, so the `decide(false)` at the shift's end cannot undo a win.
    if (currentState == State::Open) currentState = isWon ? State::Won : State::Failed;
}

void Challenge::setCount(int reached) {
    if (currentState != State::Open) return;
    // With a goal of 4, reaching 6 shows "4/4". Before the win, the count may also fall.
    count = std::min(reached, goal);
    if (count == goal) decide(true);
}

}  // namespace cw
