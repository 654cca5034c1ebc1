#pragma once

#include "game/objects/SpriteExt.h"

namespace cw {

class Label;

/// Shows a fraction by clipping the image `front` over the image `back`, with an optional percentage `label`. The
/// description gives each of the three as a description of its own; see the blueprints "progressbar_...".
class ProgressBar : public SpriteExt {
public:
    static void describe(ClassInfo<ProgressBar>& info);
    void init(const Table& desc) override;

    /// Below 0 counts as 0; above 1 is kept, and shows a full bar.
    void setProgress(double fraction);
    void finish() { setProgress(1); }
    double getProgress() const { return progress; }
    /// Clips the fill to the progress again, as after a change of the fill's size or margins.
    void update();

    Handle<GameNode> back;
    Handle<GameNode> front;
    Handle<Label> label;

private:
    void updateLabel();

    double progress = 0;
    /// The most the label shows before the bar is full. Without it, the label only changes at empty and full.
    std::optional<double> maxPercentage = 99;
    bool horizontal = true;
    /// The fill image's margins at its left or top, and at its right or bottom.
    double startClip = 0;
    double endClip = 0;
};

}  // namespace cw
