#include "standards/figure.h"

namespace skyreckon::standards {

std::string notes_of(std::span<const NamedFigure> figures) {
  std::string notes;
  for (const NamedFigure& named : figures) {
    if (named.figure.note.empty()) continue;
    if (!notes.empty()) notes += "; ";
    notes += named.column.name;
    notes += ": ";
    notes += named.figure.note;
  }
  return notes;
}

}  // namespace skyreckon::standards
