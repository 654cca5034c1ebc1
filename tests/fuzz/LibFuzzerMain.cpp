// The entry that libFuzzer calls; FUZZ_TARGET names one of `fuzz::targets`, as each fuzzing program serves one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cw::fuzz::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
