// Problem files: the boxes of the main window as JSON, read and written by the engine.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "thalmuro/messages.h"
#include "thalmuro/numbers.h"
#include "thalmuro/problem.h"

namespace thalmuro {

// Problem files: the boxes of the main window as JSON, every value the text as typed.
//
//   {
//     "project": {"title": "Outfall A", "engineer": "...", "client": "...", "notes": "..."},
//     "risers": "14", "sections": "5", "drho": "0,0307", "total_discharge": "0,3528",
//     "manning": "0,01", "fitting": "Sharp", "flow_mode": "none", "ratio": "0,90",
//     "decimal_separator": ",",
//     "rows": [["1", "2", "0,2906", "8", "0,2", "0,1144"], ...]
//   }
//
// "fitting" and "flow_mode" take the names of nameOf (absent: Sharp, none); "ratio" is the answer
// to the ratio question of the user flow mode (absent or null: cancelled). "decimal_separator"
// is "," or "." (absent: not recorded), the decimal separator of the regional format in which
// the texts were typed; numberLocaleFor gives the format to read them with. "rows" holds up to
// 30 section rows of up to six texts in the order of kRowCells. "project" holds the project's
// details under the keys "title", "engineer", "client" and "notes", each a string; the writer
// writes it first, with all four keys, and only when some detail is not empty, so that a design
// without details is written as it was before details were kept. Missing keys, rows and cells
// are empty texts; an unknown or repeated key, inside "project" too ("project.author"), is
// refused.

// The regional format that goes with a recorded decimal separator: "," gives
// NumberLocale::greek() (grouping "."), "." gives NumberLocale::english() (grouping ","),
// anything else nothing.
std::optional<NumberLocale> numberLocaleFor(std::string_view decimalSeparator);

// The largest problem file read; a real one is a few kilobytes.
inline constexpr std::size_t kMaxProblemFileBytes = 1024 * 1024;

// The length of the well-formed UTF-8 sequence that starts at `text[at]`, or 0 when none does
// (a stray continuation byte, an overlong form, a surrogate, a code point above U+10FFFF, or a
// sequence cut short). Problem files must be UTF-8; hosts shorten texts by whole characters.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at);

// Reads a problem from the text of a problem file (UTF-8, a leading byte-order mark allowed).
// On failure, the message (kinds file_too_large to reading_failed) names the offending key, row
// or cell. Never throws.
std::variant<DiffuserInput, Message> parseProblem(std::string_view jsonText);

// Reads and parses the file `fileName`. On failure, the message names the file and gives the
// system's reason when it could not be read. Never throws.
std::variant<DiffuserInput, Message> readProblemFile(const std::string& fileName);

// The text of a problem file holding `input`: parseProblem gives `input` back, field for field.
std::string problemText(const DiffuserInput& input);

// Writes `input` as a problem file through the safe writer.
std::error_code writeProblemFile(const std::string& fileName, const DiffuserInput& input);

}  // namespace thalmuro
