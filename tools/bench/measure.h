#pragma once

#include <string>

namespace bench {

/// Measures the busiest moment in an engine of its own, and returns the figures as one line of JSON.
std::string Measure();

}  // namespace bench
