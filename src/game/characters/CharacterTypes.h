#pragma once

#include "core/Table.h"

namespace cw {

/// Gives a type its `section` and the fields of its health class.
void finishCharacterType(Table& type, const Table& healthClasses);

/// Lays a description over its type, named by `traits`, and that over the default type. The names that are missing
/// then (`base`, `name`, `section`) follow from those that are there, and `gender` from the type's id.
Table completeCharacter(const Table& desc, const Value& characterTypes);

}  // namespace cw
