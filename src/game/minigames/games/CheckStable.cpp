/*
 * Has the player match heart traces, from left to right, with the buttons that show them. onShow
 * builds a graph and its button for each configured trace, adds decoy buttons and shuffles the
 * row. A press is compared with the button that is right at the moment: a match moves
 * activeGraphIdx and the highlight on, a mistake costs time. Independently of this, each tick
 * moves a sweep over all traces as if they were one long strip.
 */
#include "game/minigames/games/CheckStable.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/Button.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 firstGraph{345, 171};
constexpr Vec2 graphSpacing{317, 0};
constexpr Rect buttonRow{160, 873, 1330, 0};

constexpr double beepIntervalMs = 2800;
constexpr double sweepMs = 2000;
constexpr double gapWidth = 400;
constexpr double glowWidth = 300;
/// A trace's glow fades while the sweep crosses so many traces.
constexpr double glowFadeTraces = 1.3;

constexpr double highlightAlpha = 0.5;
constexpr Color green = Color::hex(0x1fc45a);
constexpr Color red = Color::hex(0xf0384e);
constexpr Color yellow = Color::hex(0xffdc3c);

constexpr Vec2 middleMessagePosition{834.71, 419.62};
constexpr Vec2 sideMessagePosition{157.94, 512.72};
enum TutorialStep { Introduction = 1, FirstMatch, FreePlay, Closing = 5 };

Rect faceOf(const Button& button) {
    const Vec2 size = button.size() * 0.85;
    return Rect{0, 0, size.x, size.y}.moved(button.position - size / 2);
}

void fadeAway(Sprite& box, double ms) {
    box.animate({{.alpha = 0, .duration = ms, .remove = true}});
}

}  // namespace

CheckStable::KindChoice CheckStable::KindChoice::fromValue(const Value& value) {
    // A single name is treated as a list of one, so buildGraph's caller can pick from either form
    // alike.
    if (value.isString()) return {{std::string(value.string())}};
    return {cw::fromValue<std::vector<std::string>>(value)};
}

// Shows a stretch that may run past the right end, using two copies of the picture. With a span
// from 300 to 1300, a stretch from 1100 to 1700 shows its first 200 on one copy, and the other,
// clipped to 100 to 700, shows the rest from 300 on. A negative start, as the glow has early in a
// sweep, is wrapped to the far end.
void CheckStable::WrappedPicture::show(const Rect& span, double from, double width) {
    const Rect stretch{span.x + math::mod(from, span.width), span.y, width, span.height};
    part->clipRect = stretch;
    wrappedPart->clipRect = stretch.moved({-span.width, 0});
}

void CheckStable::describe(ClassInfo<CheckStable>& info) {
    info.field("penaltyTime", &CheckStable::penaltyTime);
    info.field("all", &CheckStable::allKinds);
    info.field("config", &CheckStable::config);
    info.field("numButtons", &CheckStable::numButtons);
}

void CheckStable::onShow() {
    require(!config.empty(), "There are no traces to match");
    minigame().setBackground("checkstable_background");
    Random& random = engine().random;
    // Each trace brings its own button, and decoys make up the difference: five buttons for three
    // traces leave two. Zero or less means no decoys.
    const int decoyCount = static_cast<int>(random(numButtons) - std::ssize(config));
    for (const KindChoice& choice : config) {
        graphs.push_back(buildGraph(random.pick(choice.kinds), firstGraph + graphSpacing * graphs.size()));
    }
    // Has to follow the loop above, because decoyKinds leaves out the kinds that the graphs
    // already use.
    for (const std::string& kind : decoyKinds(decoyCount)) addButton(kind);
    layOutButtons();
    // In the tutorial the buttons stay off until the introduction has been clicked away.
    enableButtons(!minigame().tutorialActive);

    graphs.front().highlight->alpha = highlightAlpha;
    minigame().goal = graphs.size();
}

CheckStable::Graph CheckStable::buildGraph(const std::string& kind, Vec2 at) {
    const std::string picture = imageOf("checkstable_" + kind);
    // The glow is added after the trace and so lies in front of it, while the highlight is sent
    // behind both. The highlight starts invisible; onShow lights the first and acceptMatch each
    // later one.
    Graph graph{.kind = kind,
                .trace = {addSprite(picture, at), addSprite(picture, at)},
                .glow = {addSprite(picture, at), addSprite(picture, at)},
                .button = addButton(kind)};
    graph.highlight = addBox(graph.trace.part->bounds(), green, 0);
    graph.highlight->sendToBack();
    keepInView(*graph.highlight);
    graph.glow.part->blend = graph.glow.wrappedPart->blend = graph.highlight->blend = Blend::Additive;
    return graph;
}

std::vector<std::string> CheckStable::decoyKinds(int count) const {
    std::vector<std::string> unused = allKinds;
    for (const Graph& graph : graphs) std::erase(unused, graph.kind);
    require(count <= 0 || !unused.empty(), "There is no kind of trace left for a decoy");
    std::vector<std::string> kinds;
    // Starts again from the first kind when they run out, so three decoys from two kinds repeat
    // one.
    for (int i = 0; i < count; ++i) kinds.push_back(unused[i % unused.size()]);
    return kinds;
}

