// The monitor that the user really sits at, and whether anybody is using its keyboard and mouse.
#pragma once

namespace host {

enum class MonitorState { On, Standby, Suspend, Off };

// Only that something happened: which key it was is never kept.
struct UserActivity {
    bool Keyboard = false;
    bool Mouse = false;
};

class RealDisplay {
public:
    virtual ~RealDisplay() = default;

    // The descriptor on which news of activity arrives.
    virtual int Number() const = 0;
    // What happened since the last call. Never waits.
    virtual UserActivity TakeActivity() = 0;
    virtual void Show(MonitorState state) = 0;
};

} // namespace host
