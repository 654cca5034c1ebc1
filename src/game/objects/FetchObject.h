#pragma once

#include "game/objects/Object.h"

namespace cw {

/// A thing that the heroine picks up, once her `fetchObject` names it. It starts out invisible.
class FetchObject : public Object {
public:
    static void describe(ClassInfo<FetchObject>& info);
    void init(const Table& desc) override;
    bool onClick() override;
    std::optional<bool> onWorkStart(WorkTask& task) override;
};

}  // namespace cw
