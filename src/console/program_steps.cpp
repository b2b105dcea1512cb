#include "console/program_steps.h"

#include <exception>

namespace skyreckon {

void ProgramSteps::begin_step_or_break(int line) {
  location_.line = line;
  console_.check_break();
}

ModuleScope::ModuleScope(ProgramSteps& steps, ProgramModule module)
    : steps_(steps), callers_(steps.location_), exceptions_on_entry_(std::uncaught_exceptions()) {
  steps_.location_ = ProgramLocation{module, 0};
}

ModuleScope::~ModuleScope() {
  if (std::uncaught_exceptions() == exceptions_on_entry_) steps_.location_ = callers_;
}

}  // namespace skyreckon
