#include "playtest/Session.h"
#include "playtest/audit/Audit.h"
#include "playtest/commands/Commands.h"

namespace cw::playtest {
namespace {

constexpr std::array checks{
    checkImages, checkPeople, checkSounds, checkStyles, checkTextKeys, checkLanguagePacks, checkScreens,
};

void run(const Options& options, Report& report) {
    Session session({}, "audit");
    Audit audit(options, session.game, report);
    for (const auto check : checks) session.game.log.guard([&] { check(audit); });
    for (const std::string& fault : session.game.log.faults()) audit.flag("data", fault, fault);
}

}  // namespace

Command auditCommand() {
    return {.name = "audit",
            .help = "Lists what the data names and the build lacks, and each text that overflows its place",
            .flags = {{"--no-screens", "Opens no screens, which is much quicker"}},
            .run = run};
}

}  // namespace cw::playtest
