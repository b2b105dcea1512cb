#include "calculators/air_properties/air_properties_run.h"

#include <optional>
#include <string_view>

#include "calculators/air_properties/air_properties_computation.h"
#include "calculators/air_properties/air_properties_steps.h"
#include "calculators/station_elevation/station_elevation.h"

namespace skyreckon::air_properties {
namespace {

constexpr std::string_view temperature_options[] = {"1 - Dry bulb Temperature (F)", "2 - Dry Bulb Temperature (C)"};
constexpr std::string_view temperature_prompts[] = {"Outdoor Temperature Value", "Indoor Temperature Value"};
constexpr UnitQuestion temperature_question{
    .options = temperature_options,
    .choice_prompt = "Enter Temperature Scale Choice",
    .value_prompts = temperature_prompts,
    .blank_line_after = true,
};

constexpr std::string_view wind_options[] = {"1 - Wind Speed (Mph)", "2 - Wind Speed (Km/h)", "3 - Wind Speed (Knots)"};
constexpr std::string_view wind_prompts[] = {"Wind Speed Value"};
constexpr UnitQuestion wind_question{
    .options = wind_options,
    .choice_prompt = "Enter Wind Speed Scale Choice",
    .value_prompts = wind_prompts,
};

constexpr std::string_view pressure_options[] = {"1 - Indicated Station Pressure (in)",
                                                 "2 - Indicated Station Pressure (mb)"};
constexpr std::string_view pressure_prompts[] = {"Station Pressure Value"};
constexpr UnitQuestion pressure_question{
    .options = pressure_options,
    .choice_prompt = "Enter Pressure Scale Choice",
    .value_prompts = pressure_prompts,
    .blank_line_before = true,
    .blank_line_after = true,
};

constexpr std::string_view humidity_options[] = {"1 - Relative Humidity (%)", "2 - Wet-Bulb Temperature (F)",
                                                 "3 - Wet-Bulb Temperature (C)"};
constexpr std::string_view humidity_prompts[] = {"Reading Value"};
constexpr UnitQuestion humidity_question{
    .options = humidity_options,
    .choice_prompt = "Enter Menu Choice",
    .value_prompts = humidity_prompts,
};

}  // namespace

void run(Answers& answers, StepTracker& steps, ReportLines& out) {
  const ModuleScope scope(steps, module);
  steps.begin_step(Step::reset);
  // The constants are set afresh with the quantities: they are the compiled-in values of
  // air_properties_formulas.h.
  AirQuantities air;
  steps.begin_step(Step::elevation);
  const std::optional<Real> elevation = station_elevation::ask_station_elevation(answers, 0, steps);
  if (!elevation) return;
  air.elevation = *elevation;
  set_standard_atmosphere(air, steps);

  // Each block is asked until its own rule accepts it; the saturation values and the vapour
  // pressure are worked out on the way. Both temperatures are asked before the choice is examined.
  const std::optional<UnitAnswers> temperatures =
      answers.ask(Step::temperature_question, temperature_question, {1, 2},
                  [&](UnitAnswers& given) { return accept_temperatures(given, steps); });
  if (!temperatures) return;
  take_temperatures(*temperatures, air, steps);
  const std::optional<UnitAnswers> wind =
      answers.ask(Step::wind_question, wind_question, {3}, [&](UnitAnswers& given) { return accept_wind(given, steps); },
                  negative_speed_refusal);
  if (!wind) return;
  air.wind_speed = wind->value();
  const std::optional<UnitAnswers> pressure =
      answers.ask(Step::pressure_question, pressure_question, {4},
                  [&](UnitAnswers& given) { return accept_station_pressure(given, steps); }, station_pressure_refusal);
  if (!pressure) return;
  air.station_pressure = pressure->value();
  const std::optional<UnitAnswers> humidity =
      answers.ask(Step::humidity_question, humidity_question, {5},
                  [&](UnitAnswers& given) { return accept_humidity_reading(given, air, steps); });
  if (!humidity) return;

  compute_air_properties(air, steps);
  report_air_properties(air, steps, out);
}

}  // namespace skyreckon::air_properties
