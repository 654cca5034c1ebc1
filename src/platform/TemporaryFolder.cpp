/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with the object.
 */
#include "platform/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "core/Fault.h"

namespace cw {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "cresswyn-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `folder` then holds the real name.
    require(mkdtemp(folder.data()) != nullptr, "Cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace cw
