// Both programs as a user starts them for their version and their options, and their manual
// pages against the options they show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli_process.h"

namespace thalmuro {
namespace {

const std::string kDesktopProgram = THALMURO_DESKTOP;
const LocaleEnv kOffscreen = {{"QT_QPA_PLATFORM", "offscreen"}};

// As over ssh or in a text console: no display and no platform chosen, so that the windows'
// application object could not start.
const LocaleEnv kNoDisplay = {{"DISPLAY", std::nullopt},
                              {"WAYLAND_DISPLAY", std::nullopt},
                              {"QT_QPA_PLATFORM", std::nullopt}};

// The version and the options need no display: each answers as it does on one and exits 0.
TEST(DesktopProgram, AnswersWithoutADisplay) {
    const ScratchDir dir;
    for (const char* option : {"--version", "-v", "--help", "-h", "--help-all"}) {
        SCOPED_TRACE(option);
        const CliRun withDisplay = runProgram(kDesktopProgram, dir, {option}, kOffscreen);
        const CliRun without = runProgram(kDesktopProgram, dir, {option}, kNoDisplay);
        EXPECT_EQ(without.status, 0) << without.end << '\n' << without.err;
        EXPECT_EQ(without.err, withDisplay.err);
        EXPECT_FALSE(without.out.empty());
        EXPECT_EQ(without.out, withDisplay.out);
    }
}

TEST(DesktopProgram, ShowsItsVersion) {
    const ScratchDir dir;
    for (const char* option : {"--version", "-v"}) {
        const CliRun run = runProgram(kDesktopProgram, dir, {option}, kOffscreen);
        EXPECT_EQ(run.status, 0) << option << ": " << run.end << '\n' << run.err;
        EXPECT_EQ(run.out, "thalmuro " THALMURO_VERSION "\n") << option;
    }
}

// The options are described in the language of the run: the one --language names, else the one
// kept from the menu, Greek at first.
TEST(DesktopProgram, ShowsItsOptionsInTheLanguageOfTheRun) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool englishKept;
        bool english;
    } cases[] = {
        {"Greek at first", {"--help"}, false, false},
        {"short option", {"-h"}, false, false},
        {"English asked", {"--help", "--language", "en"}, false, true},
        {"English asked in one argument", {"--language=en", "-h"}, false, true},
        {"English kept", {"--help"}, true, true},
        {"Greek asked, English kept", {"--language", "el", "--help"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchDir dir;
        if (c.englishKept) {
            std::filesystem::create_directory(dir / "thalmuro");
            writeBytes(dir / "thalmuro" / "thalmuro.conf", "[General]\nlanguage=en\n");
        }
        LocaleEnv env = kOffscreen;
        env["XDG_CONFIG_HOME"] = dir.path().string();
        const CliRun run = runProgram(kDesktopProgram, dir, c.args, env);
        EXPECT_EQ(run.status, 0) << run.end << '\n' << run.err;
        const std::string usage = c.english ? "Usage: " + kDesktopProgram + " [options]"
                                            : "Χρήση: " + kDesktopProgram + " [επιλογές]";
        EXPECT_EQ(run.out.rfind(usage + " [PROBLEM.json]\n", 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.english ? "Language of the windows: el (Ελληνικά) or en (English)."
                                         : "Γλώσσα των παραθύρων: el (Ελληνικά) ή en (English)."),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(c.english ? "  -v, --version       Displays version information."
                                         : "  -v, --version       Δείχνει την έκδοση"),
                  std::string::npos)
            << run.out;
    }
}

// The options named in a text: "-h", "--max-passes", each standing after a space, a bracket, a
// comma or at a line's start (so that "command-line" names none). In a manual page "\-" is a
// dash.
std::set<std::string> optionsIn(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    std::set<std::string> options;
    const std::regex option(R"((?:^|[\s\[,(|])(--?[a-z][a-z-]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
        options.insert((*it)[1]);
    }
    return options;
}

struct ManualPage {
    std::string name;
    std::string program;
    std::string page;
    std::vector<std::string> help;     // the arguments that show the program's own options
    std::vector<std::string> helpAll;  // those that show every option it takes
};

void PrintTo(const ManualPage& c, std::ostream* out) {
    *out << c.page;
}

class Manual : public ::testing::TestWithParam<ManualPage> {};

// The page describes every option the program shows, and names none that it does not take.
TEST_P(Manual, MatchesTheOptions) {
    const ManualPage& c = GetParam();
    const ScratchDir dir;
    const CliRun help = runProgram(c.program, dir, c.help, kOffscreen);
    const CliRun all = runProgram(c.program, dir, c.helpAll, kOffscreen);
    ASSERT_EQ(help.status, 0) << help.end;
    ASSERT_EQ(all.status, 0) << all.end;
    const std::set<std::string> page = optionsIn(readBytes(c.page));
    const std::set<std::string> shown = optionsIn(help.out);
    const std::set<std::string> taken = optionsIn(all.out);
    ASSERT_FALSE(shown.empty());
    for (const std::string& option : shown) {
        EXPECT_EQ(page.count(option), 1u) << c.page << " does not describe " << option;
    }
    for (const std::string& option : page) {
        EXPECT_EQ(taken.count(option), 1u) << c.page << " names " << option << ", not taken";
    }
}

// The file of `program` in the folders of PATH; empty when none holds it.
std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string folders = path == nullptr ? "" : path;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path file =
            std::filesystem::path(folders.substr(start, end - start)) / program;
        if (end > start && std::filesystem::exists(file)) return file.string();
        if (end == folders.size()) return {};
        start = end + 1;
    }
}

