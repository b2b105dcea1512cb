#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "core/program_stop.h"
#include "report/report_lines.h"

namespace skyreckon {
namespace {

// The output keeps every input column and adds the results, today's figures, their note and
// the error: within a calculator no name may stand for two of them, and no column may belong to
// two quantities. The error and note columns are named after the calculator, so that the
// outputs of two calculators can stand side by side.
TEST(CatalogueTest, EveryColumnNameHasOneMeaning) {
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    SCOPED_TRACE(calculator->name);
    std::set<std::string> names;
    const auto unique = [&](std::string_view column) { EXPECT_TRUE(names.insert(std::string(column)).second) << column; };
    for (const catalogue::Quantity& quantity : calculator->quantities) {
      for (const catalogue::Unit& unit : quantity.units) unique(unit.column);
    }
    for (const std::string_view column : catalogue::result_columns(*calculator)) unique(column);
    for (const standards::Column& column : calculator->modern.columns) unique(column.name);
    unique(calculator->modern_note_column);
    unique(calculator->error_column);
    std::string stem(calculator->name);
    std::replace(stem.begin(), stem.end(), '-', '_');
    EXPECT_EQ(calculator->error_column, stem + "_error");
    EXPECT_EQ(calculator->modern_note_column, stem + "_modern_note");
  }
}

// The unit a text of the catalogue states (a unit's description, a report field's unit, a
// figure's unit), or nothing for an unknown one. Millibars and hectopascals are one unit.
std::optional<std::string> unit_stated(std::string_view text) {
  std::string key;
  for (const char c : text) {
    if (c != '(' && c != ')') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  while (!key.empty() && (key.back() == '.' || key.back() == ' ')) key.pop_back();
  static const std::pair<std::string_view, std::string_view> units[] = {
      {"f", "F"},          {"degrees fahrenheit", "F"},
      {"c", "C"},          {"degrees celsius", "C"},
      {"k", "K"},          {"mph", "mph"},
      {"miles per hour", "mph"},
      {"km/h", "km/h"},    {"kilometres per hour", "km/h"},
      {"kts", "kt"},       {"knots", "kt"},
      {"ft", "ft"},        {"feet above mean sea level", "ft"},
      {"m", "m"},          {"metres above mean sea level", "m"},
      {"in", "inHg"},      {"inches of mercury", "inHg"},
      {"mb", "hPa"},       {"millibars", "hPa"},
      {"hectopascals millibars", "hPa"},
      {"percent", "%"},    {"%", "%"},
      {"ppt", "g/kg"},     {"g/kg", "g/kg"},
      {"kg/cu m", "kg/m3"}, {"kg/m3", "kg/m3"},
      {"g/m3", "g/m3"},
  };
  for (const auto& [spelt, unit] : units) {
    if (key == spelt) return std::string(unit);
  }
  return std::nullopt;
}

// The unit that ends a column's name (temperature_f, mixing_ratio_g_kg), or nothing.
std::optional<std::string> unit_named(std::string_view column) {
  static const std::pair<std::string_view, std::string_view> suffixes[] = {
      {"_g_kg", "g/kg"}, {"_kg_m3", "kg/m3"}, {"_g_m3", "g/m3"}, {"_f", "F"},      {"_c", "C"},   {"_k", "K"},
      {"_mph", "mph"},   {"_kmh", "km/h"},    {"_kt", "kt"},     {"_ft", "ft"},    {"_m", "m"},   {"_in", "inHg"},
      {"_mb", "hPa"},    {"_hpa", "hPa"},     {"_pct", "%"},
  };
  for (const auto& [suffix, unit] : suffixes) {
    if (column.ends_with(suffix)) return std::string(unit);
  }
  return std::nullopt;
}

// A report row's label (the text before its first field), in lower case with single blanks.
std::string label_of(const ReportRow& row) {
  std::string label;
  for (const char c : row.line.substr(0, row.line.find('#'))) {
    if (c == ' ' && (label.empty() || label.back() == ' ')) continue;
    label += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  while (!label.empty() && (label.back() == ' ' || label.back() == '=')) label.pop_back();
  return label;
}

// The unit a report row states for its field at `field`: the text after the field, or, where
// that is no unit ("prev", "sat"), the one in the label's parentheses; empty where it states
// none.
std::string unit_text_of(const ReportRow& row, std::size_t field) {
  std::string_view rest = row.line;
  for (std::size_t at = 0; at <= field; ++at) {
    rest.remove_prefix(std::min(rest.find('#'), rest.size()));
    rest.remove_prefix(std::min(rest.find_first_not_of("#.,+-^"), rest.size()));
  }
  std::string_view after = rest.substr(0, rest.find('#'));
  while (!after.empty() && after.front() == ' ') after.remove_prefix(1);
  while (!after.empty() && after.back() == ' ') after.remove_suffix(1);
  if (!after.empty() && unit_stated(after)) return std::string(after);
  const std::string_view label = row.line.substr(0, row.line.find('#'));
  if (const std::size_t open = label.find('('); open != std::string_view::npos) {
    return std::string(label.substr(open, label.find(')', open) + 1 - open));
  }
  return std::string(after);
}

// Where a column is spelt, for the message of a test.
std::string where(std::string_view calculator, std::string_view column) {
  return std::string(calculator) + ": " + std::string(column);
}

// The unit at the end of a column's name means the unit the catalogue states for the column,
// wherever it stands: a reading, a result or a figure of today's; a value with a unit carries
// it. A name without a unit is a plain number (an index, a verdict, a flag), or an index on a
// temperature scale whose report field states none.
TEST(CatalogueTest, TheUnitAtTheEndOfANameIsTheUnitTheCatalogueStates) {
  const auto expect_unit = [](std::string_view calculator, std::string_view column, std::string_view stated_text) {
    SCOPED_TRACE(where(calculator, column) + " in \"" + std::string(stated_text) + "\"");
    const std::optional<std::string> named = unit_named(column);
    if (stated_text.empty()) return;
    const std::optional<std::string> stated = unit_stated(stated_text);
    ASSERT_TRUE(stated.has_value()) << "a unit this test does not know";
    ASSERT_TRUE(named.has_value()) << "a value in " << *stated << " without its unit at the end of its name";
    EXPECT_EQ(*named, *stated);
  };
  std::size_t checked = 0;
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    for (const catalogue::Quantity& quantity : calculator->quantities) {
      for (const catalogue::Unit& unit : quantity.units) {
        const std::string_view description = unit.description;
        const std::size_t comma = description.rfind(", ");
        expect_unit(calculator->name, unit.column, comma == std::string_view::npos ? description : description.substr(comma + 2));
        ++checked;
      }
    }
    for (const ReportRow* row : calculator->report.rows) {
      for (std::size_t field = 0; field < row->columns.size(); ++field) {
        if (row->columns[field].empty()) continue;
        expect_unit(calculator->name, row->columns[field], unit_text_of(*row, field));
        ++checked;
      }
    }
    for (const standards::Column& column : calculator->modern.columns) {
      expect_unit(calculator->name, column.name, column.unit);
      ++checked;
    }
  }
  EXPECT_GT(checked, 100u);
}

// A column name means one quantity in one unit in every calculator: the same input column
// is described in the same unit's words, the same result is the same report row's, and the
// same figure of today's has the same label and unit, wherever each stands. Within a calculator
// an input and a result never share a name (above).
TEST(CatalogueTest, AQuantityIsSpeltTheSameInEveryCalculator) {
  struct Meaning {
    std::string text;
    std::string_view calculator;
  };
  std::map<std::string, Meaning, std::less<>> inputs, results, figures;
  // The first calculator to spell a name sets its meaning; every other must spell it the same.
  const auto same = [](std::map<std::string, Meaning, std::less<>>& meanings, std::string_view calculator,
                       std::string_view column, const std::string& text) {
    const auto [known, first] = meanings.try_emplace(std::string(column), Meaning{text, calculator});
    if (!first) {
      EXPECT_EQ(known->second.text, text) << column << " in " << known->second.calculator << " and in " << calculator;
    }
  };
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    for (const catalogue::Quantity& quantity : calculator->quantities) {
      for (const catalogue::Unit& unit : quantity.units) {
        const std::string_view description = unit.description;
        const std::size_t comma = description.rfind(", ");
        same(inputs, calculator->name, unit.column,
             std::string(comma == std::string_view::npos ? description : description.substr(comma + 2)));
      }
    }
    for (const ReportRow* row : calculator->report.rows) {
      for (std::size_t field = 0; field < row->columns.size(); ++field) {
        if (!row->columns[field].empty()) same(results, calculator->name, row->columns[field], label_of(*row));
      }
    }
    for (const standards::Column& column : calculator->modern.columns) {
      same(figures, calculator->name, column.name, std::string(column.label) + " in " + std::string(column.unit));
    }
  }
  // Names that several calculators share, so that the rule above had something to compare.
  for (const std::string_view shared : {"temperature_f", "relative_humidity_pct", "wind_kt", "elevation_m"}) {
    EXPECT_TRUE(inputs.count(shared)) << shared;
  }
  for (const std::string_view shared : {"windchill_f", "thi_f"}) EXPECT_TRUE(results.count(shared)) << shared;
  EXPECT_TRUE(figures.count("modern_windchill_f"));
}

// The command line finds a calculator by its name alone.
TEST(CatalogueTest, EachNameFindsItsOwnCalculator) {
  std::set<std::string_view> names;
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    SCOPED_TRACE(calculator->name);
    EXPECT_TRUE(names.insert(calculator->name).second);
    EXPECT_EQ(catalogue::find_calculator(calculator->name), calculator);
  }
  EXPECT_EQ(catalogue::find_calculator("no-such-calculator"), nullptr);
}

