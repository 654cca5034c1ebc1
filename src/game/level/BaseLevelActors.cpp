/*
 * Turns descriptions into nodes on the game layer, and names or other values into nodes, values or
 * points of the room. Creation goes through `add`, which completes a character's description,
 * refuses a second heroine and brings a node made after the set-up level with the rest; the
 * `createCharacter` functions build on its answer. `resolveSprite` tries a few fixed words before
 * it searches the tree by name, and `targetToWorldPos` relies on it for strings.
 */
#include <algorithm>

#include "core/ClassRegistry.h"
#include "core/Serializer.h"
#include "engine/Engine.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterTypes.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double unplacedX = -9999;

// A class, where one is given, decides alone, and an unknown one means no character. `traits`
// counts only without a class.
bool namesCharacter(const Table& desc, const ClassRegistry& classes) {
    if (!desc.has("class")) return desc.has("traits");
    const Class* named = classes.getClass(desc["class"].string());
    return named && named->forEachMetatable([](const Class& each) { return each.className == "Character"; });
}

// Depth first: a node is tested before what lies below it, and that before its next sibling. An
// obsolete node or one of another type is passed over, yet its children are still searched. The
// root itself is never a match.
template <class T>
T* findNamed(const GameNode& root, std::string_view name) {
    // Without this, an empty name would match the first unnamed node of the type.
    if (name.empty()) return nullptr;
    for (GameNode* node : root.children()) {
        if (T* match = node->name == name && !node->obsolete ? dynamic_cast<T*>(node) : nullptr) return match;
        if (T* below = findNamed<T>(*node, name)) return below;
    }
    return nullptr;
}

}  // namespace

GameNode* BaseLevel::add(const Table& desc) {
    const bool isCharacter = namesCharacter(desc, engine().classes());
    Table whole = isCharacter ? completeCharacter(desc, engine().globals["characterTypes"]) : desc;
    // Tested on the completed description, so that a name which comes from the character's type
    // counts too.
    const bool isHero = isCharacter && whole["name"] == Value(heroName);
    if (isHero && hero) return nullptr;

    whole.setDefault("class", "Object");
    GameNode& node = gameLayer().newChild(whole);
    if (isHero) hero = dynamic_cast<Character*>(&node);
    // Once the level is initialized, a newcomer and the sprites built below it get the call here.
    if (!isInitialized) return &node;
    for (GameNode* each : node.subtree()) {
        if (auto* sprite = dynamic_cast<SpriteExt*>(each)) sprite->onLevelInitialized();
    }
    return &node;
}

// `add` gives null only for a second heroine, so the one already in the room is the answer then.
Character& BaseLevel::createCharacter(const Table& desc) {
    const Table whole = completeCharacter(desc, engine().globals["characterTypes"]);
    GameNode* added = add(whole);
    auto* character = added ? dynamic_cast<Character*>(added) : hero.get();
    if (!character) throw Fault("Could not create character: " + serialize("classDesc", whole, 0));
    return *character;
}

Character& BaseLevel::createCharacterForAnimation(const Table& desc) {
    Character& character = createCharacter(desc);
    character.onCreated();
    // Only a character still at x -9999 or further left is moved to the spot; one parked at -300
    // stays there.
    if (engine().globals["isTestingAnimation"].isTrue() && character.position.x <= unplacedX && residentSpot) {
        character.position = *residentSpot;
    }
    character.createdInAnimation = true;
    return character;
}

SpriteExt* BaseLevel::getSpriteExt(std::string_view spriteName) const {
    return findNamed<SpriteExt>(*this, spriteName);
}

Object* BaseLevel::getObject(std::string_view objectName) const {
    return findNamed<Object>(*this, objectName);
}

Character* BaseLevel::getCharacter(std::string_view characterName) const {
    return findNamed<Character>(*this, characterName);
}

std::vector<SpriteExt*> BaseLevel::getSpriteExts() {
    std::vector<SpriteExt*> sprites;
    forEachDescendant<SpriteExt>([&](SpriteExt& sprite) { sprites.push_back(&sprite); });
    return sprites;
}

std::vector<GameNode*> BaseLevel::getSpritesByExactType(std::string_view typeName) {
    std::vector<GameNode*> nodes = subtree();
    std::erase_if(nodes, [typeName](const GameNode* node) { return node->obsolete || node->className() != typeName; });
    return nodes;
}

// The fixed words win over sprites of the same name, and an empty handle gives null without a
// search by name.
GameNode* BaseLevel::resolveSprite(std::string_view spriteName) {
    if (spriteName == "hero") return hero.get();
    // Only the room's own helper answers to these names, so that a story in a room without one makes its own.
    if (spriteName == "cleaner") return cleaner.get();
    if (spriteName == "entertainer") return entertainer.get();
    if (spriteName == "game") return &gameLayer();
    if (spriteName == "level") return this;
    return getSpriteExt(spriteName);
}

Value BaseLevel::resolveActor(const Value& actor, const ResolveOptions& options) {
    return ActorResolver(*this, options).resolve(actor);
}

Value BaseLevel::resolveAnimationActor(const Value& entry, const Table& params) {
    return resolveActor(entry, {.params = &params, .allowCreate = true});
}

Vec2 BaseLevel::targetToWorldPos(const Value& target) {
    if (target.isTable()) return makePoint(target);
    const GameNode* node = target.isString() ? resolveSprite(target.string()) : target.objectAs<GameNode>();
    require(node, "There is no place called '" + target.toString() + "'");
    // The game layer shares the room's space, so a position directly on it needs no conversion; a
    // deeper node goes through global space.
    return node->parent() == &gameLayer() ? node->position : toRoom(*node);
}

}  // namespace cw
