#pragma once
// Opening a web or store page in the system browser or store app.
//
// Only http, https and the store's market links are opened; anything else is refused with an error
// line. On a desktop the system opener (xdg-open) is started directly, with the address as its one
// argument and no shell in between; headless, the address is written to the debug log instead.
#include <string_view>

namespace nw::Links {

enum class Opener {
    Headless, // logs "Open link: <address>"
    System,   // starts the system opener
};

void SetOpener(Opener opener);
Opener CurrentOpener();

// True for the addresses Open accepts.
bool IsOpenable(std::string_view address);
// False when the address is refused or the opener could not be started.
bool Open(std::string_view address);

} // namespace nw::Links
