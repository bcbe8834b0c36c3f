#include "settings/side_window_keys.h"

#include "kit/side_windows.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace {

constexpr const char* kSection = "Windows";

struct SideWindowKeys {
    std::string_view window;
    const char* prefix;
};
constexpr SideWindowKeys kWindows[] = {{HelpWindowName, "Help"}, {ChartWindowName, "Chart"}};

constexpr std::array<const char*, 4> kSuffixes = {"Left", "Top", "Width", "Height"};

std::array<int SideWindowRect::*, 4> Fields() {
    return {&SideWindowRect::Left, &SideWindowRect::Top, &SideWindowRect::Width,
            &SideWindowRect::Height};
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void LoadSideWindowPlaces(const ProfileFile& file) {
    for (const SideWindowKeys& keys : kWindows) {
        SideWindowRect rect;
        bool whole = true;
        for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
            const std::optional<int> value = WholeNumber(
                ReadProfileKey(file, kSection, keys.prefix + std::string(kSuffixes[i]), ""));
            whole = whole && value.has_value();
            if (value) rect.*Fields()[i] = *value;
        }
        if (whole && rect.Width > 0 && rect.Height > 0) RememberSideWindowPlace(keys.window, rect);
    }
}

void SaveSideWindowPlaces(ProfileFile& file) {
    for (const SideWindowKeys& keys : kWindows) {
        const std::optional<SideWindowRect> rect = SideWindowPlace(keys.window);
        if (!rect) continue;
        for (std::size_t i = 0; i < kSuffixes.size(); ++i)
            WriteProfileKey(file, kSection, keys.prefix + std::string(kSuffixes[i]),
                            std::to_string((*rect).*Fields()[i]));
    }
}
