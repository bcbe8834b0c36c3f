#include "pictures.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

struct ColourCount {
    std::array<int, 3> channel;
    long long count;
};

using Box = std::vector<ColourCount>;

int Range(const Box& box, int c) {
    auto [lo, hi] = std::minmax_element(
        box.begin(), box.end(), [c](auto& a, auto& b) { return a.channel[c] < b.channel[c]; });
    return hi->channel[c] - lo->channel[c];
}

int WidestChannel(const Box& box) {
    int best = 0;
    for (int c = 1; c < 3; ++c)
        if (Range(box, c) > Range(box, best)) best = c;
    return best;
}

// Splits at the weighted median of the widest channel, so busy colours keep their own entries.
double Error(const Box& box) {
    if (box.size() < 2) return -1;
    long long pixels = 0;
    for (auto& e : box)
        pixels += e.count;
    double range = Range(box, WidestChannel(box));
    return static_cast<double>(pixels) * range * range;
}

std::pair<Box, Box> Split(Box box) {
    int c = WidestChannel(box);
    std::sort(box.begin(), box.end(),
              [c](auto& a, auto& b) { return a.channel[c] < b.channel[c]; });
    long long total = 0;
    for (auto& e : box)
        total += e.count;
    long long seen = 0;
    size_t cut = 1;
    for (; cut < box.size() - 1; ++cut) {
        seen += box[cut - 1].count;
        if (2 * seen >= total) break;
    }
    return {Box(box.begin(), box.begin() + static_cast<long>(cut)),
            Box(box.begin() + static_cast<long>(cut), box.end())};
}

QRgb Mean(const Box& box) {
    std::array<long long, 3> sum{};
    long long total = 0;
    for (auto& e : box) {
        for (int c = 0; c < 3; ++c)
            sum[static_cast<size_t>(c)] += e.channel[c] * e.count;
        total += e.count;
    }
    auto channel = [&](int c) {
        return static_cast<int>((sum[static_cast<size_t>(c)] + total / 2) / total);
    };
    return qRgb(channel(0), channel(1), channel(2));
}

std::vector<QRgb> MedianCut(const Box& colours, size_t entries) {
    std::vector<Box> boxes{colours};
    while (boxes.size() < entries) {
        // The box with the largest error, pixels times squared range, is split next: the
        // large gradients get the most entries, and so the fewest visible steps.
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](auto& a, auto& b) { return Error(a) < Error(b); });
        if (widest->size() < 2) break;
        auto [low, high] = Split(std::move(*widest));
        *widest = std::move(low);
        boxes.push_back(std::move(high));
    }
    std::vector<QRgb> palette;
    for (auto& box : boxes)
        palette.push_back(Mean(box));
    return palette;
}

int Nearest(const std::vector<QRgb>& palette, QRgb colour) {
    int best = 0;
    long best_distance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        long dr = qRed(palette[i]) - qRed(colour), dg = qGreen(palette[i]) - qGreen(colour),
             db = qBlue(palette[i]) - qBlue(colour);
        long d = 2 * dr * dr + 4 * dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) best_distance = d, best = static_cast<int>(i);
    }
    return best;
}

} // namespace

QImage ToIndexed8(const QImage& image, QRgb keyColour) {
    QImage source = image.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, long long> counts;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            QRgb p = source.pixel(x, y);
            if (p != keyColour) ++counts[p];
        }
    Box colours;
    for (auto [rgb, count] : counts)
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});

    std::vector<QRgb> palette = colours.empty() ? std::vector<QRgb>{} : MedianCut(colours, 255);
    std::unordered_map<QRgb, int> index;
    for (auto& [rgb, count] : counts)
        index[rgb] = 1 + Nearest(palette, rgb);

    QList<QRgb> table{keyColour};
    for (QRgb c : palette)
        table.push_back(c);
    // A full 256-entry table; entries past the palette repeat the last colour and stay unused.
    while (table.size() < 256)
        table.push_back(table.back());

    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        uchar* line = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            QRgb p = source.pixel(x, y);
            line[x] = static_cast<uchar>(p == keyColour ? 0 : index[p]);
        }
    }
    return indexed;
}
