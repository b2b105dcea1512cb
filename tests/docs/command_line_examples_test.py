#!/usr/bin/env python3
"""The command line's documentation against the program.

    command_line_examples_test.py examples PROGRAM README MANUAL_PAGE [--show]
    command_line_examples_test.py columns PROGRAM README MANUAL_PAGE

examples: runs every example of the README's section "On the command line" (with its
subsections) and of the manual page as it is written there, against PROGRAM, and checks that
each command ends with the exit status the text gives it and prints what the text shows.

An example is a transcript in a code block: in the README an indented or fenced block, in the
manual page a block between .EX and .EE. A line "$ COMMAND" is a command as a reader types it;
it goes on over the next line after a trailing backslash or |, and through the body of each of
its here-documents. The lines after it, up to the next "$ " line, are what it prints, standard output
and standard error together as a terminal shows them. A command followed by "$ echo $?" ends
with the status printed after that; any other command ends with 0. A code block without a "$ "
line that names skyreckon must be a synopsis (every line "skyreckon ..." with a placeholder in
capitals or a choice with |): an example written without its prompt would go untested.

The commands of one file run in order, each in its own bash, in one new temporary directory
that they share (so an example may read a file that an earlier one wrote), with `skyreckon` on
the PATH standing for PROGRAM, standard input from /dev/null, and HOME in that directory. With
--show every command's output is printed, to help write an example.

In the manual page's examples every character that groff would set otherwise than it is typed
on some systems (-, ', `, ~, ^, a backslash) must be escaped (\\-, \\(aq, \\(ga, \\(ti, \\(ha,
\\e), and a line that begins with . or ' must begin with \\&; groff's rendering of the page must
show each example line for line as it is tested.

columns: checks that the README's table of columns (the subsection "The columns", a table
under a heading "#### CALCULATOR" for each calculator) and the manual page's (the section CSV
COLUMNS, a subsection .SS for each calculator, a name list in the tag of each .TP) name every
column that `skyreckon CALCULATOR --help` lists, and no other, in the order of the help: the
inputs, the switches of today's figures, the results, the note on today's figures and the error
column. Today's figures themselves (modern_...) are documented with today's standards.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


# --- Where the examples stand ---------------------------------------------------------------

def readme_section(text, title):
    """The lines of a level-2 section, with its subsections, up to the next level-2 heading."""
    lines = text.split("\n")
    try:
        start = lines.index("## " + title)
    except ValueError:
        sys.exit("the README has no section '## %s'" % title)
    end = next((at for at in range(start + 1, len(lines)) if lines[at].startswith("## ")), len(lines))
    return lines[start + 1:end], start + 2


def markdown_blocks(lines, first_number):
    """The code blocks of markdown lines, each as (line number, its lines): fenced ones, and
    indented ones that follow a blank line or a heading outside a list."""
    blocks = []
    at = 0
    previous_blank = True
    while at < len(lines):
        line = lines[at]
        fence = re.match(r"^(```+|~~~+)", line)
        if fence:
            body = []
            at += 1
            while at < len(lines) and not lines[at].startswith(fence.group(1)):
                body.append(lines[at])
                at += 1
            blocks.append((first_number + at - len(body), body))
            at += 1
            previous_blank = False
            continue
        if previous_blank and line.startswith("    ") and line.strip():
            start = at
            body = []
            while at < len(lines):
                if lines[at].startswith("    "):
                    body.append(lines[at][4:])
                elif not lines[at].strip():
                    # A blank line belongs to the block when the block goes on after it.
                    ahead = at
                    while ahead < len(lines) and not lines[ahead].strip():
                        ahead += 1
                    if ahead < len(lines) and lines[ahead].startswith("    "):
                        body.extend([""] * (ahead - at))
                        at = ahead
                        continue
                    break
                else:
                    break
                at += 1
            blocks.append((first_number + start, body))
            previous_blank = False
            continue
        previous_blank = not line.strip() or line.startswith("#")
        at += 1
    return blocks


GROFF_ESCAPES = {"-": "-", "(aq": "'", "(dq": '"', "(ga": "`", "(ti": "~", "(ha": "^", "e": "\\",
                 "(rs": "\\", "&": ""}


def unescaped(line, place):
    """The text that a line of an .EX block shows; a problem for a character that groff may set
    otherwise than it is typed."""
    if line[:1] in (".", "'"):
        fail("%s: a line of an example that begins with %s is a groff request; begin it with \\&"
             % (place, line[0]))
    text = ""
    at = 0
    while at < len(line):
        c = line[at]
        if c == "\\":
            for escape, shown in GROFF_ESCAPES.items():
                if line.startswith(escape, at + 1):
                    text += shown
                    at += 1 + len(escape)
                    break
            else:
                fail("%s: the escape %r in an example is not one of %s"
                     % (place, line[at:at + 4], ", ".join("\\" + e for e in GROFF_ESCAPES)))
                at += 1
            continue
        if c in "-'`~^":
            fail("%s: %r set as it stands may show as another character; write %s"
                 % (place, c, {"-": "\\-", "'": "\\(aq", "`": "\\(ga", "~": "\\(ti", "^": "\\(ha"}[c]))
        text += c
        at += 1
    return text


def manual_blocks(page_text, page_name):
    """The .EX blocks of the manual page, each as (line number, its lines as shown)."""
    blocks = []
    lines = page_text.split("\n")
    at = 0
    while at < len(lines):
        if lines[at].strip() == ".EX":
            start = at + 1
            body = []
            at += 1
            while at < len(lines) and lines[at].strip() != ".EE":
                body.append(unescaped(lines[at], "%s:%d" % (page_name, at + 1)))
                at += 1
            blocks.append((start + 1, body))
        at += 1
    return blocks


# --- Transcripts ----------------------------------------------------------------------------

HERE_DOCUMENT = re.compile(r"<<(-?)\s*(['\"]?)([A-Za-z_][A-Za-z0-9_]*)\2")
SYNOPSIS_LINE = re.compile(r"^skyreckon( |$)")


class Example:
    def __init__(self, place, command):
        self.place = place
        self.command = command
        self.output = []
        self.status = 0
        self.status_given = False


def transcript(place, first_number, lines):
    """The examples of one code block, or none when it is no transcript."""
    if not any(line.startswith("$ ") for line in lines):
        if any("skyreckon" in line for line in lines):
            for line in lines:
                if line.strip() and not (SYNOPSIS_LINE.match(line) and re.search(r"[A-Z]{2,}|\|", line)):
                    fail("%s:%d: a code block names skyreckon but holds no '$ ' command: write its "
                         "commands as '$ COMMAND' so that they are run, or leave it a synopsis"
                         % (place, first_number))
                    break
        return []
    if not lines[0].startswith("$ "):
        fail("%s:%d: a transcript begins with %r, not with a '$ ' command" % (place, first_number, lines[0]))
        return []
    examples = []
    at = 0
    while at < len(lines):
        line = lines[at]
        number = first_number + at
        if not line.startswith("$ "):
            examples[-1].output.append(line)
            at += 1
            continue
        command = line[2:]
        at += 1
        # A line goes on after a trailing backslash, and after a trailing | as in bash.
        while (command.endswith("\\") or command.rstrip().endswith("|")) and at < len(lines):
            command += "\n" + lines[at]
            at += 1
        for dash, _, word in HERE_DOCUMENT.findall(command):
            while at < len(lines):
                body = lines[at]
                command += "\n" + body
                at += 1
                if (body.lstrip("\t") if dash else body) == word:
                    break
            else:
                fail("%s:%d: the here-document %s is not closed" % (place, number, word))
        if command.strip() == "echo $?":
            if not examples or examples[-1].status_given:
                fail("%s:%d: 'echo $?' follows no command that it could tell of" % (place, number))
            status = []
            while at < len(lines) and not lines[at].startswith("$ "):
                status.append(lines[at])
                at += 1
            if len(status) != 1 or not status[0].isdigit():
                fail("%s:%d: 'echo $?' shows %r, not one exit status" % (place, number, status))
            elif examples and not examples[-1].status_given:
                examples[-1].status = int(status[0])
                examples[-1].status_given = True
            continue
        examples.append(Example("%s:%d" % (place, number), command))
    return examples


def run(examples, program, show):
    """Runs the examples of one file in order in a new directory they share."""
    with tempfile.TemporaryDirectory(prefix="skyreckon-examples.") as directory:
        bin_dir = os.path.join(directory, ".bin")
        os.mkdir(bin_dir)
        os.symlink(os.path.abspath(program), os.path.join(bin_dir, "skyreckon"))
        work = os.path.join(directory, "work")
        os.mkdir(work)
        environment = dict(os.environ)
        environment["PATH"] = bin_dir + os.pathsep + environment.get("PATH", "/usr/bin:/bin")
        environment["HOME"] = work
        for example in examples:
            try:
                done = subprocess.run(["bash", "--noprofile", "--norc", "-c", example.command], cwd=work,
                                      env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT, timeout=120)
            except subprocess.TimeoutExpired:
                fail("%s: %s\n  did not end within 120 s" % (example.place, example.command))
                continue
            got = done.stdout.decode("utf-8", errors="replace")
            if show:
                print("%s: $ %s\n%s[status %d]" % (example.place, example.command, got, done.returncode))
            expected = "".join(line + "\n" for line in example.output)
            if done.returncode != example.status:
                fail("%s: $ %s\n  ends with status %d, where the text gives %d; it printed:\n%s"
                     % (example.place, example.command, done.returncode, example.status, got))
            elif got != expected:
                fail("%s: $ %s\n  prints otherwise than the text shows:\n%s"
                     % (example.place, example.command, difference(expected, got)))


def difference(expected, got):
    import difflib
    return "".join(difflib.unified_diff(expected.splitlines(True), got.splitlines(True), "as the text shows",
                                        "as the program prints"))


def check_rendering(page, blocks):
    """groff's rendering of the page shows each example's lines in order, as they are tested."""
    groff = shutil.which("groff")
    if groff is None:
        print("groff is not installed: the rendering of the manual page's examples is not checked")
        return
    rendered = subprocess.run([groff, "-man", "-Tutf8", "-P-cbou", page], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, env=dict(os.environ, GROFF_SGR="")).stdout
    shown = [line.strip() for line in rendered.decode("utf-8", errors="replace").split("\n")]
    at = 0
    for number, lines in blocks:
        for line in (line for line in lines if line.strip()):
            while at < len(shown) and shown[at] != line.strip():
                at += 1
            if at == len(shown):
                fail("%s:%d: groff's rendering does not show the example line %r where it is expected"
                     % (page, number, line))
                return
            at += 1


def examples_check(program, readme, page, show):
    with open(readme, encoding="utf-8") as file:
        section, first = readme_section(file.read(), "On the command line")
    readme_examples = []
    for number, lines in markdown_blocks(section, first):
        readme_examples += transcript(readme, number, lines)
    with open(page, encoding="utf-8") as file:
        blocks = manual_blocks(file.read(), page)
    page_examples = []
    for number, lines in blocks:
        page_examples += transcript(page, number, lines)
    check_rendering(page, blocks)
    for name, examples in ((readme, readme_examples), (page, page_examples)):
        if not any(re.search(r"(^|[|;&({]\s*)skyreckon\b", e.command, re.M) for e in examples):
            fail("%s: no example runs skyreckon" % name)
        run(examples, program, show)
        print("%s: %d commands run" % (name, len(examples)))


# --- The tables of columns ------------------------------------------------------------------

def help_columns(program, calculator):
    """The columns that `skyreckon CALCULATOR --help` lists, in the order the tables give them:
    the inputs (options of the quantities' groups, - written _), the switch columns, the results,
    the note on today's figures and the error column."""
    text = subprocess.run([program, calculator, "--help"], stdout=subprocess.PIPE, check=True).stdout.decode()
    inputs, switches = [], []
    group = None
    for line in text.split("\n"):
        heading = re.match(r"^(\S[^:]*):$", line)
        if heading:
            group = heading.group(1)
            continue
        option = re.match(r"^  (--[a-z0-9-]+)", line)
        if not option or group is None:
            continue
        if group not in ("Options", "Columns", "Format"):
            inputs.append(option.group(1)[2:].replace("-", "_"))
        switch = re.search(r"instead of the column ([a-z0-9_]+)", line)
        if switch:
            switches.append(switch.group(1))
    results = re.search(r"^Results \(CSV columns, added after the input's own, then ([a-z_]+)\):\n((?:  .*\n)+)",
                        text, re.M)
    modern = re.search(r"^With --modern, today's figures too [^\n]*\n((?:  .*\n)+)", text, re.M)
    if not results or not modern:
        sys.exit("the help of %s has no list of results or of today's figures:\n%s" % (calculator, text))
    error = results.group(1)
    notes = [name for name in modern.group(1).split() if not name.startswith("modern_")]
    return inputs + switches + results.group(2).split() + notes + [error]


def calculators(program):
    text = subprocess.run([program, "--help"], stdout=subprocess.PIPE, check=True).stdout.decode()
    part = text.split("\nCalculators:\n", 1)[1].split("\n\n", 1)[0]
    return [line.split()[0] for line in part.split("\n") if line.strip()]


def readme_tables(readme):
    """Per calculator, the column names of the first cell of each row of its table, in order."""
    with open(readme, encoding="utf-8") as file:
        section, _ = readme_section(file.read(), "On the command line")
    try:
        start = section.index("### The columns")
    except ValueError:
        sys.exit("the README's section on the command line has no subsection '### The columns'")
    tables = {}
    calculator = None
    for line in section[start + 1:]:
        if line.startswith("### "):
            break
        heading = re.match(r"^#### `?([a-z-]+)`?$", line)
        if heading:
            calculator = heading.group(1)
            tables[calculator] = []
            continue
        if calculator and line.startswith("|") and not re.match(r"^\|[\s|:-]+\|$", line):
            first_cell = line.split("|")[1]
            if first_cell.strip() == "column":
                continue
            tables[calculator] += re.findall(r"`([^`]+)`", first_cell)
    return tables


def manual_tables(page):
    """Per calculator, the names in the tags of the .TP paragraphs of section CSV COLUMNS."""
    with open(page, encoding="utf-8") as file:
        lines = file.read().split("\n")
    try:
        start = lines.index('.SH "CSV COLUMNS"')
    except ValueError:
        sys.exit('%s has no section .SH "CSV COLUMNS"' % page)
    tables = {}
    calculator = None
    at = start + 1
    while at < len(lines) and not lines[at].startswith(".SH"):
        line = lines[at]
        if line.startswith(".SS "):
            calculator = line[4:].strip().strip('"').replace("\\-", "-")
            tables[calculator] = []
        elif line.strip() == ".TP" and calculator and at + 1 < len(lines):
            tag = lines[at + 1]
            if tag.startswith(".B ") or tag.startswith(".BR "):
                words = shlex.split(tag.split(" ", 1)[1].replace("\\-", "-"))
                tables[calculator] += [w for w in words if re.fullmatch(r"[a-z][a-z0-9_]*", w) and w != "or"]
        at += 1
    return tables


def columns_check(program, readme, page):
    names = calculators(program)
    for where, tables in (("README.md", readme_tables(readme)), (page, manual_tables(page))):
        if sorted(tables) != sorted(names):
            fail("%s: the tables of columns are for %s; the calculators are %s" % (where, sorted(tables), sorted(names)))
        for calculator in names:
            wanted = help_columns(program, calculator)
            listed = tables.get(calculator, [])
            if listed != wanted:
                missing = [n for n in wanted if n not in listed]
                extra = [n for n in listed if n not in wanted]
                fail("%s: the columns of %s differ from its --help: missing %s, not in the help %s; in the "
                     "help's order they are:\n  %s" % (where, calculator, missing or "none", extra or "none",
                                                     " ".join(wanted)))
        print("%s: the columns of %d calculators checked" % (where, len(names)))


def main():
    arguments = sys.argv[1:]
    show = "--show" in arguments
    arguments = [a for a in arguments if a != "--show"]
    if len(arguments) != 4 or arguments[0] not in ("examples", "columns"):
        sys.exit(__doc__)
    mode, program, readme, page = arguments
    if not os.access(program, os.X_OK):
        sys.exit("no program at %s" % program)
    if mode == "examples":
        examples_check(program, readme, page, show)
    else:
        columns_check(program, readme, page)
    if failures:
        print("%d failure(s)" % len(failures), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
