/*
 * Collects a job for each entry of the music and effect tables, then runs them all. Entries are
 * parsed while the jobs are collected; rendering and encoding happen inside the job, behind the
 * build's cache. Scores and recipes share one path, which needs only a `fromTable` and a `render`
 * from either type.
 */
#include "pack/sound/PackSound.h"

#include "core/TableReader.h"
#include "pack/Build.h"
#include "pack/Jobs.h"
#include "pack/sound/Fields.h"
#include "pack/sound/Recipe.h"
#include "pack/sound/Sampler.h"
#include "pack/sound/Score.h"
#include "pack/sound/VorbisEncoder.h"

namespace cw::pack {
namespace {

/// Where one kind of sound is written, under which global, and the section it is packed into.
struct Kind {
    std::string folder;
    std::string global;
    std::string section;
};

Table readEntries(const std::string& text, const std::string& path, const std::string& global) {
    Table globals{{global, Table()}};
    readTableText(text, path, globals);
    return within(path, [&] {
        requireKnownFields(globals, {global});
        return globals[global].table();
    });
}

/// The entry, laid over the one that it is `like`.
Table resolve(const Table& entry, const Table& entries) {
    if (!entry.has("like")) return entry;
    const Value& model = entries.at(entry["like"]);
    // A model may not be `like` another entry itself, so one lookup is enough and entries cannot
    // refer to each other in a circle.
    require(model.isTable() && model["like"].isAbsent(), "\"like\" must name a full entry of the same file");
    Table merged = model.table();
    // The entry's own fields win over the model's. "like" is copied along with them, which is why
    // the readers of both kinds accept that field.
    entry.forEach([&](const Value& key, const Value& value) { merged.set(key, value); });
    return merged;
}

template <class Written>
void addJobs(Jobs& jobs, Build& build, const Kind& kind) {
    const Hash code = build.codeHash("sound").with(kind.section);
    for (const std::string& path : build.sources(kind.folder, ".tbl")) {
        const std::string text = build.read(path);
        const Table entries = readEntries(text, path, kind.global);
        for (const auto& [key, entry] : entries.fields()) {
            const std::string name = key.toString();
            const std::string subject = path + ": " + name;
            const Written written =
                within(subject, [&] { return Written::fromTable(resolve(entry.table(), entries)); });
            const std::string target = "audio/" + kind.section + "/" + name + ".ogg";
            // The hash covers the text of the whole file, so editing a model also renews the
            // entries that are like it. The loop variables are gone when the job runs, hence the
            // copies; `build` is held by reference and must outlive the jobs. Each job has its own
            // sampler, as jobs run in parallel.
            jobs.add(subject, [&build, written, target, hash = code.with(text).with(name)] {
                Sampler sampler;
                build.write(target, build.cached(hash, [&] { return encodeVorbis(written.render(sampler)); }));
            });
        }
    }
}

}  // namespace

void packSound(Build& build) {
    Jobs jobs;
    addJobs<Score>(jobs, build, {.folder = "sound/music", .global = "music", .section = "music"});
    addJobs<Recipe>(jobs, build, {.folder = "sound/effects", .global = "sounds", .section = "sound"});
    jobs.run();
}

}  // namespace cw::pack
