#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/calculator.h"
#include "core/real.h"

// A calculator over many elements at once, as the Python module gives them: one reading per
// quantity and element, run element by element as the command line runs a record, on several
// threads. Nothing here knows Python, so that it runs without the interpreter's lock.
namespace skyreckon::python {

/// The Real the screen's reader makes of a float64, as typing the value's shortest decimal
/// gives it: narrowed once, negative zero read as 0; nothing beyond the Real range.
std::optional<Real> screen_real(double value);

/// The value as Python's repr shows a float (the shortest decimal that reads back to it,
/// -4.0, 1e+39), as a message quotes a reading.
std::string repr_text(double value);

/// One quantity's readings over the elements, in one of its units.
struct ReadingColumn {
  const double* values = nullptr;  ///< element i at values[i * stride]; NaN is a missing reading
  std::ptrdiff_t stride = 0;       ///< 0: one value for every element
  /// Per element (with `problem_stride`), 0 for a number, else 1 + the index in `problem_texts`
  /// of why the element is no number; none when every element is a number.
  const std::int32_t* problems = nullptr;
  std::ptrdiff_t problem_stride = 0;
  std::vector<std::string> problem_texts;  ///< e.g. "\"abc\" is not a number"
  Real choice = 0;                         ///< the unit question's answer for the column's unit
  std::string name;                        ///< as messages name it: the keyword or the frame's column
};

/// One switch of today's figures over the elements (wet_bulb_iced): per element -1 where the
/// reading says nothing, 0 no, 1 yes, and 2 + the index in `problem_texts` of why an element
/// is neither.
struct SwitchColumn {
  const std::int32_t* values = nullptr;  ///< element i at values[i * stride]
  std::ptrdiff_t stride = 0;
  std::vector<std::string> problem_texts;  ///< e.g. "\"maybe\" is neither yes nor no"
  std::string name;
};

/// What a result column holds: a number of a report row, or a text (a flag's yes or no, a
/// verdict and its category).
enum class ResultKind { number, text };

/// Where the results go: per result column, per modern column, the note and the error, each
/// with one slot per element, filled by run_elements.
struct ElementOutputs {
  bool digits = false;  ///< the report's texts instead of the values
  bool modern = false;  ///< today's figures too

  std::vector<ResultKind> kinds;               ///< per result column
  std::vector<float*> numbers;                 ///< values: per number column (else null), NaN without a result
  std::vector<std::vector<std::string>> texts; ///< per text column (every column with digits); empty without a result
  std::vector<double*> modern_numbers;         ///< values: per modern column, NaN without a figure
  std::vector<std::vector<std::string>> modern_texts;        ///< digits: per modern column
  std::vector<std::pair<std::size_t, std::string>> notes;   ///< the elements with a modern note
  std::vector<std::pair<std::size_t, std::string>> errors;  ///< the elements without results, and why
  /// Where each element's error will go (the slots of an array of objects), and what every slot
  /// gets meanwhile, one shared empty text: the threads fill the slots, so that the caller has
  /// only the errors to put in. Unused when null.
  void** error_slots = nullptr;
  void* no_error = nullptr;
};

/// The kind of each result column of the calculator, in result_columns' order.
std::vector<ResultKind> result_kinds(const catalogue::Calculator& calculator);

/// Runs the calculator on `count` elements, one reading of each column per element, into
/// `outputs` (whose slots the caller has sized: `count` per column, their contents unset). An element with a missing
/// reading, an unreadable one, a refused one or a fault gets no results and its error, in the
/// command line's words without the file and line. With today's figures, `switches` holds one
/// column per switch of the calculator's (or none: each says nothing). Splits the elements over
/// up to `threads` threads.
void run_elements(const catalogue::Calculator& calculator, const std::vector<ReadingColumn>& columns,
                  const std::vector<SwitchColumn>& switches, std::size_t count, ElementOutputs& outputs, unsigned threads);

}  // namespace skyreckon::python
