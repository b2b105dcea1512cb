#pragma once

#include <optional>
#include <span>

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "report/report_lines.h"

namespace skyreckon {

/// A calculator's answers from readings already in hand, one per quantity: the unit question's
/// answer is the reading's unit, its value the typed value. Each question is answered once; a
/// question that asks for several quantities in one unit on the screen takes each reading in
/// its own unit, through the same rule. The first refusal ends the run.
class ReadingAnswers final : public Answers {
 public:
  ReadingAnswers(std::span<const Reading> readings, StepTracker& steps) : readings_(readings), steps_(steps) {}

  Reading value(std::string_view prompt, std::size_t quantity, Real choice) override;
  void line(std::string_view) override {}

  /// Why the run ended before its report, or nothing.
  const std::optional<Refusal>& refusal() const { return refusal_; }

 protected:
  std::optional<UnitAnswers> ask_question(int step, const UnitQuestion& question,
                                          std::span<const std::size_t> quantities, AnswerRule accepts,
                                          std::string_view refusal) override;
  std::optional<Reading> ask_value(int step, std::string_view prompt, std::size_t quantity, Real choice,
                                   AnswerRule accepts, std::string_view refusal) override;

 private:
  std::span<const Reading> readings_;
  StepTracker& steps_;
  std::optional<Refusal> refusal_;
};

/// Runs a calculator on readings, one per quantity in the order of its questions: the refusal
/// that ended it, or nothing once its report is written. A fault throws the stop, with its
/// step in `steps`.
std::optional<Refusal> run_on_readings(CalculatorRun run, std::span<const Reading> readings, StepTracker& steps,
                                       ReportLines& out);

}  // namespace skyreckon
