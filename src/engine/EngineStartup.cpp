/*
 * Builds the engine's components in the order that the data's component list gives. `prepare`
 * first sets up what reading that list and choosing a language need; `run` then looks up each
 * listed name in a table of starter functions. The starters fill the engine's members and use
 * those that earlier ones filled, so the list's order must respect these dependencies: the
 * renderer's frame stands alone, but the sound manager needs its device and the settings. A
 * `Fault` thrown on the way ends the construction.
 */
#include <algorithm>

#include "core/ClassRegistry.h"
#include "core/Trace.h"
#include "engine/Engine.h"
#include "engine/EngineClasses.h"
#include "engine/EngineGlobals.h"
#include "engine/Modules.h"
#include "engine/Viewport.h"
#include "engine/profile/ProfileStore.h"
#include "engine/profile/SaveFolder.h"
#include "engine/profile/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Fonts.h"
#include "engine/text/Texts.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace cw {

/// Assembles an engine from the component list: one function for each component that has something to start.
class Engine::Startup {
public:
    explicit Startup(Engine& starting) : engine(starting) {}

    void run() {
        prepare();
        const Value components = engine.modules().dofile("script/Application");
        for (const Value& component : components.table().list()) start(component.table());
    }

private:
    /// What must stand before the first component. The settings are among it, since they name the language.
    void prepare() {
        // The module loader comes first, since the texts are built on it and the data files below
        // run through it.
        engine.moduleLoader = std::make_unique<Modules>(engine.options.dataDir, engine.globals);
        engine.textLookup = std::make_unique<Texts>(engine.modules(), engine.globals, engine.log);
        engine.onlineServices = std::make_unique<Services>(engine);
        engine.mathLibrary = makeMathLibrary(engine);
        addEngineFunctions(engine, *engine.engineFunctions);
        // Made before any data module runs, so that modules find these tables already there.
        for (const char* name : {"setups", "blueprints", "dialogs", "scenes", "defaultValues"}) {
            engine.globals.ensureTable(name);
        }

        // Has to run before the save folder is resolved, which reads the globals.
        engine.modules().dofile("branding/branding");
        engine.saveFolder = engine.options.saveDir;
        if (engine.saveFolder.empty()) {
            // The saved language cannot be asked for yet, because the settings are created only
            // after the folder is known. This choice therefore rests on the launch option and the
            // system.
            engine.saveFolder = resolveSaveFolder(engine.globals, engine.options.dataDir, chooseLanguage(""));
        }
        engine.playerSettings = std::make_unique<Settings>(engine);
        engine.modules().selectLanguage(chooseLanguage(engine.settings().language()));
    }

    // The launch option wins and is taken as it stands. The saved choice and the system's
    // languages count only if `Modules` knows them, the system's in their given order, and English
    // is the last resort.
    std::string chooseLanguage(const std::string& saved) const {
        if (!engine.options.language.empty()) return engine.options.language;
        if (Modules::isLanguage(saved)) return saved;
        for (const std::string& system : engine.platform.systemLanguages()) {
            if (Modules::isLanguage(system)) return system;
        }
        return "en";
    }

    void start(const Table& component) {
        using Start = void (Startup::*)(const Table&);
        // Maps component names to starters. A null starter marks a name that is accepted without
        // any work, whereas a name that is not in the table stops the start. A component added to
        // the data's list therefore needs an entry here too.
        static constexpr std::pair<std::string_view, Start> starters[] = {
            {"Log", &Startup::startLog},
            {"CheckInstance", &Startup::checkInstance},
            {"Tessel", &Startup::loadFirstModules},
            {"GameTree", &Startup::startGameTree},
            {"Random", &Startup::seedRandom},
            {"GameWindow", &Startup::openWindow},
            {"Renderer", &Startup::startRenderer},
            {"SoundManager", &Startup::startSound},
            {"SceneManager", &Startup::startScenes},
            {"ResourceManager", &Startup::startResources},
            {"ParticleManager", &Startup::loadParticles},
            {"RunScripts", &Startup::runScripts},
            {"PlayerManager", &Startup::startProfiles},
            // Nothing to start: these live in the engine itself, its nodes, its scenes and each level.
            {"Application", nullptr},
            {"SettingsManager", nullptr},
            {"AnimTree", nullptr},
            {"InputHandler", nullptr},
            {"TaskManager", nullptr},
            // Nothing to do on a desktop, where all content is installed and there are no developer's tools.
            {"DownloadManager", nullptr},
            {"HardwareCheck", nullptr},
            {"DebugMenu", nullptr},
            {"ComponentMover", nullptr},
            {"CheatManager", nullptr},
            {"iCloud", nullptr},
        };
        const auto name = fieldOf<std::string>(component, "name");
        const auto* found = std::ranges::find(starters, name, &std::pair<std::string_view, Start>::first);
        require(found != std::end(starters), "Unknown component '" + name + "'");
        if (found->second) (this->*found->second)(component);
    }

    void startLog(const Table& component) {
        static constexpr const char* priorities[] = {"debug", "info", "warning", "error"};
        // The index found in `priorities` is cast straight to the enum, so the names must stay in
        // the order of `Log::Priority`.
        engine.log.lowestPriority = static_cast<Log::Priority>(detail::toEnumIndex(component["priority"], priorities));
    }

