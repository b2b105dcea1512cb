#include "calculators/air_stability/stability_interpretation.h"

#include <gtest/gtest.h>

#include <string_view>

namespace skyreckon {
namespace {

using namespace air_stability;

struct Case {
  Real value;
  std::string_view line;
};

TEST(StabilityInterpretationTest, LiftedIndexBounds) {
  const Case cases[] = {
      {3.004f, "Lifted Index is LOW, air is STABLE"},  // prints as 3.00, still above 3
      {40.0f, "Lifted Index is LOW, air is STABLE"},
      {3.0f, "Lifted Index is MODERATE, slightly unstable"},
      {0.0f, "Lifted Index is MODERATE, slightly unstable"},
      {-0.01f, "Lifted Index is STRONG, air UNSTABLE"},
      {-2.0f, "Lifted Index is STRONG, air UNSTABLE"},
      {-2.06f, "Lifted Index is VERY STRONG, air VERY UNSTABLE"},
      {-30.0f, "Lifted Index is VERY STRONG, air VERY UNSTABLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(verdict(lifted_index_bands(), c.value), c.line);
  }
}

TEST(StabilityInterpretationTest, KIndexBounds) {
  const Case cases[] = {
      {-10.0f, "K-Index shows 0% Chance For Thunderstorms"},
      {14.99f, "K-Index shows 0% Chance For Thunderstorms"},
      {15.0f, "K-Index shows 20% Chance For Thunderstorms"},
      {19.99f, "K-Index shows 20% Chance For Thunderstorms"},
      {20.0f, "K-Index shows 20-40% Chance For Thunderstorms"},
      {25.0f, "K-Index shows 40-60% Chance For Thunderstorms"},
      {30.0f, "K-Index shows 60-80% Chance For Thunderstorms"},
      {34.99f, "K-Index shows 60-80% Chance For Thunderstorms"},
      {35.0f, "K-Index shows 80-90% Chance For Thunderstorms"},
      {40.0f, "K-Index shows 80-90% Chance For Thunderstorms"},
      {40.01f, "K-Index shows 100% Chance For Thunderstorms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(verdict(k_index_bands(), c.value), c.line);
  }
}

TEST(StabilityInterpretationTest, EveryNumberHasExactlyOneClass) {
  for (const auto bands : {lifted_index_bands(), k_index_bands()}) {
    for (Real value = -50.0f; value <= 60.0f; value += 0.125f) {
      int holding = 0;
      for (const VerdictBand& band : bands) holding += band.holds(value) ? 1 : 0;
      EXPECT_EQ(holding, 1) << value;
    }
  }
}

}  // namespace
}  // namespace skyreckon
