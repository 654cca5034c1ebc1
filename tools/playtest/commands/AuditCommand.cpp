/*
 * Runs a fixed list of checks against one game built with default options, each in its own guarded
 * call, then adds every fault that the game's log holds to the audit as a "data" finding.
 */
#include "playtest/PlayRun.h"
#include "playtest/audit/Audit.h"
#include "playtest/commands/Commands.h"

namespace cw::playtest {
namespace {

constexpr std::array checks{
    checkKeys, checkImages, checkPeople, checkSounds, checkStyles, checkTextKeys, checkLanguagePacks, checkScreens,
};

void run(const Options& options, Report& report) {
    PlayRun playRun({}, "audit");
    Audit audit(options, playRun.game, report);
    for (const auto check : checks) playRun.game.log.guard([&] { check(audit); });
    // Read after the last check, so that faults logged during the checks are among them.
    for (const std::string& fault : playRun.game.log.faults()) audit.flag("data", fault, fault);
}

}  // namespace

Command auditCommand() {
    return {.name = "audit",
            .help = "Lists what the data names and the build lacks, and each text that overflows its place",
            .flags = {{"--no-screens", "Opens no screens, which is much quicker"}},
            .run = run};
}

}  // namespace cw::playtest
