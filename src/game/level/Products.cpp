/*
 * Takes compound product names apart, compares them by whole ingredients, and completes image ids
 * with the room's section.
 */
#include "game/level/Products.h"

#include "game/level/BaseLevel.h"

namespace cw {

std::vector<std::string> ingredientsOf(std::string_view product) {
    std::vector<std::string> ingredients;
    while (!product.empty()) {
        // The search starts at 1 to pass over the leading "#", so each round takes at least one
        // character and the loop ends.
        ingredients.emplace_back(product.substr(0, product.find('#', 1)));
        product.remove_prefix(ingredients.back().size());
    }
    return ingredients;
}

bool isProductOrStartOf(std::string_view name, std::string_view product) {
    // The next character must open a new ingredient, so "#vial" does not start "#vial1".
    return !name.empty() && product.starts_with(name) && (name == product || product[name.size()] == '#');
}

bool isIngredientOf(std::string_view ingredient, std::string_view product) {
    if (ingredient.empty()) return false;
    // Goes on after a hit inside a longer name: in "#vial1#vial" the first "#vial" is followed by
    // "1" and the second one counts.
    for (auto at = product.find(ingredient); at != product.npos; at = product.find(ingredient, at + 1)) {
        const std::string_view rest = product.substr(at + ingredient.size());
        if (rest.empty() || rest[0] == '#' || rest[0] == '.') return true;
    }
    return false;
}

std::string roomImage(const BaseLevel& level, const std::string& imageId) {
    const Value section = level.getField("section");
    return imageId.find(':') == imageId.npos && section.isString() ? imageId + ":" + section.string() : imageId;
}

}  // namespace cw
