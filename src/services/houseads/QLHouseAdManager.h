#pragma once

// TODO(services): only what others call so far.
class QLHouseAdManager {
public:
    static QLHouseAdManager* Instance() {
        static QLHouseAdManager manager;
        return &manager;
    }
    bool downloaded = false;
    void GetXMLFromServer(bool) {}
};
