#include "calculators/station_elevation/station_elevation.h"

#include <string_view>

#include "core/real_arithmetic.h"

namespace skyreckon::station_elevation {
namespace {

constexpr std::string_view elevation_options[] = {"1 - Elevation Above Mean Sea Level In Feet",
                                                  "2 - Elevation Above Mean Sea Level In Meters"};
constexpr std::string_view elevation_value_prompts[] = {"Elevation Value"};
constexpr UnitQuestion elevation_question{
    .options = elevation_options,
    .choice_prompt = "Elevation Scale Choice",
    .value_prompts = elevation_value_prompts,
};

}  // namespace

Real metres_from_feet(Real elevation_ft) { return store(Extended(elevation_ft) * metres_per_foot); }

bool accept_elevation(UnitAnswers& answers, StepTracker& steps) {
  steps.begin_step(Step::scale_choice);
  if (answers.choice < 1.0f || answers.choice > 2.0f) return false;
  if (answers.choice == 1.0f) answers.value() = metres_from_feet(answers.value());
  return true;
}

std::optional<Real> ask_station_elevation(Answers& answers, std::size_t quantity, StepTracker& steps) {
  const ModuleScope scope(steps, module);
  // A refused scale asks both questions again and forgets the elevation typed with it.
  const std::optional<UnitAnswers> elevation =
      answers.ask(Step::scale_question, elevation_question, {quantity},
                  [&](UnitAnswers& given) { return accept_elevation(given, steps); });
  if (!elevation) return std::nullopt;
  steps.begin_step(Step::blank_line);
  answers.line("");
  return elevation->value();
}

}  // namespace skyreckon::station_elevation
