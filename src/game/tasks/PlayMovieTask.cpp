/*
 * Plays a movie on a black cover over the scene. The cover is a node of its own that can outlast
 * the task, so it, not the task, brings a hidden level back. A movie that runs out calls
 * Screen::end(), after which update() finds the cover gone; enough clicks end the task first, and
 * finish() then calls end().
 */
#include "game/tasks/PlayMovieTask.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/video/TheoraVideo.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"

namespace cw {

/// Holds the video on black. However it comes to be removed, it shows the level again.
class PlayMovieTask::Screen : public Sprite {
public:
    void play(const std::string& file, const std::string& audio) {
        layer = Scene::coverLayer;
        drawMode = DrawMode::Color;
        color = colors::black;
        video = add<TheoraVideo>({{"name", file}, {"file", file}, {"autoSize", true}, {"customStream", audio}});
        video->onEndReached = [this] { end(); };
        video->play();
        layout();
    }

    void end() {
        // The callback comes before the removal, as it is given the scene and the video.
        engine().log.guard([this] { callBack(); });
        remove();
    }

    Handle<BaseLevel> hiddenLevel;
    std::string callbackName;

protected:
    void tick(double ms) override {
        Sprite::tick(ms);
        // Without its video the black cover would otherwise stay. This way out does not run the
        // callback.
        if (!video) remove();
    }

    void layout() override {
        const Vec2 room = engine().unitSize();
        setSize(room);
        // A width of zero cannot be divided by below, so the video is left as it is until a later
        // layout().
        if (!video || video->size().x <= 0) return;
        // Fits the width and centres the height: a 500 x 200 video in a 1000 x 600 room is doubled
        // to 1000 x 400 and put at y = 100.
        video->setScale(room.x / video->size().x);
        video->position.y = (room.y - video->size().y * video->scale.y) / 2;
    }

    void onRemove() override {
        if (hiddenLevel) hiddenLevel->setLayersVisible(true);
        Sprite::onRemove();
    }

private:
    void callBack() {
        if (callbackName.empty()) return;
        const Value callback = scene()->getField(callbackName);
        require(callback.isCallable(), "Callback not found: \"" + callbackName + "\"");
        const Value arguments[] = {scene(), video.get()};
        callback.call(arguments);
    }

    Handle<TheoraVideo> video;
};

void PlayMovieTask::describe(ClassInfo<PlayMovieTask>& info) {
    info.field("movie", &PlayMovieTask::movie);
    info.field("audio", &PlayMovieTask::audio);
    info.field("hideLevel", &PlayMovieTask::hideLevel);
    info.field("callbackName", &PlayMovieTask::callbackName);
    info.field("maxClickTimes", &PlayMovieTask::maxClickTimes);
}

bool PlayMovieTask::start() {
    require(!movie.empty(), "Movie file path not set!");
    screen = scene().add<Screen>();
    screen->callbackName = callbackName;
    screen->play(movie, audio);
    if (hideLevel) {
        screen->hiddenLevel = level();
        level().setLayersVisible(false);
    }
    // A movie that is being skipped keeps the task alive too, rather than playing on by itself.
    return wait.value_or(false) || !callbackName.empty() || (skippable && isSkipping());
}

bool PlayMovieTask::update(double) {
    return !screen || clickTimes >= maxClickTimes;
}

bool PlayMovieTask::click() {
    // Only counts; update() ends the task once `maxClickTimes` is reached.
    ++clickTimes;
    return false;
}

void PlayMovieTask::finish() {
    if (screen) screen->end();
}

void PlayMovieTask::cancel() {
    // Leaves out the callback, unlike finish(); onRemove() still shows the level.
    if (screen) screen->remove();
}

}  // namespace cw
