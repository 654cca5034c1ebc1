#pragma once

#include "engine/nodes/Sprite.h"
#include "platform/Bitmap.h"

namespace cw {

/// A sprite that shows its image in part. The mask is stretched over the image, and as `progress` rises from 0 to 1
/// the image appears where the mask is black first and where it is white last.
class ThresholdSprite : public Sprite {
public:
    static void describe(ClassInfo<ThresholdSprite>& info);

    std::string thresholdMask;
    double progress = 1;

protected:
    void draw(Canvas& canvas) const override;

private:
    /// The image's pixels with the part that is not revealed yet cut out; made when first drawn.
    struct Cutout {
        const Image* image = nullptr;
        int frame = 0;
        std::string mask;
        Bitmap whole;
        /// For each pixel, the progress at which it appears, from 0 to 255.
        std::vector<std::uint8_t> thresholds;
        double progress = -1;
        std::unique_ptr<Texture> texture;
    };

    void loadCutout() const;
    void revealCutout() const;

    mutable Cutout cutout;
};

}  // namespace cw
