// The Python module skyreckon: one function per calculator of the catalogue, over scalars,
// numpy arrays and pandas frames. The readings are checked and converted here, with the
// interpreter's lock; the elements then run in element_run.cpp without it.

#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "catalogue/catalogue.h"
#include "python/docstrings.h"
#include "python/element_run.h"

#ifndef SKYRECKON_VERSION
#error "SKYRECKON_VERSION must be defined by the build"
#endif

namespace py = pybind11;

namespace skyreckon::python {
namespace {

using catalogue::Calculator;

// The keywords every calculator takes beside its readings.
constexpr const char* option_keywords[] = {"columns", "digits", "modern", "results_only"};

std::string text_of(const py::handle& object) { return py::repr(object).cast<std::string>(); }

// "; did you mean 'x'?" for the candidate nearest to the word, or nothing.
std::string did_you_mean(const std::string& word, const std::vector<std::string>& candidates) {
  const py::list close = py::module_::import("difflib").attr("get_close_matches")(word, candidates, 1, 0.6);
  if (close.empty()) return "";
  return "; did you mean " + text_of(close[0]) + "?";
}

// "a, b or c"
std::string alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t at = 0; at < names.size(); ++at) {
    if (at > 0) text += at + 1 == names.size() ? " or " : ", ";
    text += names[at];
  }
  return text;
}

// "a, b and c"
std::string both(const std::vector<std::string>& names) {
  std::string text = alternatives(names);
  if (const std::size_t last = text.rfind(" or "); last != std::string::npos) text.replace(last, 4, " and ");
  return text;
}

std::vector<std::string> unit_names(const catalogue::Quantity& quantity) {
  std::vector<std::string> names;
  for (const catalogue::Unit& unit : quantity.units) names.emplace_back(unit.column);
  return names;
}

// Where a reading's unit is among the calculator's quantities.
struct UnitPlace {
  std::size_t quantity;
  std::size_t unit;
};

std::optional<UnitPlace> unit_place(const Calculator& calculator, std::string_view name) {
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    const auto& units = calculator.quantities[q].units;
    for (std::size_t u = 0; u < units.size(); ++u) {
      if (units[u].column == name) return UnitPlace{q, u};
    }
  }
  return std::nullopt;
}

std::vector<std::string> every_unit_name(const Calculator& calculator) {
  std::vector<std::string> names;
  for (const catalogue::Quantity& quantity : calculator.quantities) {
    for (const catalogue::Unit& unit : quantity.units) names.emplace_back(unit.column);
  }
  return names;
}

