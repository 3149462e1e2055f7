/*
 * Makes a uniquely named folder under the system's temporary directory and removes it in the
 * destructor, where errors are swallowed because a destructor must not throw.
 */
#include "engine/headless/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quorvane {

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` overwrites the six X's in place, so it needs a writable string.
    std::string name = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quorvane