    void checkInstance(const Table&) {
        // The lock is stored in the engine for as long as the game runs. It is declared before the
        // other components and so is destroyed after them.
        engine.instanceLock = std::make_unique<FileLock>(engine.saveDir() + "/instance.lock");
        const FileLock& lock = *engine.instanceLock;
        require(!lock.isHeldByAnother(), "The game is already running.");
        // The lock may be neither held here nor by another, for which the start goes on.
        // Temporaries are removed only under a held lock, since otherwise another game might still
        // be writing them.
        if (lock.isHeld()) removeLeftTemporaries(engine.saveDir());
        // A folder that cannot be written to does not stop the game; it is logged and remembered
        // in a flag.
        if (const WriteError error = checkWritable(engine.saveDir())) {
            engine.log.warning("Cannot write to the save folder '" + engine.saveDir() + "': " + *error);
            engine.unwritableSaveFolder = true;
        }
    }

    /// The list's order is the load order; `prio` and `reloadable` change nothing.
    void loadFirstModules(const Table& component) {
        for (const Table& entry : fieldOf<std::vector<Table>>(component, "files")) {
            const auto file = fieldOf<std::string>(entry, "file");
            // This name stands for a library built in C++, so it is set as a global and no data
            // file is run for it.
            if (file == "engine/json") {
                engine.globals.set("json", makeJsonLibrary());
            } else {
                engine.modules().dofile(file);
            }
        }
        // This and the trace below read globals, so they wait until the listed files have run.
        Achievements::chooseIds(engine.globals);
        engine.tracer = std::make_unique<Trace>(engine.log, engine.globals["DO_PR"].isTrue());
    }

    void startGameTree(const Table&) {
        engine.classRegistry = std::make_unique<ClassRegistry>(engine.log);
        registerEngineClasses(engine.classes());
    }

    // Replaces the whole generator, so that play follows from the launch seed. `decorationRandom`
    // is left as it is.
    void seedRandom(const Table&) { engine.random = Random(engine.options.seed); }

    void openWindow(const Table& component) {
        engine.gameWindow =
            engine.platform.openWindow({.title = engine.settings().windowTitle(),
                                        .width = fieldOf<int>(component, "width"),
                                        .height = fieldOf<int>(component, "height"),
                                        .minAspectRatio = fieldOf<double>(component, "minAspectRatio"),
                                        .maxAspectRatio = fieldOf<double>(component, "maxAspectRatio")});
        // Full screen is set before the viewport is fitted, because `fit` takes the window's size
        // at that moment.
        if (engine.settings().fullScreen()) engine.window().setFullScreen(true);
        engine.windowViewport = std::make_unique<Viewport>(fieldOf<double>(component, "unitHeight"),
                                                           fieldOf<double>(component, "minAspectRatio"),
                                                           fieldOf<double>(component, "maxAspectRatio"));
        engine.viewport().fit(engine.window().size());
    }

    void startRenderer(const Table& component) {
        engine.frame = std::make_unique<DrawList>();
        // Reserving only spares reallocations; a frame with more vertices makes the vector grow.
        engine.frame->vertices.reserve(fieldOf<std::size_t>(component, "vertices"));
    }

    void startSound(const Table&) {
        // The manager works on a reference to the device, so the device is opened first. The
        // engine's member order also destroys the manager before it.
        engine.audioDevice = engine.platform.openAudioDevice();
        engine.soundManager = std::make_unique<SoundManager>(engine, *engine.audioDevice);
        engine.sound().setMusicVolume(engine.settings().musicVolume());
        engine.sound().setSoundVolume(engine.settings().soundVolume());
    }

    void startScenes(const Table&) { engine.sceneManager = std::make_unique<SceneManager>(engine); }

    void startResources(const Table& component) {
        engine.resourceManager = std::make_unique<Resources>(engine, fieldOf<std::string>(component, "compiledFile"),
                                                             fieldOf<std::string>(component, "localizedCompiledFile"));
        // The language stays what `prepare` selected; the call is made here because the resource
        // manager now exists.
        engine.texts().setLanguage(engine.texts().language());
        engine.fontCache = std::make_unique<Fonts>(engine);
    }

    void loadParticles(const Table&) { engine.modules().dofile("script/Particles", false); }

    void runScripts(const Table&) {
        engine.modules().dofile("script/QuenwellManager");
        engine.modules().dofile("script/Setups", false);
        engine.modules().dofile("script/Transitions", false);
    }

    void startProfiles(const Table& component) {
        const auto version = fieldOf<std::string>(component, "version");
        // Relies on `prepare` having settled the save folder. The version comes from the component
        // list, not from the code.
        engine.profileStore = std::make_unique<ProfileStore>(engine.saveDir(), version, engine.log);
    }

    Engine& engine;
};

// If `run` throws, `~Engine` is not called. The members filled by then are still destroyed, last
// to first, but without the clearing of scenes that the destructor does.
Engine::Engine(Platform& machine, LaunchOptions launchOptions) : platform(machine), options(std::move(launchOptions)) {
    Startup(*this).run();
}

Engine::~Engine() {
    // Nodes reach the rest of the engine, the scene manager included, while they go.
    scenes().clear();
}

// The three names tested first hide globals of the same name: a value set as `scene` is stored but
// not returned here. `scene` is looked up at each call and so follows every change of scene.
Value Engine::getGlobal(std::string_view name) {
    if (name == "OV") return engineFunctions;
    if (name == "math") return mathLibrary;
    if (name == "scene") return scenes().current();
    return globals[name];
}

}  // namespace cw