std::string function_name(const Calculator& calculator) {
  std::string name(calculator.name);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// One quantity's source: the object, the unit it is in, and its name in messages.
struct Source {
  py::object object;
  std::size_t unit = 0;
  std::string name;
  std::string given_as;  // "temperature_f=" or "the frame's column 'tmpf'", for a clash
  bool from_frame = false;
};

// Whether the object is a missing value as pandas has them: None, NaN, pd.NA, pd.NaT.
bool is_missing_object(PyObject* object) {
  if (object == Py_None) return true;
  if (PyFloat_Check(object)) return std::isnan(PyFloat_AS_DOUBLE(object));
  const char* type = Py_TYPE(object)->tp_name;
  return std::strcmp(type, "NAType") == 0 || std::strcmp(type, "NaTType") == 0 ||
         std::strcmp(type, "pandas._libs.missing.NAType") == 0 || std::strcmp(type, "pandas._libs.tslibs.nattype.NaTType") == 0;
}

// A quantity's readings as float64, with the elements that are no number marked.
struct Readings {
  py::array_t<double> values;
  std::optional<py::array_t<std::int32_t>> problems;
  std::vector<std::string> problem_texts;
};

// Element by element, for an array of objects: numbers, missing values and anything else.
Readings readings_of_objects(const py::array& objects) {
  // In C order and of its own shape (ascontiguousarray would make a 0-d array 1-d).
  const py::array flat = py::module_::import("numpy").attr("asarray")(objects, py::arg("order") = "C");
  const auto count = static_cast<std::size_t>(flat.size());
  py::array_t<double> values(flat.request().shape);
  py::array_t<std::int32_t> problems(flat.request().shape);
  double* value = values.mutable_data();
  std::int32_t* problem = problems.mutable_data();
  auto* const* items = static_cast<PyObject* const*>(flat.data());
  std::vector<std::string> texts;
  std::unordered_map<std::string, std::int32_t> known;
  for (std::size_t at = 0; at < count; ++at) {
    PyObject* item = items[at];
    value[at] = std::numeric_limits<double>::quiet_NaN();
    problem[at] = 0;
    if (is_missing_object(item)) continue;
    if (!PyBool_Check(item) && PyNumber_Check(item) && !PyComplex_Check(item)) {
      const double number = PyFloat_AsDouble(item);
      if (!(number == -1.0 && PyErr_Occurred())) {
        value[at] = number;
        continue;
      }
      // An int beyond the float64 range is still a number, too large for a reading.
      if (PyErr_ExceptionMatches(PyExc_OverflowError)) {
        PyErr_Clear();
        value[at] = PyObject_RichCompareBool(item, py::int_(0).ptr(), Py_LT) == 1 ? -HUGE_VAL : HUGE_VAL;
        continue;
      }
      PyErr_Clear();
    }
    std::string text = text_of(item);
    if (PyUnicode_Check(item)) {
      // As the command line quotes a field: in double quotes.
      text = "\"" + py::reinterpret_borrow<py::str>(item).cast<std::string>() + "\"";
    }
    text += " is not a number";
    const auto [place, added] = known.emplace(text, static_cast<std::int32_t>(texts.size() + 1));
    if (added) texts.push_back(text);
    problem[at] = place->second;
  }
  Readings readings{values, std::nullopt, std::move(texts)};
  if (!readings.problem_texts.empty()) readings.problems = problems;
  return readings;
}

// The readings of one quantity: a number, an array of them, or anything numpy makes one of.
Readings readings_of(const py::object& given, const std::string& name) {
  py::module_ numpy = py::module_::import("numpy");
  const py::array array = numpy.attr("asarray")(given);
  const char kind = array.dtype().kind();
  switch (kind) {
    case 'f':
    case 'i':
    case 'u':
      return Readings{numpy.attr("asarray")(array, "float64"), std::nullopt, {}};
    case 'O':
      return readings_of_objects(array);
    default:
      break;
  }
  throw py::type_error(name + ": readings are numbers (int or float), not " + text_of(array.dtype()) +
                       (kind == 'b' ? " (bool)" : ""));
}

// The readings of a frame's column: nullable numbers with their missing values as NaN.
Readings readings_of_column(const py::object& column, const std::string& name) {
  const py::module_ types = py::module_::import("pandas.api.types");
  const py::object dtype = column.attr("dtype");
  if (types.attr("is_numeric_dtype")(dtype).cast<bool>() && !types.attr("is_bool_dtype")(dtype).cast<bool>()) {
    const py::object nan = py::float_(std::numeric_limits<double>::quiet_NaN());
    return Readings{column.attr("to_numpy")(py::arg("dtype") = "float64", py::arg("na_value") = nan), std::nullopt, {}};
  }
  return readings_of(column.attr("to_numpy")(), name);
}

std::vector<py::ssize_t> shape_of(const py::array& array) {
  return std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim());
}

std::string shape_text(const std::vector<py::ssize_t>& shape) { return text_of(py::tuple(py::cast(shape))); }

// The shape that numpy broadcasts the arrays to; names the first two that do not fit.
std::vector<py::ssize_t> broadcast_shape(const std::vector<py::array>& arrays, const std::vector<std::string>& names) {
  std::vector<py::ssize_t> shape;
  std::vector<std::size_t> giver;  // which array fixed each axis of the shape
  for (std::size_t r = 0; r < arrays.size(); ++r) {
    const std::vector<py::ssize_t> own = shape_of(arrays[r]);
    if (own.size() > shape.size()) {
      shape.insert(shape.begin(), own.size() - shape.size(), 1);
      giver.insert(giver.begin(), own.size() - giver.size(), r);
    }
    for (std::size_t axis = 0; axis < own.size(); ++axis) {
      const std::size_t at = shape.size() - own.size() + axis;
      if (own[axis] == shape[at] || own[axis] == 1) continue;
      if (shape[at] != 1) {
        throw py::value_error(names[giver[at]] + " (shape " + shape_text(shape_of(arrays[giver[at]])) + ") and " +
                              names[r] + " (shape " + shape_text(own) + ") cannot be broadcast together");
      }
      shape[at] = own[axis];
      giver[at] = r;
    }
  }
  return shape;
}

