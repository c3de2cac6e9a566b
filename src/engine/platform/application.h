#pragma once

#include "engine/platform/host.h"

/// What the game may know of, and ask of, the program it runs in.
namespace engine::application {

const DeviceFacts& Facts();
/// In pixels.
Vec2 ScreenSize();
void SetFrameRateCap(int framesPerSecond);
/// Ends the program after this frame, once every component has had OnApplicationQuit.
void Quit();

}  // namespace engine::application
