#!/usr/bin/env python3
"""Draws the charts that set three of Skyreckon's historic formulas beside today's standards.

Every curve comes from the program's own code: the build's skyreckon_formula_table
(tools/formula_table.cpp) calls the calculators' formula functions and the functions of
today's standards (src/standards/) and prints their values as CSV, an empty cell where today's
formula gives none; no formula is worked out here. The charts are SVG, written by hand with
the standard library only:

  windchill-chart.svg             the classic windchill against the 2001 wind chill index,
                                  in Fahrenheit and mph and in Celsius and km/h
  temperature-humidity-chart.svg  the T.H.I. against the NWS heat index
  relative-humidity-chart.svg     the mixing-ratio humidity against e/es by the WMO's Magnus form

Usage: python3 tools/draw_formula_charts.py [TABLE_TOOL [OUTPUT_DIR]]
  TABLE_TOOL defaults to build/release/skyreckon_formula_table, OUTPUT_DIR to docs/images.
  The CTest test tools.formula_charts_match_tool fails while the committed charts differ
  from what this script draws today.
"""

import csv
import io
import math
import os
import subprocess
import sys
from xml.sax.saxutils import escape

# Colours that stay apart for most kinds of colour blindness (Okabe and Ito).
COLOURS = ["#0072B2", "#D55E00", "#009E73", "#CC79A7", "#E69F00"]
INK = "#222222"
GRID = "#DDDDDD"
FONT = "font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\""

WIDTH = 760
PLOT_LEFT = 70
PLOT_RIGHT = 560  # the legend goes to the right of the plot
LEGEND_LEFT = 580


# --- The program's values --------------------------------------------------------------------

def program_table(tool, name):
    """The rows the table tool prints for one calculator, as lists of floats; an empty cell,
    a figure today's formula does not give, is None."""
    output = subprocess.run([tool, name], check=True, capture_output=True, text=True).stdout
    rows = list(csv.reader(io.StringIO(output)))
    return [[float(cell) if cell else None for cell in row] for row in rows[1:]]


def grouped(rows):
    """{first column: ([(second, third), ...], [(second, fourth), ...])}, in the order of the
    rows: the program's curve and today's, for each value of the first column."""
    groups = {}
    for first, second, value, modern in rows:
        program, standard = groups.setdefault(first, ([], []))
        program.append((second, value))
        standard.append((second, modern))
    return groups


def runs(points):
    """The stretches of a curve where it has values, each a list of points."""
    stretches, current = [], []
    for x, y in points:
        if y is None:
            if current:
                stretches.append(current)
            current = []
        else:
            current.append((x, y))
    if current:
        stretches.append(current)
    return stretches


def fitted(curves, step):
    """The whole steps that just hold every value of the curves, as (low, high)."""
    values = [y for points in curves for _, y in points if y is not None]
    return math.floor(min(values) / step) * step, math.ceil(max(values) / step) * step


def degrees(value):
    """A temperature label: no trailing zeros or point, a true minus sign."""
    text = "%g" % value
    return text.replace("-", "\u2212")


# --- SVG ------------------------------------------------------------------------------------

def number(value):
    """A coordinate with one decimal, never '-0.0'."""
    text = "%.1f" % value
    return "0.0" if text == "-0.0" else text


def text_element(x, y, content, size=13, anchor="start", weight="normal", colour=INK, extra=""):
    return ('<text x="%s" y="%s" font-size="%d" text-anchor="%s" font-weight="%s" fill="%s"%s>%s</text>'
            % (number(x), number(y), size, anchor, weight, colour, extra, escape(content)))


