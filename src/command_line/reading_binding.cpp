#include "command_line/reading_binding.h"

#include <algorithm>
#include <charconv>

#include "command_line/file_place.h"
#include "command_line/reading_text.h"
#include "command_line/suggestion.h"

namespace skyreckon::command_line {

std::string option_name(std::string_view column) {
  std::string name = "--";
  for (const char c : column) name += c == '_' ? '-' : c;
  return name;
}

OptionBinding bind_options(const catalogue::Calculator& calculator,
                           const std::vector<std::vector<std::optional<std::string>>>& values) {
  OptionBinding binding;
  binding.given.resize(calculator.quantities.size());
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    const catalogue::Quantity& quantity = calculator.quantities[q];
    for (std::size_t u = 0; u < quantity.units.size(); ++u) {
      if (!values[q][u]) continue;
      if (binding.given[q]) {
        binding.problem = option_name(quantity.units[u].column) + ": the " + std::string(quantity.description) +
                          " is given twice, in two units";
        return binding;
      }
      binding.given[q] = GivenOption{quantity.units[u].choice, quantity.units[u].column, *values[q][u]};
    }
  }
  return binding;
}

namespace {

// The names of a quantity's units, as columns.
std::string accepted_names(const catalogue::Quantity& quantity) {
  std::string names;
  for (const catalogue::Unit& unit : quantity.units) {
    if (!names.empty()) names += ", ";
    names += unit.column;
  }
  return names;
}

// The quantity and unit of an input column name, if it is one of the calculator's.
struct UnitOf {
  std::size_t quantity;
  const catalogue::Unit* unit;
};
std::optional<UnitOf> unit_of(const catalogue::Calculator& calculator, std::string_view column) {
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    for (const catalogue::Unit& unit : calculator.quantities[q].units) {
      if (unit.column == column) return UnitOf{q, &unit};
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> input_columns(const catalogue::Calculator& calculator) {
  std::vector<std::string_view> columns;
  for (const catalogue::Quantity& quantity : calculator.quantities) {
    for (const catalogue::Unit& unit : quantity.units) columns.push_back(unit.column);
  }
  return columns;
}

// Whether some calculator of the catalogue reads a column of this name.
bool read_by_another(std::string_view column) {
  const auto calculators = catalogue::calculators();
  return std::any_of(calculators.begin(), calculators.end(),
                     [column](const catalogue::Calculator* other) { return unit_of(*other, column).has_value(); });
}

class HeaderBinder {
 public:
  HeaderBinder(const catalogue::Calculator& calculator, std::span<const std::string_view> header,
               const HeaderRequest& request)
      : calculator_(calculator), header_(header), request_(request) {
    binding_.column.resize(calculator.quantities.size());
    binding_.choice.assign(calculator.quantities.size(), 0);
  }

  HeaderBinding bind() {
    const std::vector<const MappedColumn*> mapped = mapped_quantities();
    for (std::size_t q = 0; q < calculator_.quantities.size(); ++q) {
      if (q < request_.constants.size() && request_.constants[q]) {
        constant(q, mapped[q]);
      } else if (mapped[q] != nullptr) {
        from_mapping(q, *mapped[q]);
      } else {
        by_name(q);
      }
    }
    if (request_.named) collisions();
    return std::move(binding_);
  }

 private:
  std::string where(std::optional<std::size_t> field = std::nullopt) const {
    return place(request_.file, request_.line, field);
  }

  void problem(std::string text) { binding_.problems.push_back(std::move(text)); }

  // Each quantity's pair, if one maps it; a pair for no column of the calculator, or a second
  // pair for the same quantity, is a problem. A mapping file describes a log, not one
  // calculator: its pairs for columns that only other calculators read are passed over.
  std::vector<const MappedColumn*> mapped_quantities() {
    std::vector<const MappedColumn*> mapped(calculator_.quantities.size(), nullptr);
    const std::vector<std::string_view> known = input_columns(calculator_);
    for (const MappedColumn& column : request_.mapping) {
      const std::optional<UnitOf> unit = unit_of(calculator_, column.pair.quantity_unit);
      if (!unit && column.line > 0 && read_by_another(column.pair.quantity_unit)) continue;
      if (!unit) {
        std::string text = "--column " + column.pair.quantity_unit + "=" + column.pair.name + ": " +
                           std::string(calculator_.name) + " reads no column " + column.pair.quantity_unit;
        if (const auto close = suggestion(column.pair.quantity_unit, known)) text += "; did you mean " + std::string(*close) + "?";
        problem(std::move(text));
        continue;
      }
      if (mapped[unit->quantity] != nullptr) {
        problem("--column " + column.pair.quantity_unit + "=" + column.pair.name + ": the " +
                std::string(calculator_.quantities[unit->quantity].description) + " is mapped already, by --column " +
                mapped[unit->quantity]->pair.quantity_unit + "=" + mapped[unit->quantity]->pair.name);
        continue;
      }
      mapped[unit->quantity] = &column;
    }
    return mapped;
  }

  // The header's columns of a name (or, without a header, the one column at a 1-based position).
  std::vector<std::size_t> columns_named(std::string_view name) const {
    std::vector<std::size_t> found;
    if (!request_.named) {
      std::size_t position = 0;
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
      if (error == std::errc{} && end == name.data() + name.size() && position >= 1 && position <= header_.size()) {
        found.push_back(position - 1);
      }
      return found;
    }
    for (std::size_t at = 0; at < header_.size(); ++at) {
      if (without_blanks(header_[at]) == name) found.push_back(at);
    }
    return found;
  }

  void constant(std::size_t q, const MappedColumn* mapped) {
    const catalogue::Quantity& quantity = calculator_.quantities[q];
    const std::string option = option_name(request_.constants[q]->column);
    if (mapped != nullptr) {
      problem(option + ": the " + std::string(quantity.description) + " is given as an option and mapped by --column " +
              mapped->pair.quantity_unit + "=" + mapped->pair.name + "; give one of them");
      return;
    }
    if (!request_.named) return;
    for (const catalogue::Unit& unit : quantity.units) {
      for (const std::size_t at : columns_named(unit.column)) {
        problem(where(at) + ": column " + std::string(unit.column) + ": the " + std::string(quantity.description) +
                " is given as the option " + option + " too; give it once, as the option or as the column");
      }
    }
  }

  void from_mapping(std::size_t q, const MappedColumn& mapped) {
    const std::vector<std::size_t> found = columns_named(mapped.pair.name);
    const std::string pair = "--column " + mapped.pair.quantity_unit + "=" + mapped.pair.name;
    if (found.empty()) {
      std::string text = where() + ": " + pair + ": the header has no column " + command_line::quoted(mapped.pair.name);
      if (!request_.named) {
        text = where() + ": " + pair + ": the records have no column " + command_line::quoted(mapped.pair.name) + " (they have " +
               std::to_string(header_.size()) + ")";
      } else if (const auto close = suggestion(mapped.pair.name, header_)) {
        text += "; did you mean " + command_line::quoted(*close) + "?";
      }
      problem(std::move(text));
      return;
    }
    if (found.size() > 1) {
      problem(where(found[1]) + ": " + pair + ": the header has two columns " + command_line::quoted(mapped.pair.name) +
              " (columns " + std::to_string(found[0] + 1) + " and " + std::to_string(found[1] + 1) + ")");
      return;
    }
    binding_.column[q] = found[0];
    binding_.choice[q] = unit_of(calculator_, mapped.pair.quantity_unit)->unit->choice;
  }

  void by_name(std::size_t q) {
    const catalogue::Quantity& quantity = calculator_.quantities[q];
    if (!request_.named) {
      problem(where() + ": no column for the " + std::string(quantity.description) +
              "; the records have no header, so map one by its position, e.g. --column " +
              std::string(quantity.units[0].column) + "=1");
      return;
    }
    std::vector<std::pair<std::size_t, const catalogue::Unit*>> found;
    for (const catalogue::Unit& unit : quantity.units) {
      for (const std::size_t at : columns_named(unit.column)) found.emplace_back(at, &unit);
    }
    if (found.empty()) {
      std::string text = where() + ": no column for the " + std::string(quantity.description) +
                         "; name one of: " + accepted_names(quantity);
      for (const catalogue::Unit& unit : quantity.units) {
        if (const auto close = suggestion(unit.column, header_)) {
          text += "; is " + command_line::quoted(*close) + " the " + std::string(unit.column) + "? map it with --column " +
                  std::string(unit.column) + "=" + printable(*close);
          break;
        }
      }
      problem(std::move(text));
      return;
    }
    if (found.size() > 1) {
      std::sort(found.begin(), found.end());
      const std::string first = printable(without_blanks(header_[found[0].first]));
      problem(where(found[1].first) + ": column " + printable(without_blanks(header_[found[1].first])) + ": the " +
              std::string(quantity.description) + " is given already, as " + first +
              " (column " + std::to_string(found[0].first + 1) + "); pick one with --column " +
              std::string(found[0].second->column) + "=" + first);
      return;
    }
    binding_.column[q] = found[0].first;
    binding_.choice[q] = found[0].second->choice;
  }

  // Every input column passes through; none may share its name with a column the run writes.
  void collisions() {
    for (std::size_t at = 0; at < header_.size(); ++at) {
      const std::string_view name = without_blanks(header_[at]);
      if (std::find(request_.written.begin(), request_.written.end(), name) == request_.written.end()) continue;
      const std::string column = printable(name);
      if (request_.prefix.empty()) {
        problem(where(at) + ": column " + column + " of the input has the name of a column that " +
                std::string(calculator_.name) + " writes; give --prefix PREFIX to write the results as PREFIX" + column +
                " and the like");
      } else {
        problem(where(at) + ": column " + column + " of the input has the name of a column that " +
                std::string(calculator_.name) + " writes with --prefix " + printable(request_.prefix) +
                "; give another prefix");
      }
    }
  }

  const catalogue::Calculator& calculator_;
  std::span<const std::string_view> header_;
  const HeaderRequest& request_;
  HeaderBinding binding_;
};

}  // namespace

HeaderBinding bind_header(const catalogue::Calculator& calculator, std::span<const std::string_view> header,
                          const HeaderRequest& request) {
  return HeaderBinder(calculator, header, request).bind();
}

}  // namespace skyreckon::command_line
