#pragma once

#include "calculators/air_properties/air_quantities.h"
#include "console/console.h"
#include "console/program_steps.h"

namespace skyreckon::air_properties {

/// The four question blocks, each asked until its own rule accepts it: the temperatures, the
/// wind, the station pressure, the humidity reading. Converts every answer to its working unit
/// and works out the saturation values and the vapour pressure on the way.
void ask_air_questions(Console& console, ProgramSteps& steps, AirQuantities& air);

/// The mixing ratio, relative humidity, dew point, condensation level, wet bulb (unless one
/// was entered), virtual temperature and densities, from the vapour pressure and the
/// standard pressure. Prints nothing.
void compute_air_properties(ProgramSteps& steps, AirQuantities& air);

/// Clears the screen and prints "Prevailing Air Properties", converting the temperatures in
/// place and working out the windchill, the sea-level pressure, the humiture and the T.H.I.
void print_air_properties(Console& console, ProgramSteps& steps, AirQuantities& air);

}  // namespace skyreckon::air_properties
