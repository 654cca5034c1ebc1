#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// The banner at the end of a shift. It comes and goes by itself; its times are in ms.
class ShiftClosedDialog : public Dialog {
public:
    static void describe(ClassInfo<ShiftClosedDialog>& info);

protected:
    void onShow() override;
    void layout() override;

private:
    double initDelay = 0;
    double appearDuration = 0;
    double textDelay = 0;
    double showDuration = 0;
    double removeDuration = 0;
};

}  // namespace cw
