#include "calculators/air_stability/air_stability_run.h"

#include <optional>
#include <string_view>

#include "calculators/air_stability/air_stability_computation.h"
#include "calculators/air_stability/air_stability_steps.h"
#include "calculators/station_elevation/station_elevation.h"

namespace skyreckon::air_stability {
namespace {

constexpr std::string_view temperature_options[] = {"1 - Fahrenheit", "2 - Celsius"};
// The scale's option lines come once; a refused scale asks the prompt again alone.
constexpr UnitQuestion temperature_scale_question{
    .options = {},
    .choice_prompt = "Enter Temperature Scale Choice",
    .value_prompts = {},
};

// A refused pressure scale asks again with both option lines.
constexpr std::string_view pressure_options[] = {"1 - Inches Of Mercury", "2 - Millibars of Mercury"};
constexpr UnitQuestion pressure_scale_question{
    .options = pressure_options,
    .choice_prompt = "Enter Pressure Scale Choice",
    .value_prompts = {},
};

}  // namespace

void run(Answers& answers, StepTracker& steps, ReportLines& out) {
  const ModuleScope scope(steps, module);
  steps.begin_step(Step::reset);
  Sounding sounding;
  steps.begin_step(Step::gas_constants);
  const GasConstants gas = gas_constants();
  steps.begin_step(Step::elevation);
  const std::optional<Real> elevation = station_elevation::ask_station_elevation(answers, 0, steps);
  if (!elevation) return;
  sounding.z = *elevation;

  steps.begin_step(Step::temperature_options);
  for (const std::string_view option : temperature_options) answers.line(option);
  const std::optional<UnitAnswers> scale =
      answers.ask(Step::temperature_scale, temperature_scale_question, {1},
                  [](UnitAnswers& given) { return is_one_or_two(given.choice); });
  if (!scale) return;

  // Whatever the scale, the surface values are held in Fahrenheit and the upper air in
  // Celsius; each answer is converted before the next prompt.
  const auto surface = [&](Step step, std::string_view prompt, std::size_t quantity) {
    steps.begin_step(step);
    const Reading typed = answers.value(prompt, quantity, scale->choice);
    return surface_value(typed.value, typed.choice);
  };
  const auto upper_air = [&](Step step, std::string_view prompt, std::size_t quantity) {
    steps.begin_step(step);
    const Reading typed = answers.value(prompt, quantity, scale->choice);
    return upper_air_value(typed.value, typed.choice);
  };
  sounding.Ts = surface(Step::surface_temperature, "Surface Temperature Value", 1);
  sounding.Tds = surface(Step::surface_dew_point, "Surface Dew Point Value", 2);
  sounding.T850 = upper_air(Step::temperature_850, "850 Mb Temperature Value", 3);
  sounding.Td850 = upper_air(Step::dew_point_850, "850 Mb Dew Point Value", 4);
  sounding.T700 = upper_air(Step::temperature_700, "700 Mb Temperature Value", 5);
  sounding.Td700 = upper_air(Step::dew_point_700, "700 Mb Dep Point Value", 6);  // "Dep" (sic): the prompt text is fixed
  sounding.T500 = upper_air(Step::temperature_500, "500 Mb Temperature Value", 7);

  const std::optional<UnitAnswers> pressure_scale =
      answers.ask(Step::pressure_question, pressure_scale_question, {8},
                  [&](UnitAnswers& given) { return accept_pressure_scale(given.choice, steps); });
  if (!pressure_scale) return;
  steps.begin_step(Step::sea_level_pressure);
  const Reading sea_level = answers.value("Mean Sea Level Pressure Value", 8, pressure_scale->choice);
  sounding.Pmsl = sea_level_pressure_in_millibars(sea_level.value, sea_level.choice);

  report_stability(gas, sounding, steps, out);
}

}  // namespace skyreckon::air_stability
