#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace kavo {

/// The measurements of one run, by name: milliseconds, kilobytes or counts.
using Figures = std::map<std::string, double>;

/// The value below which that share of the values lies.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

/// The table of each figure against its floor and its limit.
void PrintRatios(const Figures& figures, const QString& slowestScreen);

} // namespace kavo
