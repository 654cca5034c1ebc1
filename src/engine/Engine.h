#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Geometry.h"
#include "core/GlobalScope.h"
#include "core/Handler.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Table.h"

namespace cw {

class AudioDevice;
class ClassRegistry;
class FileLock;
class Fonts;
class Modules;
class Platform;
class ProfileStore;
class Resources;
class SceneManager;
class Settings;
class SoundManager;
class Texts;
class Trace;
class Viewport;
class Window;
struct Bitmap;
struct DrawList;
struct InputEvent;
struct Services;

struct LaunchOptions {
    std::string dataDir;
    /// Empty for the player's usual saved-data folder.
    std::string saveDir;
    /// Empty for the saved choice, or else the system's language.
    std::string language;
    std::uint64_t seed = 1;
};

/// One running game: the context that every node and task reaches. Two of them share nothing.
class Engine : public GlobalScope {
public:
    /// Starts the components that script/Application lists. Throws a `Fault` when the game cannot run.
    Engine(Platform& platform, LaunchOptions options);
    ~Engine() override;

    /// Takes the window's waiting events.
    void pollInput();
    void handleInput(const InputEvent& event);
    /// Advances the game. It reads no clock, so the same seed, input and steps give the same game.
    void update(double ms);
    void draw();
    /// The current frame as a picture.
    Bitmap capture();
    /// The current frame as triangles; valid until the next call.
    const DrawList& buildFrame();

    void quit() { quitting = true; }
    bool hasQuit() const { return quitting; }

    double getUnitWidth() const { return unitSize().x; }
    double getUnitHeight() const { return unitSize().y; }
    Vec2 unitSize() const;

    /// A global as expression text sees it: one of the live objects, or else what the data modules assigned.
    Value getGlobal(std::string_view name) override;
    void setGlobal(std::string_view name, const Value& value) override { globals.set(name, value); }

    /// The folder of everything that is saved, without a closing slash.
    const std::string& saveDir() const { return saveFolder; }
    /// Whether a file could not be made in the save folder at the start.
    bool isSaveFolderUnwritable() const { return unwritableSaveFolder; }

    ClassRegistry& classes() { return *classRegistry; }
    Modules& modules() { return *moduleLoader; }
    Texts& texts() { return *textLookup; }
    Window& window() { return *gameWindow; }
    Viewport& viewport() { return *windowViewport; }
    SoundManager& sound() { return *soundManager; }
    Resources& resources() { return *resourceManager; }
    Fonts& fonts() { return *fontCache; }
    SceneManager& scenes() { return *sceneManager; }
    Settings& settings() { return *playerSettings; }
    Services& services() { return *onlineServices; }
    ProfileStore& profiles() { return *profileStore; }
    Trace& trace() { return *tracer; }

    Platform& platform;
    const LaunchOptions options;
    Log log;
    /// The one generator for play. Drawing never uses it.
    Random random;
    /// For what is only there to be looked at, so that it never changes the course of play.
    Random decorationRandom;
    /// What the data modules have assigned: constants, `texts`, `setups`, `blueprints`, `dialogs` and the rest.
    Table globals;

protected:
    /// What expression text calls as `OV.name(...)`.
    const TablePtr engineFunctions = std::make_shared<Table>();

private:
    class Startup;

    std::string saveFolder;
    Value mathLibrary;

    // In the order of their dependencies; they are destroyed last to first.
    std::unique_ptr<FileLock> instanceLock;
    std::unique_ptr<ClassRegistry> classRegistry;
    std::unique_ptr<Modules> moduleLoader;
    std::unique_ptr<Texts> textLookup;
    std::unique_ptr<Trace> tracer;
    std::unique_ptr<Settings> playerSettings;
    std::unique_ptr<Services> onlineServices;
    std::unique_ptr<ProfileStore> profileStore;
    std::unique_ptr<Window> gameWindow;
    std::unique_ptr<Viewport> windowViewport;
    std::unique_ptr<DrawList> frame;
    std::unique_ptr<AudioDevice> audioDevice;
    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<Resources> resourceManager;
    std::unique_ptr<Fonts> fontCache;
    std::unique_ptr<SceneManager> sceneManager;

    bool quitting = false;
    bool unwritableSaveFolder = false;
};

}  // namespace cw
