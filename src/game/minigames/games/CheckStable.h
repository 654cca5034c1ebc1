#pragma once

#include "core/Convert.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

class Button;

/// Read a monitor. Its traces light up from left to right, and each wants the button with its picture; a wrong button
/// costs time.
class CheckStable : public MinigameNode {
public:
    static void describe(ClassInfo<CheckStable>& info);

    /// From left to right.
    const std::vector<Handle<Button>>& buttons() const { return allButtons; }
    /// The button of the trace that is lit, while the play goes on.
    Button& rightButton() const { return *graphs.at(activeGraphIdx).button; }
    /// How many traces there are.
    std::size_t traceCount() const { return graphs.size(); }
    /// The light behind the trace, from the left, while it is there; it is seen while the trace is lit.
    const Sprite* lightOf(std::size_t trace) const { return graphs.at(trace).highlight.get(); }
    /// The button with the trace's picture.
    const Button& buttonOf(std::size_t trace) const { return *graphs.at(trace).button; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onResidentClick() override;
    void onFinish() override { enableButtons(false); }

private:
    /// A kind of trace, or a list of kinds from which one is drawn.
    struct KindChoice {
        std::vector<std::string> kinds;

        static KindChoice fromValue(const Value& value);
    };
    /// A picture of which a stretch is shown that wraps round the row of traces, and so may be in two parts.
    struct WrappedPicture {
        void show(const Rect& span, double from, double width);

        Handle<Sprite> part;
        Handle<Sprite> wrappedPart;
    };
    struct Graph {
        std::string kind;
        WrappedPicture trace;
        WrappedPicture glow;
        Handle<Sprite> highlight;
        Handle<Button> button;
    };

    Graph buildGraph(const std::string& kind, Vec2 at);
    std::vector<std::string> decoyKinds(int count) const;
    Button& addButton(const std::string& kind);
    void layOutButtons();
    Sprite& addBox(const Rect& area, Color tint, double startAlpha);
    void enableButtons(bool isEnabled);
    void press(Button& button);
    void acceptMatch();
    void punish(const Button& button);
    void beep(double ms);
    void sweep(double ms);
    void advanceTutorial();

    double penaltyTime = 0;
    std::vector<std::string> allKinds;
    std::vector<KindChoice> config;
    Range numButtons;

    std::vector<Graph> graphs;
    std::vector<Handle<Button>> allButtons;
    std::size_t activeGraphIdx = 0;
    double soundTimer = 0;
    /// The ms into the sweep.
    double progress = 0;
};

}  // namespace cw
