/*
 * Keeps a room sprite's picture and its named animation in step. Base, section and appearances
 * feed chooseLook, which picks the image and gives its frame count; the playback turns passing
 * time into a position, and showPlayback writes that to `frame`. While init copies the
 * description, refreshLook does nothing because isBuilt is still false, so the first choice of
 * image comes from the default animation started at the end of init. From then on tick advances
 * the playback, and a finished one may hand over to the default animation.
 */
#include "game/objects/SpriteExt.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "game/Game.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

// An empty suffix adds no underscore, so calls can be nested: "bed" with "dirty" and then with ""
// stays "bed_dirty".
std::string suffixed(const std::string& name, std::string_view suffix) {
    return suffix.empty() ? name : name + "_" + std::string(suffix);
}

}  // namespace

void SpriteExt::describe(ClassInfo<SpriteExt>& info) {
    info.reads({"appearance"});
    info.property("image", &SpriteExt::imageId, &SpriteExt::setImageId);
    info.property("base", &SpriteExt::base, [](SpriteExt& self, std::string base) { self.setBase(std::move(base)); });
    info.property("section", &SpriteExt::section,
                  [](SpriteExt& self, std::string section) { self.setBase(self.baseName, std::move(section)); });
    // An absent value keeps the direction already set.
    info.property(
        "direction", [](const SpriteExt& self) { return std::optional(self.direction); },
        [](SpriteExt& self, std::optional<Direction> way) { self.direction = way.value_or(self.direction); });
    info.field("emotion", &SpriteExt::emotion);
    info.field("defaultAnimation", &SpriteExt::defaultAnimation);
    info.field("defaultCycles", &SpriteExt::defaultCycles);
    info.field("defaultFrameTime", &SpriteExt::defaultFrameTime);
    info.field("shadowResource", &SpriteExt::shadowResource);
    info.field("shadowVisible", &SpriteExt::shadowVisible);
    info.field("footprint", &SpriteExt::footprint);
    info.field("clickableDuringStory", &SpriteExt::clickableDuringStory);
    info.property("currentAnimation", &SpriteExt::currentAnimation);
    info.property("isCyclingAnimation", &SpriteExt::isCyclingAnimation);
    info.method("playDefaultAnimation", &SpriteExt::playDefaultAnimation);
    info.method("setAppearance", &SpriteExt::setAppearanceFromData);
    info.method("removeAppearance", &SpriteExt::removeAppearance);
}

void SpriteExt::init(const Table& desc) {
    Sprite::init(desc);
    // The look serves as its own slot id, so removing it later takes the same string.
    if (const auto look = fieldOf<std::string>(desc, "appearance"); !look.empty()) setAppearance(look, look);
    // Must come before playDefaultAnimation: a look that changes from here on has to refresh the
    // picture at once.
    isBuilt = true;
    playDefaultAnimation();
}

Game& SpriteExt::game() const {
    return Game::of(*this);
}

BaseLevel& SpriteExt::level() const {
    BaseLevel* room = ancestor<BaseLevel>();
    if (!room) throw Fault(toString() + " is not in a level");
    return *room;
}

void SpriteExt::setBase(std::string newBase) {
    baseName = std::move(newBase);
    refreshLook();
}

void SpriteExt::setBase(std::string newBase, std::string newSection) {
    // The section goes in first, because the other overload refreshes the picture and has to see
    // both new values.
    sectionName = std::move(newSection);
    setBase(std::move(newBase));
}

// Splits at the first colon: "lamp:game" gives base "lamp" and section "game", while "lamp" alone
// keeps the present section.
void SpriteExt::setImageId(const std::string& id) {
    const std::size_t colon = id.find(':');
    // chooseLook leaves the image alone when there is no base, so an empty id has to clear it
    // here.
    if (id.empty()) setImage({});
    setBase(id.substr(0, colon), colon == std::string::npos ? sectionName : id.substr(colon + 1));
}

void SpriteExt::setAppearance(std::string_view id, std::string_view value, double worth) {
    std::erase_if(appearances, [id](const Appearance& each) { return each.id == id; });
    // The new entry goes before the first one of equal or lower worth, which keeps the list
    // falling by worth with the latest first among equals. With worths 5, 2, 2 a new 2 lands at
    // index 1.
    const auto place =
        std::ranges::find_if(appearances, [worth](const Appearance& each) { return each.worth <= worth; });
    appearances.insert(place, {std::string(id), std::string(value), worth});
    refreshLook();
}

void SpriteExt::setAppearanceFromData(std::string_view id, std::string_view value, std::optional<double> worth) {
    setAppearance(id, value, worth.value_or(0));
}

void SpriteExt::removeAppearance(std::string_view id) {
    // The picture is chosen again only if a slot was really erased.
    if (std::erase_if(appearances, [id](const Appearance& each) { return each.id == id; })) refreshLook();
}

bool SpriteExt::hasAppearance(std::string_view id) const {
    return std::ranges::find(appearances, id, &Appearance::id) != appearances.end();
}

