#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

/// Plays `movie` over the whole screen. With `wait` or a `callbackName` the task lasts until the movie ends, which ten
/// clicks also bring about; otherwise the movie plays on by itself.
class PlayMovieTask : public LevelTask {
public:
    static void describe(ClassInfo<PlayMovieTask>& info);
    bool wantsClick() const override { return true; }

    std::string movie;
    /// A sound played in place of the movie's own.
    std::string audio;
    bool hideLevel = false;
    /// A method of the scene that is called with the video when the movie ends.
    std::string callbackName;
    int maxClickTimes = 10;

protected:
    bool start() override;
    bool update(double ms) override;
    bool click() override;
    void finish() override;
    void cancel() override;

private:
    class Screen;

    Handle<Screen> screen;
    int clickTimes = 0;
};

}  // namespace cw
