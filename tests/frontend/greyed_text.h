// What the desktop windows' greyed text is held to, from the system's grey it starts from.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <pendulix/rules/form_colours.h>

namespace greyed_text {

// Whether `shown` is the system's `grey` where that reads at 4.5:1 on `background`, and otherwise
// that grey moved towards black or white, all channels alike, just far enough to read so: within
// a step of 4.5:1.
inline bool ReadableFrom(pendulix::Rgb shown, pendulix::Rgb grey, pendulix::Rgb background) {
    using pendulix::ContrastRatio, pendulix::ReadableContrast;
    if (ContrastRatio(grey, background) >= ReadableContrast)
        return shown == grey;
    const int away =
        ContrastRatio({255, 255, 255}, background) > ContrastRatio({0, 0, 0}, background) ? 255 : 0;
    std::vector<double> shares;  // how far each channel went of its way there
    for (const auto& [from, to] :
         {std::pair{grey.Red, shown.Red}, {grey.Green, shown.Green}, {grey.Blue, shown.Blue}})
        if (from != away)
            shares.push_back(double(from - to) / (from - away));
    const double contrast = ContrastRatio(shown, background);
    return !shares.empty() && shares.front() > 0 &&
           std::ranges::all_of(
               shares, [&](double share) { return std::abs(share - shares.front()) < 0.01; }) &&
           contrast >= ReadableContrast && contrast < ReadableContrast + 0.1;
}

}  // namespace greyed_text