class Panel:
    """One plot: its axes, its curves and where it sits in the figure."""

    def __init__(self, top, height, x_axis, y_axis):
        self.top, self.height = top, height
        self.x_min, self.x_max, self.x_step, self.x_label = x_axis
        self.y_min, self.y_max, self.y_step, self.y_label = y_axis
        self.curves = []  # (points, colour, dashed)
        self.zero_line = False
        self.caption = ""

    def x(self, value):
        return PLOT_LEFT + (value - self.x_min) / (self.x_max - self.x_min) * (PLOT_RIGHT - PLOT_LEFT)

    def y(self, value):
        return self.top + self.height - (value - self.y_min) / (self.y_max - self.y_min) * self.height

    def curve(self, points, colour, dashed=False):
        """A curve, drawn as one line for each stretch where it has values."""
        for stretch in runs(points):
            self.curves.append((stretch, colour, dashed))

    def svg(self, clip_id):
        out = []
        bottom = self.top + self.height
        out.append('<clipPath id="%s"><rect x="%d" y="%s" width="%d" height="%s"/></clipPath>'
                   % (clip_id, PLOT_LEFT, number(self.top), PLOT_RIGHT - PLOT_LEFT, number(self.height)))
        steps = round((self.y_max - self.y_min) / self.y_step)
        for i in range(steps + 1):
            value = self.y_min + i * self.y_step
            y = self.y(value)
            colour = "#999999" if (self.zero_line and abs(value) < 1e-9) else GRID
            out.append('<line x1="%d" y1="%s" x2="%d" y2="%s" stroke="%s"/>'
                       % (PLOT_LEFT, number(y), PLOT_RIGHT, number(y), colour))
            out.append(text_element(PLOT_LEFT - 8, y + 4, degrees(value), size=12, anchor="end"))
        steps = round((self.x_max - self.x_min) / self.x_step)
        for i in range(steps + 1):
            value = self.x_min + i * self.x_step
            x = self.x(value)
            out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s"/>'
                       % (number(x), number(self.top), number(x), number(bottom), GRID))
            out.append(text_element(x, bottom + 17, degrees(value), size=12, anchor="middle"))
        out.append('<rect x="%d" y="%s" width="%d" height="%s" fill="none" stroke="%s"/>'
                   % (PLOT_LEFT, number(self.top), PLOT_RIGHT - PLOT_LEFT, number(self.height), INK))
        out.append(text_element((PLOT_LEFT + PLOT_RIGHT) / 2, bottom + 36, self.x_label, anchor="middle"))
        if self.caption:
            out.append(text_element(PLOT_LEFT, self.top - 9, self.caption, size=12, weight="bold"))
        middle = self.top + self.height / 2
        out.append(text_element(18, middle, self.y_label, anchor="middle",
                                extra=' transform="rotate(-90 18 %s)"' % number(middle)))
        out.append('<g clip-path="url(#%s)" fill="none" stroke-width="2.2" stroke-linejoin="round">' % clip_id)
        for points, colour, dashed in self.curves:
            coordinates = " ".join("%s,%s" % (number(self.x(px)), number(self.y(py))) for px, py in points)
            dash = ' stroke-dasharray="7 5"' if dashed else ""
            out.append('<polyline points="%s" stroke="%s"%s/>' % (coordinates, colour, dash))
        out.append("</g>")
        return out


class Figure:
    """A chart: a title, a line or two under it, one or more panels and a legend."""

    def __init__(self, title, subtitle):
        self.title, self.subtitle = title, subtitle
        self.panels = []
        self.legend = []  # (label, colour, dashed); colour None for a heading

    def svg(self, height):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" %s>'
               % (WIDTH, height, WIDTH, height, FONT),
               '<rect width="100%" height="100%" fill="#FFFFFF"/>',
               text_element(PLOT_LEFT, 26, self.title, size=16, weight="bold")]
        for i, line in enumerate(self.subtitle):
            out.append(text_element(PLOT_LEFT, 46 + 17 * i, line, size=12, colour="#555555"))
        for i, panel in enumerate(self.panels):
            out.extend(panel.svg("plot%d" % i))
        y = self.panels[0].top + 6
        for label, colour, dashed in self.legend:
            if colour is None:
                y += 8
                out.append(text_element(LEGEND_LEFT, y + 4, label, size=12, weight="bold"))
            else:
                dash = ' stroke-dasharray="7 5"' if dashed else ""
                out.append('<line x1="%d" y1="%s" x2="%d" y2="%s" stroke="%s" stroke-width="2.2"%s/>'
                           % (LEGEND_LEFT, number(y), LEGEND_LEFT + 30, number(y), colour, dash))
                out.append(text_element(LEGEND_LEFT + 38, y + 4, label, size=12))
            y += 20
        out.append("</svg>")
        return "\n".join(out) + "\n"


def temperature_legend(figure, temperatures, unit):
    figure.legend.append(("Air temperature", None, False))
    for i, temperature in enumerate(temperatures):
        figure.legend.append(("%s %s" % (degrees(temperature), unit), COLOURS[i], False))


# --- The three charts -----------------------------------------------------------------------

