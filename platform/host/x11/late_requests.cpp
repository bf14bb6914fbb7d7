/*
 * Silences X errors from two request types and hands the rest on.
 */
#include "platform/host/x11/late_requests.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace host {

void ForgiveLateRequests()
{
    static XErrorHandler previous = nullptr;
    // After a second call this handler would be its own predecessor and recurse.
    previous = XSetErrorHandler([](Display* display, XErrorEvent* error) {
        const bool late =
            error->request_code == X_SendEvent || error->request_code == X_SetInputFocus;
        return late ? 0 : previous(display, error);
    });
}

} // namespace host