// The answers of a switch of today's figures, as the command line reads a yes-or-no field:
// True, False, "yes" or "no" (without case, blanks around), and nothing said for a missing
// value or an empty text.
struct Switches {
  py::array_t<std::int32_t> values;
  std::vector<std::string> problem_texts;
};

Switches switches_of(const py::object& given) {
  py::module_ numpy = py::module_::import("numpy");
  const py::array array = numpy.attr("asarray")(given);
  if (array.dtype().kind() == 'b') return Switches{array.attr("astype")("int32"), {}};
  const py::array objects = numpy.attr("asarray")(array, "O", py::arg("order") = "C");
  py::array_t<std::int32_t> values(objects.request().shape);
  std::int32_t* answer = values.mutable_data();
  auto* const* items = static_cast<PyObject* const*>(objects.data());
  std::vector<std::string> texts;
  std::unordered_map<std::string, std::int32_t> known;
  for (py::ssize_t at = 0; at < objects.size(); ++at) {
    PyObject* item = items[at];
    if (is_missing_object(item)) {
      answer[at] = -1;
      continue;
    }
    if (PyBool_Check(item) || std::strcmp(Py_TYPE(item)->tp_name, "numpy.bool_") == 0) {
      answer[at] = PyObject_IsTrue(item) == 1 ? 1 : 0;
      continue;
    }
    std::string text;
    if (PyUnicode_Check(item)) {
      const std::string word = py::reinterpret_borrow<py::str>(item).cast<std::string>();
      const std::size_t first = word.find_first_not_of(" \t");
      std::string trimmed = first == std::string::npos ? "" : word.substr(first, word.find_last_not_of(" \t") - first + 1);
      std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(), [](char c) { return static_cast<char>(c | 0x20); });
      if (trimmed.empty() || trimmed == "yes" || trimmed == "no") {
        answer[at] = trimmed.empty() ? -1 : trimmed == "yes" ? 1 : 0;
        continue;
      }
      text = "\"" + word + "\"";
    } else {
      text = text_of(item);
    }
    text += " is neither yes nor no";
    const auto [place, added] = known.emplace(text, static_cast<std::int32_t>(texts.size() + 2));
    if (added) texts.push_back(text);
    answer[at] = place->second;
  }
  return Switches{values, std::move(texts)};
}

// A pointer and an element stride over the broadcast shape: a single value for every element,
// the array itself when it has the shape, or else a copy spread to it.
template <typename T>
std::pair<const T*, std::ptrdiff_t> spread(py::array_t<T>& array, const std::vector<py::ssize_t>& shape,
                                            std::vector<py::object>& keep) {
  if (array.size() == 1) return {array.data(), 0};
  py::module_ numpy = py::module_::import("numpy");
  if (shape_of(array) != shape || !(array.flags() & py::array::c_style)) {
    array = numpy.attr("asarray")(numpy.attr("broadcast_to")(array, py::tuple(py::cast(shape))), py::arg("order") = "C");
  }
  keep.push_back(array);
  return {array.data(), 1};
}

py::array object_array(const std::vector<py::ssize_t>& shape) {
  return py::array(py::dtype("O"), shape);
}

// Fills an array of objects with one str per element; equal texts share one object where
// few texts repeat (a verdict, yes or no, an empty field).
py::array texts_array(const std::vector<std::string>& texts, const std::vector<py::ssize_t>& shape, bool share) {
  py::array array = object_array(shape);
  auto** items = static_cast<PyObject**>(array.mutable_data());
  std::unordered_map<std::string_view, py::object> shared;
  for (std::size_t at = 0; at < texts.size(); ++at) {
    py::object text;
    if (share) {
      auto found = shared.find(texts[at]);
      if (found == shared.end()) found = shared.emplace(texts[at], py::str(texts[at])).first;
      text = found->second;
    } else {
      text = py::str(texts[at]);
    }
    Py_XDECREF(items[at]);
    items[at] = text.release().ptr();
  }
  return array;
}