def windchill_chart(tool):
    groups = grouped(program_table(tool, "windchill"))
    metric = grouped(program_table(tool, "windchill_metric"))
    figure = Figure("Windchill: Skyreckon's classic formula and the 2001 index",
                    ["Solid: Skyreckon (Siple and Passel, 1945, capped at the air temperature).",
                     "Dashed: the wind chill index in use since 2001, at or below 50 \u00b0F (10 \u00b0C), "
                     "from 3 mph (4.8 km/h)."])
    fahrenheit = Panel(100, 280, (0, 60, 10, "Wind speed (mph)"), (-100, 50, 25, "Windchill (\u00b0F)"))
    fahrenheit.caption = "In Fahrenheit and miles per hour"
    celsius = Panel(470, 280, (0, 100, 10, "Wind speed (km/h)"), (-75, 15, 15, "Windchill (\u00b0C)"))
    celsius.caption = "In Celsius and kilometres per hour (the index's metric form)"
    for panel, curves in ((fahrenheit, groups), (celsius, metric)):
        for i, (program, standard) in enumerate(curves.values()):
            panel.curve(program, COLOURS[i])
            panel.curve(standard, COLOURS[i], dashed=True)
    figure.panels += [fahrenheit, celsius]
    figure.legend.append(("Air temperature", None, False))
    for i, (temp_f, temp_c) in enumerate(zip(groups, metric)):
        figure.legend.append(("%s \u00b0F, %s \u00b0C" % (degrees(temp_f), degrees(round(temp_c, 1))), COLOURS[i], False))
    figure.legend += [("Formula", None, False), ("Skyreckon", INK, False), ("2001 index", INK, True)]
    return figure.svg(810)


def temperature_humidity_chart(tool):
    groups = grouped(program_table(tool, "temperature_humidity"))
    figure = Figure("T.H.I.: Skyreckon's index and the heat index",
                    ["Solid: Skyreckon's T.H.I. (Thom, 1959), in Fahrenheit degrees.",
                     "Dashed: the heat index as the US National Weather Service works it out (Rothfusz),",
                     "up to the 137 \u00b0F at the top of the Service's chart."])
    # The axis runs over the steps the curves reach and no further.
    low, high = fitted([curve for pair in groups.values() for curve in pair], 10)
    panel = Panel(97, 363, (0, 100, 10, "Relative humidity (%)"), (low, high, 10, "Index (\u00b0F)"))
    for i, (program, standard) in enumerate(groups.values()):
        panel.curve(program, COLOURS[i])
        panel.curve(standard, COLOURS[i], dashed=True)
    figure.panels.append(panel)
    temperature_legend(figure, list(groups), "\u00b0F")
    figure.legend += [("Formula", None, False), ("Skyreckon T.H.I.", INK, False), ("Heat index", INK, True)]
    return figure.svg(520)


def relative_humidity_chart(tool):
    groups = grouped(program_table(tool, "relative_humidity"))
    figure = Figure("Relative humidity: Skyreckon's mixing ratios and e/es (WMO)",
                    ["Solid: Skyreckon, the ratio of mixing ratios at 1013.25 mb, e = exp(21.4 \u2212 5351 / T).",
                     "Dashed: the ratio of vapour pressures e/es, both by the WMO's Magnus form."])
    humidity = Panel(80, 300, (0, 30, 5, "Dew-point depression (\u00b0C)"), (0, 100, 10, "Relative humidity (%)"))
    difference = Panel(470, 150, (0, 30, 5, "Dew-point depression (\u00b0C)"),
                       (-1.5, 1, 0.5, "Difference (points)"))
    difference.zero_line = True
    difference.caption = "Skyreckon minus e/es, in percentage points"
    for i, (temp_c, (program, standard)) in enumerate(groups.items()):
        depression = [(temp_c - dew_c, rh) for dew_c, rh in program]
        modern = [(temp_c - dew_c, rh) for dew_c, rh in standard]
        humidity.curve(depression, COLOURS[i])
        humidity.curve(modern, COLOURS[i], dashed=True)
        difference.curve([(d, None if s is None else rh - s) for (d, rh), (_, s) in zip(depression, modern)],
                         COLOURS[i])
    figure.panels += [humidity, difference]
    temperature_legend(figure, list(groups), "\u00b0C")
    figure.legend += [("Formula", None, False), ("Skyreckon", INK, False), ("e/es, WMO", INK, True)]
    return figure.svg(680)


CHARTS = {
    "windchill-chart.svg": windchill_chart,
    "temperature-humidity-chart.svg": temperature_humidity_chart,
    "relative-humidity-chart.svg": relative_humidity_chart,
}


def main():
    tool = sys.argv[1] if len(sys.argv) > 1 else "build/release/skyreckon_formula_table"
    output_dir = sys.argv[2] if len(sys.argv) > 2 else "docs/images"
    if len(sys.argv) > 3 or not os.access(tool, os.X_OK):
        sys.exit(__doc__ if len(sys.argv) > 3 else
                 "no table tool at %s: build it with cmake --build build/release "
                 "--target skyreckon_formula_table" % tool)
    os.makedirs(output_dir, exist_ok=True)
    for name, draw in CHARTS.items():
        with open(os.path.join(output_dir, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(draw(tool))


if __name__ == "__main__":
    main()
