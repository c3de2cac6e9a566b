#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

/// The outside services. As they stand here they are the offline ones, which start at once, have no ad, need no
/// consent and record nothing; a provider overrides them. Nothing in the engine opens a network connection.
namespace engine {

/// A service's answer, which is dropped if whoever asked has been destroyed: {*this, [this] { ... }}.
template <class... Arguments>
struct Callback {
    Ref<Component> Owner;
    std::function<void(Arguments...)> Call;

    void operator()(Arguments... arguments) const {
        if (Owner && Call) Call(arguments...);
    }
};

/// Told what went wrong, or an empty text.
using Completion = Callback<const std::string&>;

class AdsService {
public:
    virtual ~AdsService() = default;

    virtual void Start(Callback<> onStarted = {}) {
        isStarted_ = true;
        onStarted();
    }
    virtual bool IsStarted() const { return isStarted_; }
    virtual void SetRemoveAds(bool /*removes*/) {}

    virtual void ShowTopBanner() {}
    virtual bool IsInterstitialAvailable() const { return false; }
    virtual void ShowInterstitial() {}
    virtual bool IsRewardedVideoAvailable() const { return false; }
    /// Reports whether it was watched to the end.
    virtual void ShowRewardedVideo(Callback<bool> onClosed) { onClosed(false); }

    virtual void ShowConsentPopup(Callback<> onClosed) { onClosed(); }
    /// For the mediation network.
    virtual void SetConsentMetadata(const std::string& /*key*/, bool /*value*/) {}
    virtual void OpenDebugWindow() {}

private:
    bool isStarted_ = false;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void UpdateInformation(Completion onUpdated) { onUpdated({}); }
    virtual void ShowFormIfRequired(Completion onDismissed) { onDismissed({}); }
    virtual ConsentStatus Status() const { return ConsentStatus::NotRequired; }
};

class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Answers with the error, if any, and what Launch needs.
    virtual void Request(Callback<const std::string&, const std::string&> onAnswered) { onAnswered({}, {}); }
    virtual void Launch(const std::string& /*information*/, Completion onClosed) { onClosed({}); }
};

struct AnalyticsEvent {
    std::string Name;
    std::vector<std::pair<std::string, std::variant<bool, int, float>>> Parameters;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Start(Completion onStarted) { onStarted({}); }
    virtual void StartDataCollection() {}
    virtual void StopDataCollection() {}
    virtual void Record(const AnalyticsEvent&) {}
    virtual void Flush() {}
};

struct Services {
    std::unique_ptr<AdsService> Ads = std::make_unique<AdsService>();
    std::unique_ptr<ConsentService> Consent = std::make_unique<ConsentService>();
    std::unique_ptr<ReviewService> Review = std::make_unique<ReviewService>();
    std::unique_ptr<AnalyticsService> Analytics = std::make_unique<AnalyticsService>();
};

/// Those of the running engine; replace a member to use another provider.
Services& OutsideServices();

inline AdsService& Ads() { return *OutsideServices().Ads; }

}  // namespace engine
