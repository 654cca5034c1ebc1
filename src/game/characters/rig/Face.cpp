/*
 * Builds an expression from a record that lists eyes, brows and mouth in that order, then extras;
 * both variants of eyes and brows are made, so that the look can choose between them when the face
 * is painted.
 */
#include "game/characters/rig/Face.h"

#include "core/Convert.h"

namespace cw {

Face Face::read(const Table& record, Resources& resources) {
    const auto features = fromValue<std::vector<std::string>>(record);
    require(features.size() >= 3, "A face needs eyes, brows and a mouth");
    Face face{.eyes = {resources, "eyes", features[0] + "-plain"},
              .eyesWithLashes = {resources, "eyes", features[0] + "-lashes"},
              .brows = {resources, "brows", features[1] + "-thin"},
              .bushyBrows = {resources, "brows", features[1] + "-bushy"},
              .mouth = {resources, "mouth", features[2]},
              .blinks = fieldOf(record, "blinks", true)};
    for (std::size_t i = 3; i < features.size(); ++i) face.extras.emplace_back(resources, "extra", features[i]);
    return face;
}

}  // namespace cw