// Keys 1 to 5 of the main menu start a calculator each; 6 ends the program.
TEST(CatalogueTest, EveryMenuKeyFromOneToFiveHasExactlyOneCalculatorAndSixNone) {
  const auto on_key = [](int key) {
    const auto calculators = catalogue::calculators();
    return std::count_if(calculators.begin(), calculators.end(),
                         [&](const catalogue::Calculator* calculator) { return calculator->screen.menu_number == key; });
  };
  for (int key = 1; key <= 5; ++key) {
    SCOPED_TRACE(key);
    EXPECT_EQ(on_key(key), 1);
    const catalogue::Calculator* calculator = catalogue::calculator_of_menu(key);
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->screen.menu_number, key);
  }
  EXPECT_EQ(on_key(6), 0);
  EXPECT_EQ(catalogue::calculator_of_menu(6), nullptr);
}

// Answers every question with the first unit of each quantity and a value of 0, and keeps the
// quantities in the order they are first asked for.
class QuantityLog final : public Answers {
 public:
  Reading value(std::string_view, std::size_t quantity, Real) override { return asked(quantity); }
  void line(std::string_view) override {}

  std::vector<std::size_t> order;

 protected:
  std::optional<UnitAnswers> ask_question(int, const UnitQuestion&, std::span<const std::size_t> quantities,
                                          AnswerRule accepts, std::string_view) override {
    UnitAnswers answers;
    for (const std::size_t quantity : quantities) answers.choice = asked(quantity).choice;
    if (!accepts(answers)) return std::nullopt;
    return answers;
  }
  std::optional<Reading> ask_value(int, std::string_view, std::size_t quantity, Real, AnswerRule accepts,
                                   std::string_view) override {
    UnitAnswers answers;
    answers.choice = asked(quantity).choice;
    if (!accepts(answers)) return std::nullopt;
    return Reading{answers.choice, answers.value()};
  }