std::vector<std::string> SpriteExt::appearanceSlots() const {
    std::vector<std::string> slots;
    for (const Appearance& each : appearances) slots.push_back(each.id + "=" + each.value);
    return slots;
}

void SpriteExt::refreshLook() {
    // The running animation keeps its name and progress; just the picture and its frame count
    // change. The count is held at 1 or more, even for an image without frames.
    if (isBuilt) playback.frameCount = std::max(chooseLook(playback.name), 1);
}

int SpriteExt::chooseLook(std::string_view animation) {
    if (baseName.empty()) return frameCount();
    const std::string inSection = sectionName.empty() ? "" : ":" + sectionName;
    std::vector<std::string> candidates;
    // The first round tries names with the animation, the second without. For base "bed", look
    // "dirty", animation "shake" and section "room" the order is bed_dirty_shake:room,
    // bed_shake:room, bed_dirty:room, bed:room. Within a round the appearances go in list order,
    // so the one of highest worth wins if its image exists.
    for (const std::string_view action : {animation, std::string_view()}) {
        for (const Appearance& each : appearances) {
            candidates.push_back(suffixed(suffixed(baseName, each.value), action) + inSection);
        }
        candidates.push_back(suffixed(baseName, action) + inSection);
    }
    const auto found =
        std::ranges::find_if(candidates, [this](const std::string& id) { return engine().resources().hasImage(id); });
    // When none exists, the last candidate, the plain base in its section, is set all the same.
    setImage(found == candidates.end() ? candidates.back() : *found);
    return frameCount();
}

void SpriteExt::playAnimation(std::string_view animation, const PlayOptions& options) {
    // Read before the playback is replaced. A playback with cycles has been driving `frame`, so
    // its leftover value is reset; with 0 cycles the frame was set by someone else and stays.
    const bool wasAnimated = playback.options.cycles != 0;
    playback = Playback(std::string(animation), chooseLook(animation), options);
    isPlayingDefault = false;
    if (wasAnimated) frame = 0;
    showPlayback();
}

void SpriteExt::playDefaultAnimation() {
    playAnimation(defaultAnimation, {.cycles = defaultCycles, .frameTime = defaultFrameTime});
    // playAnimation clears this flag, so it has to be set afterwards.
    isPlayingDefault = true;
}

void SpriteExt::finishCycleAnimation() {
    if (!playback.isCycling()) return;
    playback.finish();
    endFinishedAnimation();
}

// Shows the end position first, so an animation that is to stay rests there; for one that returns
// to the default, playDefaultAnimation then replaces the playback.
void SpriteExt::endFinishedAnimation() {
    showPlayback();
    if (playback.options.whenFinished == WhenFinished::Default) playDefaultAnimation();
}

void SpriteExt::showPlayback() {
    // With 0 cycles the playback doesn't own `frame`, and a value set by hand survives.
    if (playback.options.cycles != 0) frame = static_cast<int>(playback.position());
}

void SpriteExt::tick(double ms) {
    Sprite::tick(ms);
    // Copied again on each tick, so that a change to the defaults takes effect without restarting
    // the animation.
    if (isPlayingDefault) {
        playback.options.cycles = defaultCycles;
        playback.options.frameTime = defaultFrameTime;
    }
    // A finished animation leaves `frame` to whoever sets it next.
    if (playback.isFinished() || (!playback.options.playDuringStory && level().isStoryMode())) return;
    playback.advance(ms);
    playback.isFinished() ? endFinishedAnimation() : showPlayback();
}

void SpriteExt::playSample(std::string_view id) {
    engine().sound().playSample(id);
}

void SpriteExt::loopSample(std::string_view id, double volume, double pan, double pitch) {
    // The sprite itself is the key of the loop, which is how stopLoopSample and isLoopingSample
    // find it again.
    engine().sound().loopSample(*this, id, {.volume = volume, .pitch = pitch, .pan = pan});
}

void SpriteExt::stopLoopSample() {
    engine().sound().stopLoopSample(*this);
}

bool SpriteExt::isLoopingSample() const {
    return engine().sound().isLooping(*this);
}

void SpriteExt::handleTrigger(std::string_view, Table&) {}

std::optional<Rect> SpriteExt::blockedFloor() const {
    if (!footprint || !visible) return std::nullopt;
    // The footprint is relative to the sprite: one at x -20 on a sprite at x 300 blocks from x
    // 280.
    return footprint->moved(position);
}

void SpriteExt::draw(Canvas& canvas) const {
    // Drawn first, so that the sprite covers its own shadow.
    drawShadow(canvas, 1);
    Sprite::draw(canvas);
}

void SpriteExt::drawShadow(Canvas& canvas, double opacity) const {
    if (!shadowVisible || shadowResource.empty()) return;
    const Image& shadow = engine().resources().image(shadowResource);
    // Centred on the sprite's origin and moved up by z: a 100 by 40 shadow with z 10 starts at
    // (-50, -30).
    const Rect area{-shadow.size.x / 2, -shadow.size.y / 2 - z, shadow.size.x, shadow.size.y};
    canvas.drawImage(shadow, 0, area, colors::white.withAlpha(opacity));
}

}  // namespace cw
