#pragma once

/// Ends the test program, with a message, when what it watches has not come back from its making to its end within a
/// limit that only a hang reaches: a frame that spins, say, or a wait for a worker that waits for itself. The limit is
/// far above what a frame takes on a loaded machine, and far below the test's own time limit.
class Watchdog {
public:
    /// `what` names it in the message, and must outlive it.
    explicit Watchdog(const char* what);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    static const int LimitSeconds;
};
