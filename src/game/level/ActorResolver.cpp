/*
 * Looks for an actor among what exists before adding anything to the level. `resolve` first swaps
 * a keyword for its parameter, then sends texts and records to their own methods and hands back
 * other values as they are. New nodes are made only with `allowCreate`.
 */
#include "game/level/ActorResolver.h"

#include "core/Expression.h"
#include "engine/Engine.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw {

Value ActorResolver::resolve(const Value& actor) const {
    const Value& parameter = options.params && !actor.isAbsent() ? options.params->at(actor) : Value::absent();
    if (parameter.isTable()) return parameter;
    const Value& wanted = parameter.isAbsent() ? actor : parameter;
    if (wanted.isString()) return resolveText(wanted.string());
    return wanted.isTable() ? resolveRecord(wanted) : wanted;
}

Value ActorResolver::resolveText(const std::string& text) const {
    if (GameNode* node = level.resolveSprite(text)) return node;
    if (options.allowCreate) {
        for (const Table& desc : level.objects) {
            // Among these are the objects that `BaseLevel::buildRoom` left out as `onDemand`; the
            // first of that name is taken.
            if (desc["name"] == Value(text)) return level.add(desc);
        }
        if (level.engine().globals["characterTypes"][text].isTable()) return newCharacter(text);
    }
    if (const Value parsed = options.allowParse ? tryParse(level.engine(), text) : Value(); !parsed.isAbsent()) {
        // Parsing is off in this second round, so that a text which an expression yields is not
        // parsed again and the recursion ends.
        const Value resolved = ActorResolver(level, {options.params, false, options.allowCreate}).resolve(parsed);
        return resolved.isTrue() ? resolved : parsed;
    }
    return options.allowCreate ? newCharacter(text) : Value(text);
}

Value ActorResolver::resolveRecord(const Value& record) const {
    Value name;
    for (const char* key : {"name", "traits", "base"}) {
        // The first key present names the actor: `traits` counts only without `name`, and `base`
        // only without both.
        if (name.isAbsent()) name = record[key];
    }
    if (name.isString()) {
        if (GameNode* node = level.resolveSprite(name.string())) return node;
        return options.allowCreate ? Value(level.createCharacterForAnimation(record.table())) : record;
    }
    return options.allowCreate && record["class"].isString() ? Value(level.add(record.table())) : record;
}

Value ActorResolver::newCharacter(const std::string& traits) const {
    return level.createCharacterForAnimation({{"traits", traits}});
}

}  // namespace cw
