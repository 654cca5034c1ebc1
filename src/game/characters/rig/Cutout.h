#pragma once

#include <string_view>

#include "core/Color.h"

namespace cw {

class Canvas;
class Resources;
struct Image;

/// One piece of a person, such as "hair#bob". Its origin is the middle of its picture.
///
/// A piece that takes a colour is two images: "<name>-dye", in greys, and "<name>-ink" with the outline and whatever
/// keeps its own colours. Any other is the one image "<name>".
class Cutout {
public:
    /// The frames of a piece. One that it lacks draws nothing.
    enum class Side {
        Front,
        Rear,
        /// What lies behind the body when seen from the front; of a shoe, the view from the side.
        Extra
    };

    /// Pushes the middle of a piece sideways while its edges stay, so that it seems to turn round its upright axis.
    struct Turn {
        double shift = 0;
        double radius = 0;
        /// The share of its length that what hangs below the origin keeps: a coat lies on a seated lap.
        double hemShare = 1;
    };

    Cutout() = default;
    /// The piece "<kind>#<name>" of the section "people"; an empty name gives no piece.
    Cutout(Resources& resources, std::string_view kind, std::string_view name);

    explicit operator bool() const { return ink; }
    void draw(Canvas& canvas, const Color& color = {}, Side side = Side::Front) const;
    void drawTurned(Canvas& canvas, const Color& color, Side side, Turn turn) const;

private:
    const Image* dye = nullptr;
    const Image* ink = nullptr;
};

}  // namespace cw
