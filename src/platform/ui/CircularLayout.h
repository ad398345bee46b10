#pragma once

#include <cmath>

namespace Platform {

// Where the boxes of a circular list sit for a scroll position.
//
// The position is measured in content steps: at position p the content
// round(p) is centred. Box b always shows a "virtual index" v congruent to b
// modulo the box count, the one nearest to p, so boxes wrap from one end of
// the wheel to the other as it turns and are reused for the next content.
// Content indices wrap modulo the content count and are never negative.
struct CircularLayout {
    int contentCount = 0;
    int boxCount = 0;

    // The virtual index of box `box` at position p.
    long VirtualIndex(int box, double p) const {
        if (boxCount <= 0) return 0;
        const double n = boxCount;
        const long k = static_cast<long>(std::floor((p - box) / n + 0.5));
        return box + k * static_cast<long>(boxCount);
    }
    // Signed distance of the box from the centre, in steps (negative: above).
    double Offset(int box, double p) const { return static_cast<double>(VirtualIndex(box, p)) - p; }
    // The content the box shows at position p, in [0, contentCount).
    int ContentOf(int box, double p) const { return WrapContent(VirtualIndex(box, p)); }
    // The box nearest the centre (-1 when there are none).
    int FocusedBox(double p) const {
        if (boxCount <= 0) return -1;
        return static_cast<int>(Wrap(Nearest(p), boxCount));
    }
    // The content in the centre.
    int FocusedContent(double p) const { return WrapContent(Nearest(p)); }

    int WrapContent(long index) const {
        if (contentCount <= 0) return 0;
        return static_cast<int>(Wrap(index, contentCount));
    }
    static long Nearest(double p) { return static_cast<long>(std::floor(p + 0.5)); }
    static long Wrap(long i, long n) { return ((i % n) + n) % n; }
};

}  // namespace Platform
