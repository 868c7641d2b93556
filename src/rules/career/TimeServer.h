#pragma once

/// The calendar behind daily tasks and expeditions. It comes from the network, so that setting the device's clock
/// earns nothing.
class TimeServer {
public:
    /// Has `GLOBAL_TIME_RECEIVED` sent: later, when a server answers, or at once when one has just done so.
    static void GetTime();
};
