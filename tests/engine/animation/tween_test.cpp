/*
 * Runs tweens on one float of a test component and samples it at chosen times, to check start
 * values, takeover and replay.
 */
#include "engine/animation/tween.h"

#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Dial : Component {
    float Value = 0;
};

class Tweens : public EngineTest {
protected:
    Dial& dial = Object::Create("dial").Add<Dial>();

    Tween Turn(float to, float seconds) { return tween::To(dial, dial, &Dial::Value, to, seconds); }
};

TEST_F(Tweens, EaseOutFromTheValueFoundAfterTheDelay) {
    Turn(10, 1).Delayed(0.5f);
    dial.Value = 2;
    Advance(1);
    // Half a second into the easing, three quarters of the way from 2 to 10 are done; from the
    // earlier 0 it would be 7.5.
    EXPECT_NEAR(dial.Value, 8, 0.01f);
}

TEST_F(Tweens, TheOneThatBeginsLaterTakesOverSilently) {
    // Once replaced, it must not report that it has finished.
    Turn(10, 2).Eased(Ease::Linear).Then([] { FAIL(); });
    Turn(-1, 0.2f).Delayed(1);
    Advance(0.9f);
    EXPECT_NEAR(dial.Value, 4.5f, 0.01f);
    Advance(2);
    EXPECT_EQ(dial.Value, -1);
}

TEST_F(Tweens, AReusableOneKeepsItsFirstStartValueAndIgnoresStoppedTimeIfAsked) {
    time::SetScale(0);
    const Tween flash = Turn(1, 0.25f).Yoyo(2).OnRealTime().Reusable();
    Advance(0.25f);
    // A reusable tween waits for Restart.
    EXPECT_EQ(dial.Value, 0);
    flash.Restart();
    Advance(0.25f);
    EXPECT_NEAR(dial.Value, 1, 0.01f);
    flash.Restart();
    Advance(1);
    // Restarted at 1, it still goes from 0 to 1 and back.
    EXPECT_EQ(dial.Value, 0);
}

}  // namespace
}  // namespace engine
