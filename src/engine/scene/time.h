#pragma once

/// The clocks. Game time is real time multiplied by the scale; a frame of either lasts 0.1 s at most.
namespace engine::time {

inline constexpr float PhysicsStep = 0.02f;
inline constexpr float LongestFrame = 0.1f;

float Delta();
float RealDelta();
double Now();
double RealNow();
long Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

}  // namespace engine::time
