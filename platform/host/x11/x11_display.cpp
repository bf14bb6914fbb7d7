#include "platform/host/x11/x11_display.h"

#include "platform/host/background.h"
#include "platform/host/process.h"

#include <array>
#include <optional>
#include <utility>

// Last, because they define macros with everyday names.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/dpms.h>

namespace host {
namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection Connect()
{
    // Xlib's own handlers would end the process on the spot.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSetIOErrorHandler([](Display*) { return 0; });
    Connection connection(XOpenDisplay(nullptr), XCloseDisplay);
    if (connection)
        XSetIOErrorExitHandler(
            connection.get(), [](Display*, void*) { RequestEnd(); }, nullptr);
    return connection;
}

// The answer is the extension's number, which marks its events.
std::optional<int> WatchRawInput(Display* display)
{
    // From version 2.1 on, raw events also arrive while another program holds the devices.
    int extension = 0, firstEvent = 0, firstError = 0, major = 2, minor = 1;
    if (!XQueryExtension(display, "XInputExtension", &extension, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success)
        return std::nullopt;

    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    for (const int type :
         {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease, XI_RawMotion})
        XISetMask(bits.data(), type);
    XIEventMask mask{XIAllMasterDevices, bits.size(), bits.data()};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XSync(display, False);
    return extension;
}

// How the monitor is switched, as found when it leaves On.
enum class Method { ScreenSaver, Dpms, DisabledDpms };

Method ChooseMethod(Display* display)
{
    int firstEvent = 0, firstError = 0;
    if (!DPMSQueryExtension(display, &firstEvent, &firstError) || !DPMSCapable(display))
        return Method::ScreenSaver;
    CARD16 level = 0;
    BOOL enabled = False;
    DPMSInfo(display, &level, &enabled);
    return enabled ? Method::Dpms : Method::DisabledDpms;
}

CARD16 DpmsLevel(MonitorState state)
{
    constexpr CARD16 Levels[] = {DPMSModeOn, DPMSModeStandby, DPMSModeSuspend, DPMSModeOff};
    return Levels[static_cast<int>(state)];
}

void Switch(Display* display, Method method, MonitorState state)
{
    const bool on = state == MonitorState::On;
    if (method != Method::ScreenSaver) {
        DPMSEnable(display);
        DPMSForceLevel(display, DpmsLevel(state));
    }
    if (method == Method::DisabledDpms && on)
        DPMSDisable(display);
    // A server starts its screen saver along with DPMS, so it is stopped in either case.
    if (method == Method::ScreenSaver || on)
        XForceScreenSaver(display, on ? ScreenSaverReset : ScreenSaverActive);
    XSync(display, False);
}

class X11Display final : public RealDisplay {
public:
    X11Display(Connection connection, int inputExtension)
        : connection(std::move(connection)), inputExtension(inputExtension)
    {
    }
    ~X11Display() override { Show(MonitorState::On); }

    int Number() const override { return ConnectionNumber(connection.get()); }

    UserActivity TakeActivity() override
    {
        UserActivity activity;
        while (XPending(connection.get()) > 0) {
            XEvent event;
            XNextEvent(connection.get(), &event);
            // The event's data, which would tell the key, is never fetched.
            if (event.type != GenericEvent || event.xcookie.extension != inputExtension)
                continue;
            const int type = event.xcookie.evtype;
            const bool key = type == XI_RawKeyPress || type == XI_RawKeyRelease;
            (key ? activity.Keyboard : activity.Mouse) = true;
            released |= type == XI_RawKeyRelease || type == XI_RawButtonRelease;
        }
        return activity;
    }

    void Show(MonitorState state) override
    {
        // The server wakes the monitor by itself, even at the release of the very key that has just
        // had it switched off.
        const bool woken = std::exchange(released, false) && shown != MonitorState::On;
        if (state == shown && !woken)
            return;
        if (shown == MonitorState::On) {
            method = ChooseMethod(connection.get());
            guard.emplace("display-guard", [this] {
                if (const Connection own = Connect())
                    Switch(own.get(), method, MonitorState::On);
            });
        }
        Switch(connection.get(), method, state);
        shown = state;
        if (shown == MonitorState::On)
            guard.reset();
    }

private:
    Connection connection;
    int inputExtension;
    bool released = false;
    MonitorState shown = MonitorState::On;
    Method method = Method::ScreenSaver;
    std::optional<LastWill> guard; // while the monitor is not on
};

} // namespace

std::unique_ptr<RealDisplay> OpenX11Display()
{
    Connection connection = Connect();
    const auto inputExtension = connection ? WatchRawInput(connection.get()) : std::nullopt;
    if (!inputExtension)
        return nullptr;
    return std::make_unique<X11Display>(std::move(connection), *inputExtension);
}

} // namespace host
