#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/Bitmap.h"

namespace cw {

/// Pixels in video memory. Made by a `Window`, which it must not outlive.
class Texture {
public:
    virtual ~Texture() = default;
    /// Replaces the part whose top left corner is at (x, y).
    virtual void update(const Bitmap& part, int x = 0, int y = 0) = 0;
};

enum class Blend { Normal, Additive };

constexpr auto enumNames(Blend) {
    return std::array{"normal", "additive"};
}

struct Vertex {
    /// In window pixels.
    float x;
    float y;
    Pixel color;
    /// As fractions of the texture's size.
    float u;
    float v;
};

/// One frame as triangles, in drawing order.
struct DrawList {
    /// Batches that are first drawn on to a clear sheet, which is then laid on the frame with one opacity.
    struct Group {
        /// 0 for none.
        int id = 0;
        double alpha = 1;
    };
    /// A run of `indices` that takes one draw call.
    struct Batch {
        /// Null for plain colour.
        const Texture* texture;
        Blend blend;
        int firstIndex;
        int indexCount;
        Group group;
    };

    /// What the renderer calls to draw the frame: the clearing of the window, a call for each batch, and for each group
    /// two more, to clear its sheet and to lay it on the frame.
    std::size_t drawCalls() const {
        std::size_t calls = 1 + batches.size();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const int group = batches[i].group.id;
            if (group != 0 && (i == 0 || batches[i - 1].group.id != group)) calls += 2;
        }
        return calls;
    }

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace cw
