#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "cli_platform.h"

namespace thalmuro::cli {
namespace {

namespace fs = std::filesystem;

// Symbolic links followed before giving up, as the kernel does.
constexpr int kMaxLinks = 40;

// Where a name leads: a regular file (its device and number), a file not yet made (its
// folder's device and number, and the name it would take there), or anything else.
struct Place {
    enum class Kind { file, new_file, other } kind = Kind::other;
    dev_t device = 0;
    ino_t number = 0;
    std::string name;
};

// The name a new file written to `name` takes: a symbolic link that leads nowhere yet is
// followed to where it leads, as the report's writer follows it.
fs::path newFileName(fs::path name) {
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        std::error_code error;
        const fs::path target = fs::read_symlink(name, error);
        if (error) return name;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return name;
}

Place placeOf(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return {};
        return {Place::Kind::file, status.st_dev, status.st_ino, {}};
    }
    if (errno != ENOENT) return {};
    const fs::path made = newFileName(name);
    const fs::path folder = made.has_parent_path() ? made.parent_path() : fs::path(".");
    if (!made.has_filename() || ::stat(folder.c_str(), &status) != 0) return {};
    return {Place::Kind::new_file, status.st_dev, status.st_ino, made.filename().string()};
}

}  // namespace

void prepareStandardStreams() {}

std::vector<std::string> arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

std::optional<NumberLocale> systemNamedNumberLocale(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // A name without a codeset in its UTF-8 form first, so that the separators come as UTF-8.
    const bool hasCodeset = name.find('.') != std::string::npos;
    locale_t locale =
        hasCodeset ? nullptr : newlocale(LC_NUMERIC_MASK, (name + ".UTF-8").c_str(), nullptr);
    if (locale == nullptr) locale = newlocale(LC_NUMERIC_MASK, name.c_str(), nullptr);
    if (locale == nullptr) return std::nullopt;
    NumberLocale format{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale)};
    freelocale(locale);
    return format;
}

bool sameFile(const std::string& a, const std::string& b) {
    const Place first = placeOf(a);
    const Place second = placeOf(b);
    return first.kind != Place::Kind::other && first.kind == second.kind &&
           first.device == second.device && first.number == second.number &&
           first.name == second.name;
}

std::variant<std::string, NumberLocale> userRegionalSettings() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return std::string(value);
    }
    return std::string();
}

}  // namespace thalmuro::cli