Button& CheckStable::addButton(const std::string& kind) {
    Button& button = add<Button>(
        {{"image", imageOf("checkstable_button")}, {"setup", "btn"}, {"mobileFlash", false}, {"anchor", "center"}});
    button.addSprite(imageOf("checkstable_button_" + kind), {}, anchors::center).name = "line";
    button.handlers.onClick = [this, &button] { press(button); };
    keepInView(button);
    allButtons.emplace_back(button);
    return button;
}

void CheckStable::layOutButtons() {
    // Only the handles change places, so each graph still refers to its own button.
    engine().random.shuffle(allButtons);
    // Each button stands in the middle of an equal share of the row: five get 266 each, with
    // centres from 293 to 1357.
    const double spacing = buttonRow.width / allButtons.size();
    for (std::size_t i = 0; i < allButtons.size(); ++i) {
        allButtons[i]->position = {buttonRow.x + spacing * (i + 0.5), buttonRow.y};
    }
}

Sprite& CheckStable::addBox(const Rect& area, Color tint, double startAlpha) {
    Sprite& box = addSprite({}, area.topLeft());
    box.drawMode = DrawMode::Color;
    box.setSize(area.size());
    box.color = tint;
    box.alpha = startAlpha;
    return box;
}

void CheckStable::enableButtons(bool isEnabled) {
    for (const Handle<Button>& button : allButtons) button->enabled = isEnabled;
}

void CheckStable::press(Button& button) {
    // After the last match activeGraphIdx is past the end, so a finished game must not get any
    // further.
    if (!hasStarted() || minigame().finished()) return;
    if (&button == &rightButton()) return acceptMatch();
    // A wrong button costs nothing during the tutorial's first match and brings a hint instead.
    if (!isTutorialStep(FirstMatch)) return punish(button);
    tell(3, 1, middleMessagePosition);
}

void CheckStable::acceptMatch() {
    // The index moves on here already, so the code below uses it for the next trace while graph is
    // the one just matched.
    const Graph& graph = graphs[activeGraphIdx++];
    graph.highlight->animate({{.delay = 200, .alpha = 0, .duration = 100, .remove = true}});
    minigame().scoreEffect(*graph.trace.part, 1, false);
    minigame().scoreEffect(*graph.button, 1, false);
    minigame().incMinigameScore();
    playSample("papers_sound:sound");
    if (activeGraphIdx < graphs.size()) {
        graphs[activeGraphIdx].highlight->animate({{.alpha = highlightAlpha, .duration = 100}});
    }
    if (minigame().tutorialActive) advanceTutorial();
}

void CheckStable::punish(const Button& button) {
    minigame().addPenalty(penaltyTime);
    fadeAway(addBox(faceOf(button), red, 1), 300);
    fadeAway(addBox(graphs[activeGraphIdx].highlight->bounds(), yellow, 1), 300);
    // The right button glows three times as long as the other two boxes, so it is the last thing
    // seen.
    fadeAway(addBox(faceOf(rightButton()), green, 0.6), 900);
}

void CheckStable::onTick(double ms) {
    if (hasStarted()) beep(ms);
    // Runs before the start as well, so the traces already move while the beep is still silent.
    sweep(ms);
}

void CheckStable::beep(double ms) {
    soundTimer -= ms;
    if (soundTimer > 0) return;
    playSample("hearbeat_monitor_beep:sound");
    soundTimer = beepIntervalMs;
}

void CheckStable::sweep(double ms) {
    progress = math::mod(progress + ms, sweepMs);
    const double fraction = progress / sweepMs;
    Rect span = graphs.front().trace.part->bounds();
    span.width = graphs.back().trace.part->bounds().right() - span.x;
    const double swept = fraction * span.width;

    const double count = graphs.size();
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        Graph& graph = graphs[i];
        // The trace is hidden for 400 units behind the sweep, and the glow takes up the nearest
        // 300 of them. With a span of 1000 swept to 500, the glow covers 200 to 500 and 100 to 200
        // stays blank.
        graph.trace.show(span, swept, span.width - gapWidth);
        graph.glow.show(span, swept - glowWidth, glowWidth);
        // Measured in traces. With three of them, a trace lights up as the sweep enters it at
        // phase 1, is at about 0.62 halfway across and is dark from phase 2.3 on.
        const double phase = math::mod(fraction * count - i - 2, count);
        const double strength = phase > 1 ? std::max(0.0, 1 - (phase - 1) / glowFadeTraces) : 0;
        graph.glow.part->alpha = graph.glow.wrappedPart->alpha = strength;
    }
}

void CheckStable::onStart() {
    if (!isTutorialStep(Introduction)) return;
    tellAndWait(1, 2, Vec2{159.73, 283.55});
}

void CheckStable::onResidentClick() {
    if (isTutorialStep(Closing)) minigame().onTutorialFinished();
    if (!isTutorialStep(Introduction)) return;
    minigame().tutorialState = FirstMatch;
    tell(2, 3, middleMessagePosition);
    placeArrow(1, rightButton(), {0, 50});
    enableButtons(true);
}

void CheckStable::advanceTutorial() {
    Minigame& container = minigame();
    removeArrow(1);
    // Tested first, since with a single trace the first match is also the last.
    if (container.finished()) {
        container.tutorialState = Closing;
        tellAndWait(5, 4, sideMessagePosition);
    } else if (isTutorialStep(FirstMatch)) {
        container.tutorialState = FreePlay;
        tell(4, 4, sideMessagePosition);
    } else {
        container.removeResidentMessage();
        container.setExpression(3);
    }
}

}  // namespace cw
