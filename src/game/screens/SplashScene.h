#pragma once

#include "engine/scenes/Scene.h"

namespace cw {

/// A studio's card. Its child "card" fades in, stays and fades out, and the scene named `next` follows. A click or
/// Escape goes on at once.
class SplashScene : public Scene {
public:
    static void describe(ClassInfo<SplashScene>& info);
    void init(const Table& desc) override;

    bool onClick() override;
    void onBack() override { goOn(); }

private:
    void goOn();

    std::string next;
    bool isLeaving = false;
};

}  // namespace cw
