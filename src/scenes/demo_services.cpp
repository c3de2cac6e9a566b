/*
 * Provides on-screen and logged substitutes for ads, consent, store review and analytics, so that
 * the game's flows can run without any outside service. Ads, consent and review share one Placards
 * component, which shows a full-screen card and calls back when a choice is made or a timer ends.
 * Analytics only writes to the log. AddDemoServices builds the shared screen first, because the
 * services keep references to it.
 */
#include "engine/services/services.h"
#include "scenes/front_end.h"

namespace scenes {
namespace {

/// Stands in for whatever an outside service would put on the screen.
class Placards final : public Component {
public:
    struct Choice {
        std::string Label;
        std::function<void()> Then;
    };

    /// Any choice closes it. Enter takes the first, for when the cursor is locked.
    Object& Show(const std::string& title, const std::string& text, const std::vector<Choice>& choices) {
        log::Info("Demo services: {}", title);
        // Borrows the title, text and choices by reference, so it has to run before Show returns.
        const auto build = [&](Object& placard) {
            SetPlace(placard, Fill());
            // The backdrop fills the screen and catches the pointer, so clicks do not reach the
            // game's own buttons underneath.
            AddImage(placard, Fill(), "", Rgb(0x3C4250)).RaycastTarget = true;
            AddLabel(placard, At(anchor::Center, {0, 150}, {1000, 90}), "DEMO: " + title, 56, color::White);
            AddLabel(placard, At(anchor::Center, {0, 20}, {1000, 160}), text, 32, palette::Steel);
            Layout& row = AddRow(placard, At(anchor::Center, {0, -150}, {1000, 88}), 24);
            for (const Choice& choice : choices) {
                Button& button = AddButton(row, Sized(320, 88), choice.Label);
                // Compares addresses and not labels, so exactly one button gets Enter even if two
                // choices read the same.
                if (&choice == &choices.front()) button.Shortcut = Key::Enter;
                // The callback is copied, because the list of choices belongs to the caller and is
                // usually a temporary that is gone by the time of the click.
                button.OnClick.Add(*this, [&placard, then = choice.Then] {
                    placard.Destroy();
                    // A choice may come without a callback, as the plain "Close" does, and calling
                    // an empty std::function would throw.
                    if (then) then();
                });
            }
        };
        return Instantiate(build, title, &Owner());
    }

    /// Closes a placard that is still up after that long.
    Routine CloseAfter(float seconds, Ref<Object> placard, std::function<void()> then) {
        // The arguments are taken by value because they must outlive this wait, long after the
        // caller has returned.
        co_await RealSeconds{seconds};
        // A choice made in time has already destroyed the placard. Stopping here keeps the timer
        // from reporting a second outcome.
        if (!placard) co_return;
        placard->Destroy();
        if (then) then();
    }
};

class DemoConsent final : public ConsentService {
public:
    explicit DemoConsent(Placards& placards) : placards(placards) {}

    void ShowFormIfRequired(Completion onDismissed) override {
        // Makes the callback for one answer. The status is stored before onDismissed runs, so a
        // caller that asks for Status() in there gets the new answer.
        const auto answer = [=, this](ConsentStatus given) {
            return [=, this] {
                status = given;
                onDismissed({});
            };
        };
        // Agreeing comes first and so is what Enter picks. Declining sets Required again, even
        // after an earlier consent.
        placards->Show("Consent form", "A consent form would ask about personal data here.",
                       {{"Agree", answer(ConsentStatus::Obtained)}, {"Decline", answer(ConsentStatus::Required)}});
    }
    ConsentStatus Status() const override { return status; }

private:
    Ref<Placards> placards;
    ConsentStatus status = ConsentStatus::Required;
};

class DemoAds final : public AdsService {
public:
    DemoAds(Placards& placards, Object& banner) : placards(placards), banner(banner) {}

