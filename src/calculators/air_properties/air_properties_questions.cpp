#include <string_view>

#include "calculators/air_properties/air_properties.h"
#include "calculators/air_properties/air_properties_stages.h"
#include "calculators/dialogue/unit_question.h"
#include "calculators/relative_humidity/relative_humidity_formulas.h"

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

void ask_air_questions(Console& console, ProgramSteps& steps, AirQuantities& air) {
  // Temperatures: exactly 1 is Fahrenheit, exactly 2 Celsius; any other choice (0, 3, a
  // fraction) asks the whole block again. Both temperatures are asked before the choice is examined.
  const UnitAnswers temperatures =
      ask_unit_question(console, steps, Step::temperature_question, temperature_question, [&](UnitAnswers& answers) {
        steps.begin_step_or_break(Step::temperature_scale);
        if (answers.choice == 1.0f) {
          answers.values[0] = celsius_from_fahrenheit(answers.values[0]);
          answers.values[1] = celsius_from_fahrenheit(answers.values[1]);
          return true;
        }
        return answers.choice == 2.0f;
      });
  steps.begin_step_or_break(Step::temperatures_in_kelvin);
  air.outdoor_temp = kelvin_from_celsius(temperatures.values[0]);
  air.indoor_temp = kelvin_from_celsius(temperatures.values[1]);
  // Before the station pressure is asked: the humidity is worked out at the standard pressure.
  steps.begin_step_or_break(Step::saturation_vapour_pressure);
  air.sat_vapour_pressure = relative_humidity::saturation_vapour_pressure(air.outdoor_temp);
  steps.begin_step_or_break(Step::saturation_mixing_ratio);
  air.sat_mixing_ratio = relative_humidity::mixing_ratio(air.sat_vapour_pressure, air.std_pressure);

  // Wind: exactly 2 is km/h, exactly 3 knots, above 3 asks again, anything else (1, 0, a
  // negative, a fraction) is miles per hour. A negative speed asks again once converted.
  air.wind_speed = ask_unit_question(console, steps, Step::wind_question, wind_question, [&](UnitAnswers& answers) {
                     steps.begin_step_or_break(Step::wind_scale);
                     if (answers.choice == 2.0f) {
                       answers.value() = mph_from_kmh(answers.value());
                     } else if (answers.choice == 3.0f) {
                       answers.value() = mph_from_knots(answers.value());
                     } else if (answers.choice > 3.0f) {
                       return false;
                     }
                     steps.begin_step_or_break(Step::wind_sign);
                     return answers.value() >= 0.0f;
                   }).value();

  // Station pressure: exactly 1 is inches, above 2 asks again, anything else (2, 0, a
  // negative, a fraction) is millibars. A negative pressure asks again; 0 is taken.
  air.station_pressure =
      ask_unit_question(console, steps, Step::pressure_question, pressure_question, [&](UnitAnswers& answers) {
        steps.begin_step_or_break(Step::pressure_scale);
        if (answers.choice == 1.0f) answers.value() = millibars_from_inches(answers.value());
        if (answers.choice > 2.0f) return false;
        return answers.value() >= 0.0f;
      }).value();

  // Humidity: exactly 1 is a relative humidity; 2 a wet bulb in Fahrenheit, converted and then
  // taken as Celsius; every other choice up to 3 (3, 0, negatives, fractions) a wet bulb in
  // Celsius; above 3 asks again.
  ask_unit_question(console, steps, Step::humidity_question, humidity_question, [&](UnitAnswers& answers) {
    steps.begin_step_or_break(Step::humidity_choice);
    air.humidity_reading = answers.value();
    if (answers.choice == 1.0f) {
      steps.begin_step_or_break(Step::humidity_reading);
      air.mixing_ratio = mixing_ratio_of_humidity(air.humidity_reading, air.sat_mixing_ratio);
      air.vapour_pressure = vapour_pressure_of_mixing_ratio(air.mixing_ratio, air.std_pressure);
      return true;
    }
    if (answers.choice == 2.0f) {
      steps.begin_step_or_break(Step::wet_bulb_in_celsius);
      air.humidity_reading = celsius_from_fahrenheit(air.humidity_reading);
    }
    if (answers.choice > 3.0f) return false;
    steps.begin_step_or_break(Step::wet_bulb_reading);
    air.wet_bulb = kelvin_from_celsius(air.humidity_reading);
    const Real wet_bulb_saturation = relative_humidity::saturation_vapour_pressure(air.wet_bulb);
    air.vapour_pressure =
        vapour_pressure_of_wet_bulb(wet_bulb_saturation, air.outdoor_temp, air.wet_bulb, air.std_pressure);
    return true;
  });
}

}  // namespace skyreckon::air_properties
