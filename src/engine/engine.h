#pragma once

#include <memory>
#include <string>

namespace engine {

class Host;

/// Owns the world and every system, and runs the frame. One exists at a time; the free functions of the engine's
/// headers all speak to it.
class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();

    /// Runs frames until the program is asked to quit.
    void Run();
    /// Loads a waiting scene, then runs one frame.
    void Frame();
    bool HasQuit() const;

    /// Draws the world and the interface as they are now.
    void Draw();
    /// Draws, and writes the picture as a PNG file.
    void Screenshot(const std::string& path);

    struct Systems;

private:
    std::unique_ptr<Systems> systems_;
};

}  // namespace engine
