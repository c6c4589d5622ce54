/*
 * Makes a uniquely named folder, and aborts the test program when that fails.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <string>

namespace nw {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwell-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    // mkdtemp has replaced the X's in place.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Receives a failure that would otherwise throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace nw
