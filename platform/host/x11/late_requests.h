// An event or the keyboard focus may be on its way to a window just as that is closed. Xlib would
// end the program for it.
#pragma once

namespace host {

// For all of this process's connections. Other errors go where they went before. Call it once.
void ForgiveLateRequests();

} // namespace host
