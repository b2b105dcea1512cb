#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "calculators/common/unit_answers.h"
#include "calculators/common/unit_question.h"
#include "core/program_location.h"
#include "core/real.h"
#include "report/report_lines.h"

namespace skyreckon {

/// A quantity's reading as given: the unit question's answer for its unit, and the value.
struct Reading {
  Real choice = 0;
  Real value = 0;
};

/// A reading that a calculator's rule would ask for again on the screen.
struct Refusal {
  std::size_t quantity;   ///< which of the calculator's quantities, in the order of its run
  std::string_view rule;  ///< what the rule wants, e.g. "a wind speed must not be negative"
};

/// A rule of a question: examines the answers, converts them in place where it accepts them,
/// and says whether it does. A reference to a callable that outlives the call it is passed to.
class AnswerRule {
 public:
  template <typename Rule>
  AnswerRule(Rule& rule)  // NOLINT(google-explicit-constructor): passed as a lambda
      : rule_(const_cast<void*>(static_cast<const void*>(&rule))),
        call_([](void* bound, UnitAnswers& answers) { return (*static_cast<Rule*>(bound))(answers); }) {}

  bool operator()(UnitAnswers& answers) const { return call_(rule_, answers); }

 private:
  void* rule_;
  bool (*call_)(void*, UnitAnswers&);
};

/// Where a calculator's run gets its answers. On the screen they are typed, and a refused
/// question is asked again until its rule accepts it; from readings already in hand (options,
/// a record of a log) each question is answered once, and a refusal ends the run. A run asks
/// the same questions in the same steps either way, so that a fault names the same step.
///
/// Quantities are numbered in the order of the run's questions; a question that asks for
/// several values at once (two temperatures in one scale) names one quantity per value.
class Answers {
 public:
  virtual ~Answers() = default;

  /// Asks a unit question for `quantities`, each asking in the program step `step`, until
  /// `accepts` takes the answers; nothing when they are refused and cannot be asked again.
  /// `refusal` says why the rule refuses a value given in one of the accepted units.
  template <typename Step, typename Rule>
  std::optional<UnitAnswers> ask(Step step, const UnitQuestion& question, std::initializer_list<std::size_t> quantities,
                                 Rule&& accepts, std::string_view refusal = {}) {
    return ask_question(step_line(step), question, quantities, AnswerRule(accepts), refusal);
  }

  /// A value asked for alone at `prompt`, typed in the unit that the answer `choice` of an
  /// earlier question chose on the screen; its own unit when it is given as a reading.
  virtual Reading value(std::string_view prompt, std::size_t quantity, Real choice) = 0;

  /// A value asked for alone, each asking in the program step `step`, until `accepts` takes
  /// it; nothing when it is refused and cannot be asked again.
  template <typename Step, typename Rule>
  std::optional<Reading> value_until(Step step, std::string_view prompt, std::size_t quantity, Real choice,
                                     Rule&& accepts, std::string_view refusal) {
    return ask_value(step_line(step), prompt, quantity, choice, AnswerRule(accepts), refusal);
  }

  /// A line of the dialogue between questions (an empty line, an option line); only the
  /// screen shows it.
  virtual void line(std::string_view text) = 0;

 protected:
  virtual std::optional<UnitAnswers> ask_question(int step, const UnitQuestion& question,
                                                  std::span<const std::size_t> quantities, AnswerRule accepts,
                                                  std::string_view refusal) = 0;
  virtual std::optional<Reading> ask_value(int step, std::string_view prompt, std::size_t quantity, Real choice,
                                           AnswerRule accepts, std::string_view refusal) = 0;
};

/// A calculator's run, from its reset to the last line of its report: its questions asked of
/// `answers`, its steps recorded in `steps`, its report written to `out`. Ends early, with the
/// report unwritten, when `answers` cannot ask a refused question again.
using CalculatorRun = void (*)(Answers& answers, StepTracker& steps, ReportLines& out);

}  // namespace skyreckon
