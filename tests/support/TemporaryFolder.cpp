/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its
 * contents.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "emberhall-XXXXXX";
    // Fills in the X's within the buffer itself, so the pattern is the real path only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
