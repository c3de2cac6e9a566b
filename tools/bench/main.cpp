/*
 * Hands scenes::RunProgram a callback that prints the measured figures and returns 0 as its
 * result.
 */
#include "bench/measure.h"
#include "scenes/command_line.h"

int main(int argc, char** argv) {
    CLI::App options("Measures the busiest moment of Griddle & Till at 1280x720, without a window.", "bench");
    return scenes::RunProgram(options, argc, argv, [] {
        fmt::print("{}\n", bench::Measure());
        return 0;
    });
}
