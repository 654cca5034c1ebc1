/*
 * Speaks lines and questions through balloons over characters' heads and checks what closes a
 * balloon, what answer is stored and where it is drawn. The fixture plays a message step under the
 * dialog id "line" and lets it finish popping up, so a test starts with an open balloon. Taps then
 * go to the balloon, to one of its buttons or to the room, and the player's stored choice is read
 * back under the same id. Other tests open balloons directly on their speaker, without a task.
 */
#include "game/Player.h"
#include "game/objects/BalloonDialog.h"
#include "game/tasks/TaskTest.h"

namespace cw {
namespace {

class SpeechTest : public TaskTest {
protected:
    // Long enough for a balloon to pop up, and the limit within which a closed one must be gone.
    static constexpr double popMs = 400;

    BalloonDialog* balloon(std::string_view id = "line") { return ann.balloons.findMessageDialog(id); }
    // The fields go after the step's own, so a test that passes its own text names that key twice
    // and counts on the later one.
    void say(const std::string& fields = "") {
        play(R"({class = "MessageTask", actor = "ann", dialogId = "line", text = "Shall we?", )" + fields + "}");
        run(popMs);
    }
    Value answer() { return game.player().getMessageChoice("line"); }
};

TEST_F(SpeechTest, ALineWaitsForAClickAnywhereOrOnItself) {
    int told = 0;
    level.hooks.ZQ_onMessageDialogClicked = [&](BaseLevel&, GameNode*) { ++told; };
    for (const bool onBalloon : {false, true}) {
        say();
        // Five seconds without a tap show that the line does not time out.
        run(5000);
        ASSERT_TRUE(isPlaying());
        tap(onBalloon ? balloon()->bodyOnScreen().center() : Vec2{1800, 1200});
        EXPECT_LT(playToEnd(), popMs);
        EXPECT_EQ(balloon(), nullptr);
    }
    EXPECT_EQ(told, 2);
}

TEST_F(SpeechTest, ASkipRemovesALineButWaitsAtAQuestion) {
    say();
    tasks.startSkipping();
    say(R"(msgType = "choice")");
    // The plain line is gone and the question's animation is the one left.
    EXPECT_EQ(tasks.animations().size(), 1u);
    ASSERT_NE(balloon(), nullptr);
    // Called directly, the skip hook does settle the question: it reports true and stores "no".
    EXPECT_TRUE(balloon()->onTaskSkip());
    EXPECT_EQ(answer(), Value("no"));
}

TEST_F(SpeechTest, OnlyTheButtonsOfAQuestionAnswer) {
    for (const auto& [kind, button] : {std::pair("yesno", "yes"), std::pair("choice", "no"), std::pair("ok", "ok")}) {
        // Answers stay stored under "line" between passes, so the second pass starts with "yes".
        // Taps beside the buttons must leave that as it is, and since each button differs from the
        // one before, a leftover cannot pass for the new answer.
        const Value before = answer();
        say(std::string("msgType = '") + kind + "'");
        tap(balloon()->child("message"));
        tap({1800, 1200});
        run(popMs);
        ASSERT_TRUE(isPlaying());
        EXPECT_EQ(answer(), before);

        tap(balloon()->child(button));
        EXPECT_LT(playToEnd(), popMs);
        EXPECT_EQ(answer(), Value(button));
    }
}

TEST_F(SpeechTest, AnAnswerThatTheLevelHandlesLeavesTheBalloonOpen) {
    // Returning true keeps the balloon open, so "yes" leaves it standing and the later "no" hides
    // it.
    level.hooks.onMessageClick = [](BaseLevel&, std::string_view given, std::string_view, Object&) {
        return given == "yes";
    };
    say(R"(msgType = "yesno")");
    tap(balloon()->child("yes"));
    EXPECT_FALSE(balloon()->isHiding());
    tap(balloon()->child("no"));
    EXPECT_TRUE(balloon()->isHiding());
}

TEST_F(SpeechTest, ARandomIdIsATextThatTheAnswerIsStoredUnder) {
    BalloonDialog& asked = ann.balloons.showOkMessage({{"text", "Ready?"}});
    run(popMs);
    tap(asked.child("ok"));
    // No dialogId was passed in, so the key has to be read from the balloon itself.
    EXPECT_EQ(game.player().getMessageChoice(asked.dialogId), Value("ok"));
}

TEST_F(SpeechTest, ABalloonGoesWithItsSuccessorOrItsSpeaker) {
    const Handle<BalloonDialog> first = ann.balloons.showMessageDialog({{"textId", "BUTTON_OK"}});
    const Handle<BalloonDialog> other = box().balloons.showMessageDialog({{"textId", "BUTTON_OK"}});
    const Handle<BalloonDialog> second = ann.balloons.showInputMessage({{"textId", "BUTTON_OK"}});
    // A handle turns false once its balloon is gone. The second balloon on ann replaces the first,
    // although another method opens it, while the one on the box stays.
    EXPECT_FALSE(first);
    EXPECT_TRUE(other);
    box().remove();
    run(frameMs);
    EXPECT_FALSE(other);
    EXPECT_TRUE(second);
}

TEST_F(SpeechTest, ABalloonFollowsItsSpeakerOnScreenWithoutCoveringThem) {
    say(R"(text = "A line that is long enough to be broken several times, so that the balloon needs a lot of room.")");
    const Rect screen{0, 0, engine.getUnitWidth(), engine.getUnitHeight()};
    for (const Vec2 place : {Vec2{30, 900}, Vec2{2040, 1500}, Vec2{1000, 400}, Vec2{-200, 1400}, Vec2{900, 2200}}) {
        ann.position = place;
        run(frameMs);
        const Rect body = balloon()->bodyOnScreen();
        const Vec2 head = ann.toGlobal(ann.headTop());
        EXPECT_TRUE(screen.contains(body.topLeft()) && screen.contains(body.topLeft() + body.size())) << place.x;
        // The forbidden area is a column 120 wide, from the top of the head down to the height
        // where the speaker stands.
        EXPECT_FALSE(body.overlaps(Rect::fromEdges(head.x - 60, head.y, head.x + 60, place.y))) << place.x;
        EXPECT_LT(std::abs(body.center().x - head.x), body.width) << place.x;
    }
}

TEST_F(SpeechTest, ABalloonSlidesAsideForAListenersFace) {
    ann.position = {800, 1200};
    const Character& listener = level.createCharacter({{"base", "default"}, {"x", 1020}, {"y", 1030}});
    say(R"(text = "I really should have stayed in bed.")");
    // The limit lies 70 to the left of the listener's origin, converted to screen coordinates.
    EXPECT_LT(balloon()->bodyOnScreen().right(), listener.toGlobal({-70, 0}).x);
}

TEST_F(GameTest, AnObjectOutsideALevelSpeaks) {
    Object& speaker = scene().add<Object>({{"image", "coin:game"}, {"x", 500}, {"y", 900}});
    BalloonDialog& balloon = speaker.balloons.showMessageDialog({{"textId", "BUTTON_OK"}});
    run(400);
    tap(balloon.bodyOnScreen().center());
    run(400);
    // Without a dialogId, the balloon is found under its textId.
    EXPECT_EQ(speaker.balloons.findMessageDialog("BUTTON_OK"), nullptr);
}

}  // namespace
}  // namespace cw
