#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "fuzz/FuzzTargets.h"
#include "platform/Files.h"

namespace cw {
namespace {

// Every input the fuzzers kept, fed again to the reader that found it. A case that aborts ends the whole program, so
// a crash shows as a failed test in ./check even where no fuzzer can be built.
TEST(FuzzCases, EveryKeptCaseIsReadOrRefusedQuickly) {
    for (const fuzz::NamedTarget& target : fuzz::targets) {
        const std::filesystem::path folder = std::filesystem::path(FUZZ_CASES) / target.name;
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            const auto bytes = readFile(entry.path().string());
            ASSERT_TRUE(bytes.has_value());
            const auto start = std::chrono::steady_clock::now();
            target.run(*bytes);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "as good as a hang";
            ++count;
        }
        EXPECT_GT(count, 0) << target.name << " has no cases";
    }
}

}  // namespace
}  // namespace cw
