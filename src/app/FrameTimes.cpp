/*
 * Computes nearest-rank percentiles over a sorted copy of the samples and formats them as one
 * line.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace App {

double FrameTimes::Percentile(double fraction) const {
    if (_samples.empty()) return 0.0;
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    // Five samples at 0.5 give ceil(2.5) = 3, the third smallest. The clamp keeps fraction 0 on
    // the first sample.
    auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameTimes::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "Frame time over %zu frames: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms",
                  _samples.size(), Percentile(0.5), Percentile(0.99), Percentile(1.0));
    return line;
}

}  // namespace App