// A text result of the values is None where the element has no results, as pandas marks a
// missing text; only the report's texts (digits) are empty there, as in the command line.
void none_at(py::array& texts, const std::vector<std::pair<std::size_t, std::string>>& errors) {
  auto** items = static_cast<PyObject**>(texts.mutable_data());
  for (const auto& [at, error] : errors) {
    Py_XDECREF(items[at]);
    items[at] = py::none().release().ptr();
  }
}

// An array of str, "" for each element but those listed with their text.
py::array sparse_texts_array(const std::vector<std::pair<std::size_t, std::string>>& listed, std::size_t count,
                             const std::vector<py::ssize_t>& shape) {
  py::array array = object_array(shape);
  auto** items = static_cast<PyObject**>(array.mutable_data());
  const py::str empty("");
  for (std::size_t at = 0; at < count; ++at) {
    Py_XDECREF(items[at]);
    items[at] = py::object(empty).release().ptr();
  }
  for (const auto& [at, text] : listed) {
    Py_XDECREF(items[at]);
    items[at] = py::str(text).release().ptr();
  }
  return array;
}

// The threads of a long call: one per CPU, or SKYRECKON_THREADS (1 keeps a call on its own
// thread, as a worker of a pool that already has one per CPU may want).
unsigned thread_count() {
  if (const char* wanted = std::getenv("SKYRECKON_THREADS"); wanted != nullptr && *wanted != '\0') {
    char* end = nullptr;
    const unsigned long count = std::strtoul(wanted, &end, 10);
    if (*end == '\0' && count >= 1 && count <= 1024) return static_cast<unsigned>(count);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

bool is_frame(const py::handle& object) {
  const py::dict modules = py::module_::import("sys").attr("modules");
  if (!modules.contains("pandas")) return false;
  return py::isinstance(object, modules["pandas"].attr("DataFrame"));
}

bool truth(const py::handle& object, const char* keyword) {
  const int truth = PyObject_IsTrue(object.ptr());
  if (truth < 0) throw py::error_already_set();
  if (!py::isinstance<py::bool_>(object) && !py::isinstance(object, py::module_::import("numpy").attr("bool_"))) {
    throw py::type_error(std::string(keyword) + "= is True or False, not " + text_of(object));
  }
  return truth == 1;
}

py::object calculate(const std::string& calculator_name, const py::object& frame, const py::dict& readings,
                     const py::object& columns, const py::object& digits_given, const py::object& modern_given,
                     const py::object& results_only_given) {
  const Calculator* found = catalogue::find_calculator(calculator_name);
  if (found == nullptr) throw py::value_error("no calculator is named " + calculator_name);
  const Calculator& calculator = *found;
  const std::string function = function_name(calculator) + "()";
  const bool digits = truth(digits_given, "digits");
  const bool modern = truth(modern_given, "modern");
  const bool results_only = truth(results_only_given, "results_only");
  const bool with_frame = !frame.is_none();
  if (with_frame && !is_frame(frame)) {
    std::string example;
    for (const catalogue::Quantity& quantity : calculator.quantities) {
      example += (example.empty() ? "" : ", ") + std::string(quantity.units[0].column) + "=...";
    }
    throw py::type_error(function + " takes a pandas DataFrame as its one positional argument, not " +
                         text_of(py::type::of(frame)) + "; give the readings by name: " + function_name(calculator) +
                         "(" + example + ")");
  }
  if (!with_frame && !columns.is_none()) {
    throw py::type_error(function + ": columns= names a frame's columns; give the frame as the first argument");
  }
  if (!with_frame && results_only) throw py::type_error(function + ": results_only= is for a frame");

  const std::vector<std::string_view> result_names = catalogue::result_columns(calculator);
  std::vector<std::optional<Source>> sources(calculator.quantities.size());
  const std::vector<std::string> known_units = every_unit_name(calculator);
  // The switches of today's figures, by name like the readings.
  const std::span<const std::string_view> switch_names = calculator.modern.switches;
  std::vector<std::optional<Source>> switch_sources(switch_names.size());
  const auto switch_place = [&](const std::string& name) -> std::optional<std::size_t> {
    const auto found = std::find(switch_names.begin(), switch_names.end(), name);
    if (found == switch_names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - switch_names.begin());
  };
  const auto take = [&](const std::string& unit_name, Source source, const char* unknown) {
    if (const std::optional<std::size_t> s = switch_place(unit_name)) {
      if (!modern && !source.from_frame) {
        throw py::type_error(function + ": " + unit_name + "= is for today's figures: ask for modern=True too");
      }
      switch_sources[*s] = std::move(source);
      return;
    }
    const std::optional<UnitPlace> place = unit_place(calculator, unit_name);
    if (!place) {
      std::vector<std::string> candidates = known_units;
      candidates.insert(candidates.end(), switch_names.begin(), switch_names.end());
      candidates.insert(candidates.end(), std::begin(option_keywords), std::end(option_keywords));
      throw py::type_error(function + " " + unknown + " " + text_of(py::str(unit_name)) + did_you_mean(unit_name, candidates) +
                           " (its readings: " + alternatives(known_units) + ")");
    }
    std::optional<Source>& slot = sources[place->quantity];
    const catalogue::Quantity& quantity = calculator.quantities[place->quantity];
    if (slot) {
      throw py::type_error(function + ": the " + std::string(quantity.description) + " is given twice: as " +
                           slot->given_as + " and as " + source.given_as + "; give it in one unit");
    }
    source.unit = place->unit;
    slot = std::move(source);
  };
  for (const auto& [key, value] : readings) {
    const std::string name = py::str(key).cast<std::string>();
    take(name, Source{py::reinterpret_borrow<py::object>(value), 0, name, name + "=", false}, "got no reading named");
  }

  py::object index;
  if (with_frame) {
    const py::list frame_columns = frame.attr("columns").attr("tolist")();
    std::vector<std::string> frame_names;
    for (const py::handle column : frame_columns) frame_names.push_back(py::str(column).cast<std::string>());
    const auto has_column = [&](const py::handle& name) { return frame_columns.contains(name); };
    const auto column_of = [&](const py::handle& name) {
      const py::object column = frame.attr("__getitem__")(name);
      if (is_frame(column)) {
        throw py::value_error(function + ": the frame has more than one column named " + text_of(name));
      }
      return column;
    };
    if (!columns.is_none()) {
      if (!py::isinstance<py::dict>(columns)) {
        throw py::type_error(function + ": columns= is a dict of reading names to the frame's columns, such as {" +
                             text_of(py::str(known_units[0])) + ": 'tmpf'}, not " + text_of(py::type::of(columns)));
      }
      for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(columns)) {
        const std::string unit_name = py::str(key).cast<std::string>();
        if (!has_column(value)) {
          const std::string wanted = py::str(value).cast<std::string>();
          throw py::value_error(function + ": columns= maps " + text_of(key) + " to " + text_of(value) +
                                ", which the frame has no column of" + did_you_mean(wanted, frame_names));
        }
        take(unit_name,
             Source{column_of(value), 0, py::str(value).cast<std::string>(),
                    "columns={" + text_of(key) + ": " + text_of(value) + "}", true},
             "columns= maps no reading named");
      }
    }
    // The other quantities from the frame's columns of their names, in exactly one unit.
    for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
      if (sources[q]) continue;
      const catalogue::Quantity& quantity = calculator.quantities[q];
      std::vector<std::string> present;
      for (std::size_t u = 0; u < quantity.units.size(); ++u) {
        const py::str name(std::string(quantity.units[u].column));
        if (!has_column(name)) continue;
        present.emplace_back(quantity.units[u].column);
        if (!sources[q]) {
          sources[q] = Source{column_of(name), u, present.back(), "the frame's column " + text_of(name), true};
        }
      }
      if (present.size() > 1) {
        throw py::value_error(function + ": the frame gives the " + std::string(quantity.description) +
                              " in more than one unit: " + both(present) +
                              "; choose one with columns={" + text_of(py::str(present[0])) + ": " + text_of(py::str(present[0])) +
                              "}");
      }
    }
    for (std::size_t sw = 0; sw < switch_names.size(); ++sw) {
      const py::str name(std::string(switch_names[sw]));
      if (!switch_sources[sw] && has_column(name)) {
        switch_sources[sw] = Source{column_of(name), 0, std::string(switch_names[sw]), "the frame's column " + text_of(name), true};
      }
    }
    if (!results_only) {
      for (const std::string_view result : result_names) {
        if (has_column(py::str(std::string(result)))) {
          throw py::value_error(function + ": the frame has a column " + text_of(py::str(std::string(result))) +
                                " named like a result; drop it, or ask for results_only=True");
        }
      }
    }
    index = frame.attr("index");
  }

  std::vector<std::string> wanting;
  for (std::size_t q = 0; q < calculator.quantities.size(); ++q) {
    if (sources[q]) continue;
    const catalogue::Quantity& quantity = calculator.quantities[q];
    wanting.push_back("the " + std::string(quantity.description) + " (" + alternatives(unit_names(quantity)) + ")");
  }
  if (!wanting.empty()) {
    std::string text = function + " needs ";
    for (std::size_t at = 0; at < wanting.size(); ++at) text += (at == 0 ? "" : "; ") + wanting[at];
    if (with_frame) text += "; the frame has no column of that name: name one with columns=";
    if (with_frame) throw py::value_error(text);
    throw py::type_error(text);
  }

  // Every reading as float64, and with today's figures every switch, broadcast together.
  std::vector<Readings> given;
  std::vector<std::string> names;
  std::vector<py::array> arrays;
  for (const std::optional<Source>& source : sources) {
    given.push_back(source->from_frame ? readings_of_column(source->object, source->name)
                                       : readings_of(source->object, source->name));
    names.push_back(source->name);
    arrays.push_back(given.back().values);
  }
  std::vector<Switches> answers;
  for (std::size_t sw = 0; sw < switch_names.size() && modern; ++sw) {
    const std::optional<Source>& source = switch_sources[sw];
    answers.push_back(source ? switches_of(source->from_frame ? source->object.attr("to_numpy")() : source->object)
                             : Switches{py::array_t<std::int32_t>(std::vector<py::ssize_t>{}), {}});
    if (!source) answers.back().values.mutable_at() = -1;
    names.push_back(source ? source->name : std::string(switch_names[sw]));
    arrays.push_back(answers.back().values);
  }
  std::vector<py::ssize_t> shape = broadcast_shape(arrays, names);
  if (with_frame) {
    // The frame's rows set the shape: a reading given by name is the same for every row.
    const auto rows = static_cast<py::ssize_t>(py::len(index));
    if (shape.size() > 1 || (shape.size() == 1 && shape[0] != rows && shape[0] != 1)) {
      throw py::value_error(function + ": a reading given by name beside a frame is one value, or one per row (" +
                            std::to_string(rows) + "), not of shape " + shape_text(shape));
    }
    shape = {rows};
  }
  std::size_t count = 1;
  for (const py::ssize_t extent : shape) count *= static_cast<std::size_t>(extent);

  std::vector<py::object> keep;
  std::vector<ReadingColumn> reading_columns(given.size());
  for (std::size_t q = 0; q < given.size(); ++q) {
    ReadingColumn& column = reading_columns[q];
    std::tie(column.values, column.stride) = spread(given[q].values, shape, keep);
    if (given[q].problems) {
      std::tie(column.problems, column.problem_stride) = spread(*given[q].problems, shape, keep);
      column.problem_texts = given[q].problem_texts;
    }
    column.choice = calculator.quantities[q].units[sources[q]->unit].choice;
    column.name = names[q];
  }
  std::vector<SwitchColumn> switch_columns(answers.size());
  for (std::size_t sw = 0; sw < answers.size(); ++sw) {
    std::tie(switch_columns[sw].values, switch_columns[sw].stride) = spread(answers[sw].values, shape, keep);
    switch_columns[sw].problem_texts = answers[sw].problem_texts;
    switch_columns[sw].name = names[given.size() + sw];
  }

  ElementOutputs outputs;
  outputs.digits = digits;
  outputs.modern = modern;
  outputs.kinds = result_kinds(calculator);
  py::module_ numpy = py::module_::import("numpy");
  std::vector<py::array> number_arrays(result_names.size());
  outputs.numbers.assign(result_names.size(), nullptr);
  outputs.texts.resize(result_names.size());
  for (std::size_t at = 0; at < result_names.size(); ++at) {
    if (!digits && outputs.kinds[at] == ResultKind::number) {
      number_arrays[at] = numpy.attr("empty")(py::tuple(py::cast(shape)), "float32");
      outputs.numbers[at] = static_cast<float*>(number_arrays[at].mutable_data());
    } else {
      outputs.texts[at].resize(count);
    }
  }
  const std::size_t modern_count = modern ? calculator.modern.columns.size() : 0;
  std::vector<py::array> modern_arrays(modern_count);
  for (std::size_t at = 0; at < modern_count; ++at) {
    if (digits) {
      outputs.modern_texts.emplace_back(count);
    } else {
      modern_arrays[at] = numpy.attr("empty")(py::tuple(py::cast(shape)), "float64");
      outputs.modern_numbers.push_back(static_cast<double*>(modern_arrays[at].mutable_data()));
    }
  }

  // The error column's slots are filled by the threads with one shared empty text, counted
  // once here; each error then takes its slot.
  py::array errors = object_array(shape);
  const py::str no_error("");
  outputs.error_slots = static_cast<void**>(errors.mutable_data());
  outputs.no_error = no_error.ptr();
  try {
    const py::gil_scoped_release unlocked;
    run_elements(calculator, reading_columns, switch_columns, count, outputs, thread_count());
  } catch (...) {
    std::fill(outputs.error_slots, outputs.error_slots + count, nullptr);  // none of them counted
    throw;
  }

  py::dict results;
  for (std::size_t at = 0; at < result_names.size(); ++at) {
    const py::str name(std::string(result_names[at]));
    if (outputs.numbers[at] != nullptr) {
      results[name] = number_arrays[at];
    } else {
      py::array texts = texts_array(outputs.texts[at], shape, !digits);
      if (!digits) none_at(texts, outputs.errors);
      results[name] = texts;
    }
  }
  for (std::size_t at = 0; at < modern_count; ++at) {
    const py::str name(std::string(calculator.modern.columns[at].name));
    results[name] = digits ? texts_array(outputs.modern_texts[at], shape, false) : modern_arrays[at];
  }
  if (modern) results[py::str(std::string(calculator.modern_note_column))] = sparse_texts_array(outputs.notes, count, shape);
  Py_SET_REFCNT(no_error.ptr(), Py_REFCNT(no_error.ptr()) + static_cast<Py_ssize_t>(count));
  auto** error_items = static_cast<PyObject**>(errors.mutable_data());
  for (const auto& [at, error] : outputs.errors) {
    Py_DECREF(error_items[at]);
    error_items[at] = py::str(error).release().ptr();
  }
  results[py::str(std::string(calculator.error_column))] = errors;
  if (!with_frame) return results;

  const py::module_ pandas = py::module_::import("pandas");
  const py::object table = pandas.attr("DataFrame")(results, py::arg("index") = index);
  if (results_only) return table;
  return pandas.attr("concat")(py::make_tuple(frame, table), py::arg("axis") = 1);
}

}  // namespace
}  // namespace skyreckon::python

PYBIND11_MODULE(skyreckon, module) {
  using namespace skyreckon;
  module.doc() = python::module_doc();
  module.attr("__version__") = SKYRECKON_VERSION;
  module.def("_calculate", &python::calculate, "The calculators' one entry; call the calculator's function instead.");
  // Each calculator is a Python function of its own: a true signature for help() and
  // inspect, and picklable by name, so that Dask's workers find it.
  py::list names;
  for (const catalogue::Calculator* calculator : catalogue::calculators()) {
    const std::string name = python::function_name(*calculator);
    py::exec("def " + name +
                 "(frame=None, /, *, columns=None, digits=False, modern=False, results_only=False, **readings):\n"
                 "    return _calculate(" + py::repr(py::str(std::string(calculator->name))).cast<std::string>() +
                 ", frame, readings, columns, digits, modern, results_only)\n",
             module.attr("__dict__"));
    module.attr(name.c_str()).attr("__doc__") = python::function_doc(*calculator);
    names.append(name);
  }
  module.attr("calculators") = py::tuple(names);
}
