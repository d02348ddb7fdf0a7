#include <windows.h>
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>

#include "cli_platform.h"

namespace thalmuro::cli {
namespace {

std::string utf8Of(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// One item of a locale's settings, as UTF-8; none when the locale has no such item.
std::optional<std::string> localeItem(const wchar_t* locale, LCTYPE item) {
    wchar_t value[16] = {};
    const int length = GetLocaleInfoEx(locale, item, value, 16);
    if (length <= 0) return std::nullopt;
    return utf8Of(value, length - 1);
}

std::wstring wideOf(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// Where a name leads: a regular file (its volume and file index), a file not yet made (its
// folder's volume and index, and the name it would take there), or anything else.
struct Place {
    enum class Kind { file, new_file, other } kind = Kind::other;
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    std::wstring name;
};

// The volume and index of what `name` opens, following links: a file, or a folder when
// `folder`; nothing for anything else, with the system's error left for the caller.
std::optional<BY_HANDLE_FILE_INFORMATION> identityOf(const std::wstring& name, bool folder) {
    const HANDLE handle =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileType(handle) == FILE_TYPE_DISK &&
                       GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);
    const bool isFolder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!known || isFolder != folder) {
        SetLastError(ERROR_SUCCESS);
        return std::nullopt;
    }
    return information;
}

Place placeOf(const std::string& utf8) {
    const std::wstring name = wideOf(utf8);
    if (name.empty()) return {};
    if (const auto file = identityOf(name, false)) {
        return {Place::Kind::file,
                file->dwVolumeSerialNumber,
                file->nFileIndexHigh,
                file->nFileIndexLow,
                {}};
    }
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return {};
    // A new file: its folder, and its name there. "C:name" is in the current folder of C:.
    const std::wstring::size_type separator = name.find_last_of(L"\\/");
    std::wstring folder = L".";
    std::wstring base = name;
    if (separator != std::wstring::npos) {
        folder = name.substr(0, separator + 1);
        base = name.substr(separator + 1);
    } else if (name.size() >= 2 && name[1] == L':') {
        folder = name.substr(0, 2) + L".";
        base = name.substr(2);
    }
    if (base.empty()) return {};
    const auto place = identityOf(folder, true);
    if (!place) return {};
    return {Place::Kind::new_file, place->dwVolumeSerialNumber, place->nFileIndexHigh,
            place->nFileIndexLow, base};
}

std::optional<NumberLocale> numberLocaleOf(const wchar_t* locale) {
    const std::optional<std::string> decimal = localeItem(locale, LOCALE_SDECIMAL);
    const std::optional<std::string> grouping = localeItem(locale, LOCALE_STHOUSAND);
    if (!decimal || !grouping) return std::nullopt;
    return NumberLocale{*decimal, *grouping};
}

}  // namespace

void prepareStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// From the command line as UTF-16, so that a Greek file name arrives whole whatever the
// system's code page.
std::vector<std::string> arguments(int, char**) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> list(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> utf8;
    for (int i = 1; list && i < count; ++i)
        utf8.push_back(utf8Of(list.get()[i], static_cast<int>(wcslen(list.get()[i]))));
    return utf8;
}

bool standardErrorIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// A POSIX-style name (el_GR, el_GR.UTF-8, de_CH@euro) as Windows names it (el-GR).
std::optional<NumberLocale> systemNamedNumberLocale(const std::string& name) {
    std::string base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base.size() >= LOCALE_NAME_MAX_LENGTH) return std::nullopt;
    std::wstring wide;
    for (const char c : base) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        wide += c == '_' ? L'-' : static_cast<wchar_t>(c);
    }
    if (!IsValidLocaleName(wide.c_str())) return std::nullopt;
    return numberLocaleOf(wide.c_str());
}

bool sameFile(const std::string& a, const std::string& b) {
    const Place first = placeOf(a);
    const Place second = placeOf(b);
    // Names in one folder compare as the file system compares them, without regard to case.
    if (first.kind == Place::Kind::other || first.kind != second.kind ||
        first.volume != second.volume || first.indexHigh != second.indexHigh ||
        first.indexLow != second.indexLow) {
        return false;
    }
    return first.kind == Place::Kind::file ||
           CompareStringOrdinal(first.name.data(), static_cast<int>(first.name.size()),
                                second.name.data(), static_cast<int>(second.name.size()),
                                TRUE) == CSTR_EQUAL;
}

std::variant<std::string, NumberLocale> userRegionalSettings() {
    if (auto format = numberLocaleOf(LOCALE_NAME_USER_DEFAULT)) return *format;
    return std::string();
}

}  // namespace thalmuro::cli
