/*
 * Builds character descriptions by laying tables over one another, the later layer winning:
 * default type, named type, then the description itself.
 */
#include "game/characters/CharacterTypes.h"

#include "core/Convert.h"
#include "core/TableOps.h"

namespace cw {

void finishCharacterType(Table& type, const Table& healthClasses) {
    type.set("section", type["base"]);
    if (!type.has("healthClass")) return;
    const Value& healthClass = healthClasses.at(type["healthClass"]);
    require(healthClass.isTable(), "Health class not found: '" + type["healthClass"].toString() + "'");
    // The fields of the health class replace those the type already has.
    table::copy_into(type, healthClass.table());
}

Table completeCharacter(const Table& desc, const Value& characterTypes) {
    require(characterTypes["default"].isTable(), "There is no default character type");
    const auto traits = fieldOf<std::string>(desc, "traits");
    // The deep copy keeps the shared default type unchanged by the layers above it.
    Table whole = *table::copy(characterTypes["default"].table(), table::deep);
    if (const Value& type = characterTypes[traits]; type.isTable()) table::copy_into(whole, type.table(), table::deep);
    table::copy_into(whole, desc, table::deep);
    if (desc.has("position")) {
        // A description with a position also decides x and y, so those of a type cannot linger
        // beside it.
        whole.set("x", desc["x"]);
        whole.set("y", desc["y"]);
    }

    // Earlier sources win: without traits or base, the name "guest" becomes the base and then the
    // section.
    for (const char* source : {"traits", "name"}) whole.setDefault("base", whole[source]);
    for (const char* source : {"traits", "base"}) whole.setDefault("name", whole[source]);
    whole.setDefault("section", whole["base"]);
    if (traits.ends_with("_female")) whole.setDefault("gender", "female");
    if (traits.ends_with("_male")) whole.setDefault("gender", "male");
    return whole;
}

}  // namespace cw
