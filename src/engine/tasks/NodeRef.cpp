/*
 * Converts a script value to a node reference and back; a string is kept as a name, which wins
 * over the node on the way back.
 */
#include "engine/tasks/NodeRef.h"

#include "core/Convert.h"
#include "engine/nodes/GameNode.h"

namespace cw {

NodeRef NodeRef::fromValue(const Value& value) {
    if (value.isString()) return {.name = value.string()};
    return {.node = cw::fromValue<Handle<GameNode>>(value)};
}

Value NodeRef::toValue() const {
    return name.empty() ? Value(node.get()) : Value(name);
}

}  // namespace cw
