// The results report of a Solve, its Windows-1253 bytes and the way they go to a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace thalmuro {

// The results report: a plain-text account of a Solve with CR LF line ends, as UTF-8 and as the
// bytes of the report file (Greek code page Windows-1253, "?" for a character it lacks). The
// bytes are missing when the C library has no Windows-1253 converter.
struct Report {
    std::string text;
    std::optional<std::string> bytes;
    // The same report worded in English, UTF-8 with CR LF line ends: the same lines, with the
    // same numbers and typed texts, for the English windows to show, print and save. It never
    // goes to the report file.
    std::string english_text;
};

// Writes the report's bytes to `path` (an existing file is replaced without asking); the error
// says why it could not, EngineError::no_converter when the report has no bytes.
std::error_code writeReport(const std::string& path, const Report& report);

// UTF-8 to Windows-1253 through the system's converter (the C library's iconv; on Windows the
// code page 1253 of the system); a character the code page lacks (or a byte that is not UTF-8)
// becomes "?". Nothing when the converter is missing.
std::optional<std::string> encodeWindows1253(std::string_view utf8);

// Windows-1253 to UTF-8 through the system's converter, as encodeWindows1253, to show a report's
// bytes as text: a byte to which the code page gives no character becomes U+FFFD, the
// replacement character. Nothing when the converter is missing.
std::optional<std::string> decodeWindows1253(std::string_view bytes);

}  // namespace thalmuro
