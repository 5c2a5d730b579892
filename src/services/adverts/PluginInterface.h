#pragma once

enum class AdPosition { Top, Bottom };

class KTBanner {
public:
    bool isShowing = false;
    void Show(AdPosition) {}
    void Hide() {}
    float GetBannerHeight() const { return 0; }
};

class KTInterstitial {
public:
    bool IsReady() const { return false; }
    void Show() {}
};

class KelpieAdManager {
public:
    enum class CreationStatus { NotCreated, InProgress, Created };
    CreationStatus AdsCreated = CreationStatus::NotCreated;
    KTBanner Banner;
    KTInterstitial Interstitial;
    void Create() {}
};

class PluginInterface {
public:
    static KelpieAdManager* AdsInstance() {
        static KelpieAdManager manager;
        return &manager;
    }
};
