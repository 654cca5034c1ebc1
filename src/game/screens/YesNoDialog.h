#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// A question. Each answer closes it and calls its handler.
class YesNoDialog : public Dialog {
public:
    /// Takes the text keys of the title and the question. Where a yes throws something away, the yes is the pink
    /// button and the no the green one.
    static YesNoDialog& ask(Scene& scene, std::string_view headerId, std::string_view messageId,
                            bool yesThrowsAway = false);

    Handler<void()> onYes;
    Handler<void()> onNo;
    /// The close button, or Escape.
    Handler<void()> onDismissed;

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
