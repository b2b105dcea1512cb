#include "calculators/air_stability/stability_interpretation.h"

#include <limits>

#include "calculators/air_stability/air_stability_computation.h"

namespace skyreckon::air_stability {
namespace {

constexpr Real below_all = -std::numeric_limits<Real>::infinity();
constexpr Real above_all = std::numeric_limits<Real>::infinity();

// Each band of the Lifted Index includes both its bounds where it meets a class above it:
// 3 and 0 are moderate, -2 strong.
constexpr VerdictBand lifted_index_table[] = {
    {3.0f, false, above_all, false, "Lifted Index is LOW, air is STABLE", "stable"},
    {0.0f, true, 3.0f, true, "Lifted Index is MODERATE, slightly unstable", "slightly_unstable"},
    {-2.0f, true, 0.0f, false, "Lifted Index is STRONG, air UNSTABLE", "unstable"},
    {below_all, false, -2.0f, false, "Lifted Index is VERY STRONG, air VERY UNSTABLE", "very_unstable"},
};

// Each band includes its lower bound and not its upper one, but 80-90 %, which holds 40 too.
constexpr VerdictBand k_index_table[] = {
    {below_all, false, 15.0f, false, "K-Index shows 0% Chance For Thunderstorms", "thunderstorms_0_pct"},
    {15.0f, true, 20.0f, false, "K-Index shows 20% Chance For Thunderstorms", "thunderstorms_20_pct"},
    {20.0f, true, 25.0f, false, "K-Index shows 20-40% Chance For Thunderstorms", "thunderstorms_20_40_pct"},
    {25.0f, true, 30.0f, false, "K-Index shows 40-60% Chance For Thunderstorms", "thunderstorms_40_60_pct"},
    {30.0f, true, 35.0f, false, "K-Index shows 60-80% Chance For Thunderstorms", "thunderstorms_60_80_pct"},
    {35.0f, true, 40.0f, true, "K-Index shows 80-90% Chance For Thunderstorms", "thunderstorms_80_90_pct"},
    {40.0f, false, above_all, false, "K-Index shows 100% Chance For Thunderstorms", "thunderstorms_100_pct"},
};

}  // namespace

std::span<const VerdictBand> lifted_index_bands() { return lifted_index_table; }

std::span<const VerdictBand> k_index_bands() { return k_index_table; }

const VerdictBand* band_of(std::span<const VerdictBand> bands, Real value) {
  for (const VerdictBand& band : bands) {
    if (band.holds(value)) return &band;
  }
  return nullptr;
}

std::string_view verdict(std::span<const VerdictBand> bands, Real value) {
  const VerdictBand* band = band_of(bands, value);
  return band != nullptr ? band->line : std::string_view{};
}

namespace {

void write_verdict(ReportLines& out, const VerdictColumns& columns, std::span<const VerdictBand> bands, Real value) {
  const VerdictBand* band = band_of(bands, value);
  out.verdict(columns.verdict, band != nullptr ? band->line : "", columns.category,
              band != nullptr ? band->category : "");
}

}  // namespace

void interpret_stability(ReportLines& out, Real LI, Real KI) {
  write_verdict(out, lifted_index_columns, lifted_index_bands(), LI);
  write_verdict(out, k_index_columns, k_index_bands(), KI);
}

}  // namespace skyreckon::air_stability
