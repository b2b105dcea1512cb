#pragma once

#include <cstddef>
#include <optional>

#include "calculators/common/answers.h"
#include "calculators/common/unit_answers.h"
#include "core/program_location.h"
#include "core/real.h"

// The station-elevation question that the air properties and air stability calculators share.
namespace skyreckon::station_elevation {

/// The elevation question as the stop messages name it.
inline constexpr ProgramModule module{"ELEVATIO", 0x0006};

/// The elevation question's steps, as the stop messages number them.
enum class Step {
  scale_question = 10,
  scale_choice = 20,
  blank_line = 30,
};

/// Metres in one foot; the question's own, shared with no calculator.
inline constexpr Real metres_per_foot = 0.3048f;

/// Metres from feet: the elevation times 0.3048.
Real metres_from_feet(Real elevation_ft);

/// The rule of the elevation question: the scale from 1 to 2, where exactly 1 means feet,
/// converted to metres, and 2 and the fractions between mean metres.
bool accept_elevation(UnitAnswers& answers, StepTracker& steps);

/// Asks for the station's elevation above mean sea level (the quantity `quantity` of the
/// caller's run), in feet (scale 1) or metres (any other scale from 1 to 2), until the scale is
/// one of them; ends with an empty line and gives the elevation in metres. Takes and touches
/// nothing of its caller's.
std::optional<Real> ask_station_elevation(Answers& answers, std::size_t quantity, StepTracker& steps);

}  // namespace skyreckon::station_elevation
