#include "game/objects/Station.h"

#include "core/ClassInfo.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/StatusListener.h"

namespace cw {
namespace {

// How far in front of the station these are sorted.
constexpr double occupantDepth = 0.25;
constexpr double coverDepth = 0.5;

}  // namespace

void Station::describe(ClassInfo<Station>& info) {
    info.field("seatPos", &Station::seatPos);
    info.field("posture", &Station::posture);
    info.field("seatDirection", &Station::seatDirection);
    info.field("cover", &Station::coverImage);
    info.property("occupant", [](const Station& self) { return self.placed; });
}

void Station::init(const Table& desc) {
    Object::init(desc);
    if (coverImage.empty()) return;
    Table coverDesc{{"name", name + "_cover"}, {"image", coverImage}};
    if (coverImage.find(':') == std::string::npos) coverDesc.set("section", section());
    cover = parent()->add<SpriteExt>(coverDesc);
    alignCover();
}

void Station::tick(double ms) {
    Object::tick(ms);
    if (cover) alignCover();
}

void Station::alignCover() {
    cover->position = position;
    cover->anchor = anchor;
    cover->scale = scale;
    cover->flipHorizontal = flipHorizontal;
    cover->layer = layer;
    cover->floor = floor + coverDepth;
    cover->visible = visible;
    cover->alpha = alpha;
}

void Station::place(Character& character) {
    if (placed == &character) return;
    if (character.station()) character.station()->leave(character);
    if (placed) leave(*placed);

    placed = character;
    character.currentStation = *this;
    character.position = seatPos.value_or(position);
    character.direction = seatDirection;
    occupantsOwnFloor = std::exchange(character.floor, position.y + floor + occupantDepth - character.position.y);
    character.figure().posture = posture;
    character.playDefaultAnimation();
    for (StatusListener* listener : StatusListener::of(*this)) listener->status_onPatientEntered(*this);
    onPlace(character);
}

void Station::leave(Character& character) {
    if (placed != &character) return;
    placed = nullptr;
    character.currentStation = nullptr;
    character.position = getWorkPosition();
    character.floor = occupantsOwnFloor;
    character.figure().posture = Figure::Posture::Standing;
    character.playDefaultAnimation();
    for (StatusListener* listener : StatusListener::of(*this)) listener->status_onPatientLeft(*this);
    onLeave(character);
}

Character* Station::getWorkCharacter() {
    Character* entertainer = level().entertainer.get();
    return entertainer && entertainer->selected ? entertainer : Object::getWorkCharacter();
}

void Station::onPlace(Character&) {}

void Station::onLeave(Character&) {}

void Station::onRemove() {
    Object::onRemove();
    if (placed) leave(*placed);
    if (cover) cover->remove();
}

}  // namespace cw
