#pragma once

#include <string>
#include <string_view>
#include <vector>

// An ingredient's name begins with "#". A compound is named by its ingredients in the order in which they were taken,
// "#syringe#vial1", and a cooked product by what went into the cooker and the cooker's append, "#pack.ready".

namespace cw {

class BaseLevel;

std::vector<std::string> ingredientsOf(std::string_view product);
/// Whether the name is the product, or its first ingredients.
bool isProductOrStartOf(std::string_view name, std::string_view product);
/// Whether the ingredient goes into the product, raw or cooked.
bool isIngredientOf(std::string_view ingredient, std::string_view product);

/// Gives an image id without a section that of the room.
std::string roomImage(const BaseLevel& level, const std::string& imageId);
inline std::string productImage(const BaseLevel& level, const std::string& product) {
    return roomImage(level, "product" + product);
}

}  // namespace cw