    void SetRemoveAds(bool removes) override {
        areRemoved = removes;
        // Removing ads hides a banner that is already up. Passing false does not bring it back;
        // that takes another call of ShowTopBanner.
        if (removes) banner->SetActive(false);
    }
    void ShowTopBanner() override { banner->SetActive(!areRemoved); }

    bool IsInterstitialAvailable() const override { return IsStarted() && !areRemoved; }
    void ShowInterstitial() override {
        Object& placard = placards->Show("Interstitial", "A full-screen ad would be here.", {{"Close"}});
        // The empty callback means that nobody is told when this closes, by button or after three
        // seconds.
        placards->Start(placards->CloseAfter(3, placard, {}));
    }

    bool IsRewardedVideoAvailable() const override { return IsStarted(); }
    void ShowRewardedVideo(Callback<bool> onClosed) override {
        // Closing early reports false, while lasting the five seconds reports true. CloseAfter
        // checks that the placard still exists, so only one of the two is reported.
        Object& placard = placards->Show("Rewarded video", "Wait five seconds for the reward.",
                                         {{"Close early", [=] { onClosed(false); }}});
        placards->Start(placards->CloseAfter(5, placard, [=] { onClosed(true); }));
    }

    void ShowConsentPopup(Callback<> onClosed) override {
        placards->Show("Ad consent", "The ad network's privacy choices would be here.", {{"Close", onClosed}});
    }
    void SetConsentMetadata(const std::string& key, bool value) override {
        log::Info("Demo services: {} = {}", key, value);
    }
    void OpenDebugWindow() override {
        placards->Show("Ads debug window", fmt::format("Started: {}\nAds removed: {}", IsStarted(), areRemoved),
                       {{"Close"}});
    }

private:
    Ref<Placards> placards;
    Ref<Object> banner;
    bool areRemoved = false;
};

class DemoReview final : public ReviewService {
public:
    explicit DemoReview(Placards& placards) : placards(placards) {}

    void Launch(const std::string&, Completion onClosed) override {
        placards->Show("Store review", "The store would ask for a rating here.", {{"Close", [=] { onClosed({}); }}});
    }

private:
    Ref<Placards> placards;
};

class DemoAnalytics final : public AnalyticsService {
public:
    void Start(Completion onStarted) override {
        log::Info("Demo analytics: started");
        onStarted({});
    }
    void StartDataCollection() override { log::Info("Demo analytics: collecting"); }
    void StopDataCollection() override { log::Info("Demo analytics: not collecting"); }
    void Flush() override { log::Info("Demo analytics: flush"); }
    void Record(const AnalyticsEvent& event) override {
        std::string line = event.Name;
        for (const auto& [name, value] : event.Parameters) {
            // The visitor is generic because a value can have one of several types. An event
            // "sale" with a parameter "count" of 3 is logged as "sale count=3".
            line += " " + name + std::visit([](auto each) { return fmt::format("={}", each); }, value);
        }
        log::Info("Demo analytics: {}", line);
    }
};

}  // namespace

void AddDemoServices(Object& object) {
    // The placards and banner are made below this object, so they live on with it when the scene
    // changes.
    object.KeepAcrossScenes();
    Object& screen = AddScreen("Placards", sort_order::Services, &object).Owner();
    Image& banner = Named("Banner", AddImage(screen, At(anchor::Top, {}, {400, 50}), "", Rgb(0x3C4250)));
    AddLabel(banner, Fill(), "DEMO: Banner", 30, color::White);
    // Hidden until ShowTopBanner is called, and that keeps it hidden once ads are removed.
    banner.Owner().SetActive(false);

    auto& placards = screen.Add<Placards>();
    // The services are given by position, so their order has to match the members of the structure
    // being assigned.
    OutsideServices() = {std::make_unique<DemoAds>(placards, banner.Owner()), std::make_unique<DemoConsent>(placards),
                         std::make_unique<DemoReview>(placards), std::make_unique<DemoAnalytics>()};
}

}  // namespace scenes