// Whether the UTF-8 character at `i` is a Greek letter (U+0370 to U+03FF); its length in `size`.
bool greekAt(const std::string& text, std::size_t i, std::size_t& size) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    size = 1;
    if (i + 1 >= text.size() || byte(i) < 0xCD || byte(i) > 0xCF) return false;
    size = 2;
    return byte(i) != 0xCD || byte(i + 1) >= 0xB0;
}

bool latinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The runs of Greek letters in a text.
std::set<std::string> greekWords(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (std::size_t i = 0, size = 1; i < text.size(); i += size) {
        if (greekAt(text, i, size)) {
            word += text.substr(i, size);
            continue;
        }
        if (!word.empty()) words.insert(word);
        word.clear();
    }
    if (!word.empty()) words.insert(word);
    return words;
}

// groff writes the accented Greek vowels as their equivalents with oxia (U+1F71 ...), which
// Unicode holds the same as those with tonos that the page is written with: back to these.
std::string withTonos(std::string text) {
    static const std::pair<const char*, const char*> kSame[] = {
        {"\u1F71", "\u03AC"}, {"\u1F73", "\u03AD"}, {"\u1F75", "\u03AE"}, {"\u1F77", "\u03AF"},
        {"\u1F79", "\u03CC"}, {"\u1F7B", "\u03CD"}, {"\u1F7D", "\u03CE"}, {"\u1FBB", "\u0386"},
        {"\u1FC9", "\u0388"}, {"\u1FCB", "\u0389"}, {"\u1FDB", "\u038A"}, {"\u1FF9", "\u038C"},
        {"\u1FEB", "\u038E"}, {"\u1FFB", "\u038F"}};
    for (const auto& [oxia, tonos] : kSame) {
        for (std::size_t at = text.find(oxia); at != std::string::npos; at = text.find(oxia, at))
            text.replace(at, std::string(oxia).size(), tonos);
    }
    return text;
}

// The page as a terminal shows it reads in every Greek letter it holds, whatever the user's
// locale: each Greek word of the page, and the letters its symbols are escaped as (Δρ/ρ), come
// out as Greek letters, none next to a Latin one and none as the bytes of another encoding.
TEST_P(Manual, ShowsEveryGreekLetter) {
    const ManualPage& c = GetParam();
    const std::string groff = onPath("groff");
    if (groff.empty()) GTEST_SKIP() << "groff is not installed";
    const ScratchDir dir;
    const CliRun shown = runProgram(groff, dir, {"-k", "-man", "-Tutf8", "-rLL=100n", c.page},
                                    {{"LC_ALL", "C"}, {"LANG", "C"}});
    ASSERT_EQ(shown.status, 0) << shown.end << '\n' << shown.err;
    // Bold and underlined letters are overstruck: the plain letters remain.
    std::string text = withTonos(std::regex_replace(shown.out, std::regex(".\b"), ""));
    EXPECT_NE(text.find("Δρ/ρ"), std::string::npos) << text;
    for (const std::string& word : greekWords(readBytes(c.page))) {
        EXPECT_NE(text.find(word), std::string::npos) << word;
    }
    // Σq, the risers' discharges added up in the name of the balanced basis, is a symbol.
    for (std::size_t at; (at = text.find("Σq")) != std::string::npos;)
        text.replace(at, std::string("Σq").size(), "S");
    for (std::size_t i = 0, size = 1; i < text.size(); i += size) {
        if (!greekAt(text, i, size)) continue;
        const bool latinBefore = i > 0 && latinLetter(text[i - 1]);
        const bool latinAfter = i + size < text.size() && latinLetter(text[i + size]);
        EXPECT_FALSE(latinBefore || latinAfter) << text.substr(i >= 12 ? i - 12 : 0, size + 24);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Manual,
                         ::testing::Values(ManualPage{"Desktop",
                                                      THALMURO_DESKTOP,
                                                      THALMURO_MAN_PAGES "/thalmuro.1",
                                                      {"--help"},
                                                      {"--help-all"}},
                                           ManualPage{"Runner",
                                                      THALMURO_CLI,
                                                      THALMURO_MAN_PAGES "/thalmuro-cli.1",
                                                      {"--help"},
                                                      {"--help"}}),
                         [](const ::testing::TestParamInfo<ManualPage>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace thalmuro
