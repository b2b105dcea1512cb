#include "command_line/reading_binding.h"

#include <algorithm>

#include "command_line/file_place.h"

namespace skyreckon::command_line {

std::string option_name(std::string_view column) {
  std::string name = "--";
  for (const char c : column) name += c == '_' ? '-' : c;
  return name;
}

namespace {

// The rules' messages, in the words of options or of a header.
class Messages {
 public:
  Messages(const catalogue::Calculator& calculator, std::span<const std::string_view> names, const NameSource& source)
      : calculator_(calculator), names_(names), header_(std::get_if<HeaderNames>(&source)) {}

  // The name at `at` is one of the columns the run writes.
  std::string written(std::size_t at) const {
    return place(header_->file, header_->line, at) + ": column " + std::string(names_[at]) + " is one that " +
           std::string(calculator_.name) + " writes; rename it";
  }

  // The name at `at` gives a quantity that the name at `first` gives already.
  std::string twice(std::size_t quantity, std::size_t first, std::size_t at) const {
    const std::string description(calculator_.quantities[quantity].description);
    if (!header_) return option_name(names_[at]) + ": the " + description + " is given twice, in two units";
    return place(header_->file, header_->line, at) + ": column " + std::string(names_[at]) + ": the " + description +
           " is given already, as " + std::string(names_[first]) + " (column " + std::to_string(first + 1) + ")";
  }

  // No name gives the quantity.
  std::string missing(std::size_t quantity) const {
    const catalogue::Quantity& wanted = calculator_.quantities[quantity];
    std::string names;
    for (const catalogue::Unit& unit : wanted.units) {
      if (!names.empty()) names += ", ";
      names += header_ ? std::string(unit.column) : option_name(unit.column);
    }
    if (!header_) {
      return std::string(calculator_.name) + ": no " + std::string(wanted.description) + "; give one of " + names;
    }
    return place(header_->file, header_->line) + ": no column for the " + std::string(wanted.description) +
           "; name one of: " + names;
  }

  // The value given with the name at `at` is no reading.
  std::string unreadable(std::size_t at, std::string_view problem) const {
    const std::string where = header_ ? place(header_->file, header_->line, at) + ": " + std::string(names_[at])
                                      : option_name(names_[at]);
    return where + ": " + std::string(problem);
  }

 private:
  const catalogue::Calculator& calculator_;
  std::span<const std::string_view> names_;
  const HeaderNames* header_;  // none for options
};

class Binder {
 public:
  Binder(const catalogue::Calculator& calculator, std::span<const std::string_view> names, const NameSource& source,
         const ReadGiven& read)
      : calculator_(calculator), names_(names), read_(read), say_(calculator, names, source) {
    binding_.name.assign(calculator.quantities.size(), unbound());
    binding_.choice.assign(calculator.quantities.size(), 0);
  }

  // Column by column; the quantities that none names once the row is through.
  ReadingBinding by_column(std::span<const std::string_view> written) {
    for (std::size_t at = 0; at < names_.size(); ++at) {
      if (std::find(written.begin(), written.end(), names_[at]) != written.end()) return failed(say_.written(at));
      for (std::size_t q = 0; q < calculator_.quantities.size(); ++q) {
        for (const catalogue::Unit& unit : calculator_.quantities[q].units) {
          if (names_[at] == unit.column && !take(q, at, unit)) return std::move(binding_);
        }
      }
    }
    for (std::size_t q = 0; q < calculator_.quantities.size(); ++q) {
      if (binding_.name[q] == unbound()) return failed(say_.missing(q));
    }
    return std::move(binding_);
  }

  // Quantity by quantity, each from the names of its units.
  ReadingBinding by_quantity() {
    for (std::size_t q = 0; q < calculator_.quantities.size(); ++q) {
      for (std::size_t at = 0; at < names_.size(); ++at) {
        for (const catalogue::Unit& unit : calculator_.quantities[q].units) {
          if (names_[at] == unit.column && !take(q, at, unit)) return std::move(binding_);
        }
      }
      if (binding_.name[q] == unbound()) return failed(say_.missing(q));
    }
    return std::move(binding_);
  }

 private:
  std::size_t unbound() const { return names_.size(); }

  ReadingBinding failed(std::string problem) {
    binding_.problem = std::move(problem);
    return std::move(binding_);
  }

  // Binds the quantity to the name at `at`, and reads its value; false with the problem kept.
  bool take(std::size_t quantity, std::size_t at, const catalogue::Unit& unit) {
    if (binding_.name[quantity] != unbound()) {
      binding_.problem = say_.twice(quantity, binding_.name[quantity], at);
      return false;
    }
    binding_.name[quantity] = at;
    binding_.choice[quantity] = unit.choice;
    if (read_) {
      if (const std::optional<std::string> problem = read_(at)) {
        binding_.problem = say_.unreadable(at, *problem);
        return false;
      }
    }
    return true;
  }

  const catalogue::Calculator& calculator_;
  std::span<const std::string_view> names_;
  const ReadGiven& read_;
  Messages say_;
  ReadingBinding binding_;
};

}  // namespace

ReadingBinding bind_readings(const catalogue::Calculator& calculator, std::span<const std::string_view> names,
                             const NameSource& source, const ReadGiven& read) {
  Binder binder(calculator, names, source, read);
  if (const HeaderNames* header = std::get_if<HeaderNames>(&source)) return binder.by_column(header->written);
  return binder.by_quantity();
}

}  // namespace skyreckon::command_line
