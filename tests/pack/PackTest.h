#pragma once

#include <gmock/gmock.h>

#include "core/Fault.h"
#include "pack/Assets.h"
#include "pack/Build.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"

namespace cw::pack {

/// A small project of its own to pack.
class PackTest : public testing::Test {
protected:
    void source(const std::string& path, std::string_view text) {
        ASSERT_FALSE(writeFileAtomically(folder.path() + "/" + path, text));
    }
    void sheet(const std::string& path, const std::string& contents) {
        source("art/" + path + ".svg", "<svg>" + contents + "</svg>");
    }

    /// Returns how many results were not in the cache.
    int pack() {
        Build build({folder.path(), outputPath(""), folder.path() + "/cache"});
        packAssets(build);
        return build.madeCount();
    }
    std::string packingError() {
        try {
            pack();
        } catch (const Fault& failure) {
            return failure.what();
        }
        return "";
    }

    std::string outputPath(const std::string& path) const { return folder.path() + "/out/" + path; }
    std::string output(const std::string& path) const { return readFile(outputPath(path)).value(); }

    TemporaryFolder folder;
};

}  // namespace cw::pack
