#pragma once

#include <string>
#include <vector>

namespace App {

// Work time of each frame, for the summary a --frame-stats run prints.
class FrameTimes {
public:
    void Add(double milliseconds) { _samples.push_back(milliseconds); }
    size_t Count() const { return _samples.size(); }
    // The value below which `fraction` of the frames lie (nearest rank); 0 when empty.
    double Percentile(double fraction) const;
    // "Frame time over N frames: median X ms, 99th percentile Y ms, worst Z ms"
    std::string Summary() const;

private:
    std::vector<double> _samples;
};

}  // namespace App