 private:
  Reading asked(std::size_t quantity) {
    if (std::find(order.begin(), order.end(), quantity) == order.end()) order.push_back(quantity);
    return Reading{1, 0};
  }
};

class NoReport final : public ReportLines {
 public:
  void begin_page() override {}
  void text(std::string_view) override {}
  void row(const ReportRow&, std::initializer_list<Real>) override {}
  void flag(std::string_view, std::string_view, bool) override {}
  void verdict(std::string_view, std::string_view, std::string_view, std::string_view) override {}
};

// A reading goes to the run as the quantity its entry names: the run asks for each of the
// entry's quantities, in the entry's order, and for no other.
TEST(CatalogueTest, EachRunAsksForItsEntrysQuantitiesInTheirOrder) {
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    SCOPED_TRACE(calculator->name);
    QuantityLog answers;
    StepTracker steps;
    NoReport report;
    try {
      calculator->run(answers, steps, report);
    } catch (const ProgramStop&) {
      // Some readings of 0 stop the computation once every question is answered.
    }
    std::vector<std::size_t> expected(calculator->quantities.size());
    for (std::size_t at = 0; at < expected.size(); ++at) expected[at] = at;
    EXPECT_EQ(answers.order, expected);
  }
}

}  // namespace
}  // namespace skyreckon
