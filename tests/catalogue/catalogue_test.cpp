#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/common/answers.h"
#include "core/program_location.h"
#include "core/program_stop.h"
#include "report/report_lines.h"

namespace skyreckon {
namespace {

// The output keeps every input column and adds the results: no name may stand for both, and
// no column may belong to two quantities.
TEST(CatalogueTest, EveryColumnNameHasOneMeaning) {
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    SCOPED_TRACE(calculator->name);
    std::set<std::string> names;
    for (const catalogue::Quantity& quantity : calculator->quantities) {
      for (const catalogue::Unit& unit : quantity.units) {
        EXPECT_TRUE(names.insert(std::string(unit.column)).second) << unit.column;
      }
    }
    for (const std::string_view column : catalogue::result_columns(*calculator)) {
      EXPECT_TRUE(names.insert(std::string(column)).second) << column;
    }
    EXPECT_FALSE(names.count("error"));
  }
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
