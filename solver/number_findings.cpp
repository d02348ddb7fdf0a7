// Inputs that may not be what was meant: grouping characters that stand where no thousands
// grouping would, values far outside what their quantity takes in a sea outfall, boxes that are
// empty or cannot be read, and designs that cannot be built.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "march.h"
#include "thalmuro/engine.h"

namespace thalmuro {
namespace {

// The bounds are those an outfall engineer would question at once, wide enough that no real
// design of the program's size meets them; the catalogues say why each stands where it does.
constexpr std::array<PlausibleRange, kInputQuantityCount> kRanges{{
    {InputQuantity::risers, "risers", 1, kMaxRisers, "-"},
    {InputQuantity::sections, "sections", 1, kSectionRows, "-"},
    {InputQuantity::drho, "drho", 0.001, 0.05, "-"},
    {InputQuantity::total_discharge, "total_discharge", 0.001, 20, "m^3/s"},
    {InputQuantity::manning, "manning", 0.008, 0.03, "-"},
    {InputQuantity::first_riser, "first_riser", 1, kMaxRisers, "-"},
    {InputQuantity::last_riser, "last_riser", 1, kMaxRisers, "-"},
    {InputQuantity::pipe_diameter, "pipe_diameter", 0.1, 4, "m"},
    {InputQuantity::spacing, "spacing", 0.5, 50, "m"},
    {InputQuantity::elevation_step, "elevation_step", -5, 5, "m"},
    {InputQuantity::riser_diameter, "riser_diameter", 0.02, 1, "m"},
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlankText(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The format with the decimal separator and the grouping character of `locale` exchanged.
NumberLocale exchanged(const NumberLocale& locale) {
    return {locale.grouping, locale.decimal_separator};
}

// Whether the integer part of `text`, as the regional rule reads it, uses the grouping character
// where no thousands grouping stands. The scan follows the rule: after an optional sign, digits
// with the grouping character allowed between two of them, up to the first other character.
bool isGroupingSlip(std::string_view text, const NumberLocale& locale) {
    const std::string_view grouping = locale.grouping;
    if (grouping.empty() || grouping == locale.decimal_separator) return false;
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return false;
    std::size_t at = begin;
    if (text[at] == '+' || text[at] == '-') ++at;

    std::vector<std::string_view> groups;
    std::size_t groupStart = at;
    while (at < text.size()) {
        if (isDigit(text[at])) {
            ++at;
        } else if (at > groupStart && text.compare(at, grouping.size(), grouping) == 0 &&
                   at + grouping.size() < text.size() && isDigit(text[at + grouping.size()])) {
            groups.push_back(text.substr(groupStart, at - groupStart));
            at += grouping.size();
            groupStart = at;
        } else {
            break;
        }
    }
    if (groups.empty()) return false;
    groups.push_back(text.substr(groupStart, at - groupStart));

    const std::string_view first = groups.front();
    if (first.size() > 3 || first.front() == '0') return true;
    return std::any_of(groups.begin() + 1, groups.end(),
                       [](std::string_view group) { return group.size() != 3; });
}

bool inRange(double value, const PlausibleRange& range) {
    return value >= range.lower && value <= range.upper;
}

// Whether the leading-number rule finds a number at the start of `text`: after the blanks it
// ignores and an optional sign, a digit, or a "." followed by one.
bool hasLeadingNumber(std::string_view text) {
    std::string packed;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    }
    std::size_t at = 0;
    if (at < packed.size() && (packed[at] == '+' || packed[at] == '-')) ++at;
    if (at < packed.size() && packed[at] == '.') ++at;
    return at < packed.size() && isDigit(packed[at]);
}

// The count of risers or sections as Solve takes it: the leading number rounded to a whole one.
std::optional<double> countValue(std::string_view text) {
    const std::optional<double> number = leadingNumber(text);
    if (!number) return std::nullopt;
    return roundHalfEven(*number);
}

InputFinding finding(InputFindingKind kind, InputQuantity quantity, int row, std::string text,
                     double value = 0, std::optional<double> alternative = std::nullopt) {
    InputFinding f{kind, quantity, row, std::move(text), value, alternative};
    return f;
}

// The finding of a count box, read by the leading-number rule, which knows no grouping.
std::optional<InputFinding> countFinding(InputQuantity quantity, const std::string& text) {
    if (isBlankText(text)) return finding(InputFindingKind::empty, quantity, 0, text);
    if (!hasLeadingNumber(text)) return finding(InputFindingKind::unreadable, quantity, 0, text);
    const std::optional<double> value = countValue(text);
    if (!value || inRange(*value, plausibleRange(quantity))) return std::nullopt;
    return finding(InputFindingKind::implausible, quantity, 0, text, *value);
}

// The finding of a text read by the regional rule.
std::optional<InputFinding> localeFinding(InputQuantity quantity, int row, const std::string& text,
                                          const NumberLocale& locale) {
    if (isBlankText(text)) return finding(InputFindingKind::empty, quantity, row, text);
    const std::optional<double> value = readLocaleNumber(text, locale);
    const std::optional<double> other = readLocaleNumber(text, exchanged(locale));
    const PlausibleRange& range = plausibleRange(quantity);
    const bool otherFits = other && inRange(*other, range);
    if (!value) {
        return finding(InputFindingKind::unreadable, quantity, row, text, 0,
                       otherFits ? other : std::nullopt);
    }
    if (isGroupingSlip(text, locale)) {
        return finding(InputFindingKind::grouping_slip, quantity, row, text, *value, other);
    }
    if (inRange(*value, range)) return std::nullopt;
    return finding(InputFindingKind::implausible, quantity, row, text, *value,
                   otherFits && *other != *value ? other : std::nullopt);
}

// Rows 1..S of the section table, S as Solve reads it.
int sectionRows(const DiffuserInput& input) {
    return std::clamp<int>(leadingCount(input.sections).value_or(0), 0, kSectionRows);
}

const std::string& cellText(const DiffuserInput& input, int row, std::size_t column) {
    return input.rows[static_cast<std::size_t>(row - 1)].*kRowCells[column];
}

bool rowIsEmpty(const SectionRow& cells) {
    return std::all_of(kRowCells.begin(), kRowCells.end(),
                       [&](const auto cell) { return isBlankText(cells.*cell); });
}

constexpr std::size_t kFirstColumn = 0;
constexpr std::size_t kLastColumn = 1;
constexpr std::size_t kPipeColumn = 2;
constexpr std::size_t kRiserColumn = 5;

// Where a finding stands in the form: the general boxes in their order, then the cells row by
// row in the order of the columns.
std::pair<int, int> placeInForm(const InputFinding& f) {
    const int quantity = static_cast<int>(f.quantity);
    if (f.row == 0) return {0, quantity};
    return {f.row, quantity - static_cast<int>(InputQuantity::first_riser)};
}

// The findings of the general boxes and the cells one by one, with the places that have one.
class FormReading {
  public:
    FormReading(const DiffuserInput& input, const NumberLocale& locale)
        : input_(input), locale_(locale), rows_(sectionRows(input)) {}

    void readBoxes() {
        add(countFinding(InputQuantity::risers, input_.risers));
        add(countFinding(InputQuantity::sections, input_.sections));
        add(localeFinding(InputQuantity::drho, 0, input_.drho, locale_));
        add(localeFinding(InputQuantity::total_discharge, 0, input_.total_discharge, locale_));
        add(localeFinding(InputQuantity::manning, 0, input_.manning, locale_));
        for (int row = 1; row <= rows_; ++row) {
            const SectionRow& cells = input_.rows[static_cast<std::size_t>(row - 1)];
            if (rowIsEmpty(cells)) {
                markRowEmpty(row);
                continue;
            }
            for (std::size_t column = 0; column < kRowCells.size(); ++column) {
                add(localeFinding(columnQuantity(column), row, cells.*kRowCells[column], locale_));
            }
        }
    }

    // A riser as wide as its pipe, row by row, where both diameters read without a finding.
    void weighDiameters() {
        for (int row = 1; row <= rows_; ++row) {
            if (hasFinding(row, kPipeColumn) || hasFinding(row, kRiserColumn)) continue;
            const std::optional<double> pipe =
                readLocaleNumber(cellText(input_, row, kPipeColumn), locale_);
            const std::optional<double> riser =
                readLocaleNumber(cellText(input_, row, kRiserColumn), locale_);
            if (!pipe || !riser || *riser < *pipe) continue;
            InputFinding f =
                finding(InputFindingKind::riser_not_narrower, InputQuantity::riser_diameter, row,
                        cellText(input_, row, kRiserColumn), *riser);
            f.against = *pipe;
            findings_.push_back(std::move(f));
        }
    }

    // The sections against the risers and the rows' coverage of risers 1..N, when N, S and
    // every first and last riser read without a finding.
    void weighCoverage() {
        const std::optional<double> riserCount = countValue(input_.risers);
        const std::optional<double> sectionCount = countValue(input_.sections);
        if (!riserCount || !sectionCount || boxHasFinding(InputQuantity::risers) ||
            boxHasFinding(InputQuantity::sections)) {
            return;
        }
        const int n = static_cast<int>(*riserCount);
        const int sections = static_cast<int>(*sectionCount);
        if (sections > n) {
            InputFinding f = finding(InputFindingKind::more_sections_than_risers,
                                     InputQuantity::sections, 0, input_.sections, sections);
            f.against = n;
            findings_.push_back(std::move(f));
        }
        for (int row = 1; row <= rows_; ++row) {
            if (hasFinding(row, kFirstColumn) || hasFinding(row, kLastColumn)) return;
        }

        // The risers each row names, as the march copies the sections onto them.
        std::vector<std::vector<int>> named(static_cast<std::size_t>(rows_) + 1);
        walkSections(
            rows_,
            [&](long s) {
                const SectionRow& cells = input_.rows[static_cast<std::size_t>(s - 1)];
                return std::pair{readValue(cells.first_riser, locale_),
                                 readValue(cells.last_riser, locale_)};
            },
            [](long, Fault) {}, [](long) {},
            [&](long s, std::size_t i) {
                named[static_cast<std::size_t>(s)].push_back(static_cast<int>(i) + 1);
            });

        std::vector<int> heldBy(static_cast<std::size_t>(n) + 1, 0);  // by riser, the last row
        for (int row = 1; row <= rows_; ++row) {
            std::vector<int> risers = named[static_cast<std::size_t>(row)];
            std::sort(risers.begin(), risers.end());
            risers.erase(std::unique(risers.begin(), risers.end()), risers.end());
            if (risers.empty()) {
                rowWithoutRisers(row);
                continue;
            }
            std::vector<int> beyond;
            std::vector<int> twice;
            for (const int riser : risers) {
                if (riser > n) {
                    beyond.push_back(riser);
                } else if (heldBy[static_cast<std::size_t>(riser)] != 0) {
                    twice.push_back(riser);
                }
            }
            if (!twice.empty()) {
                const int first = twice.front();
                int last = first;
                while (std::binary_search(twice.begin(), twice.end(), last + 1))
                    ++last;
                InputFinding f = boundFinding(InputFindingKind::risers_named_twice, row,
                                              kFirstColumn, first, last);
                f.other_row = heldBy[static_cast<std::size_t>(first)];
                findings_.push_back(std::move(f));
            }
            if (!beyond.empty()) {
                const std::size_t column =
                    beyond.size() == risers.size() ? kFirstColumn : kLastColumn;
                InputFinding f = boundFinding(InputFindingKind::risers_beyond_n, row, column,
                                              beyond.front(), beyond.back());
                f.against = n;
                findings_.push_back(std::move(f));
            }
            for (const int riser : risers) {
                if (riser <= n) heldBy[static_cast<std::size_t>(riser)] = row;
            }
        }
        tellUncovered(named, heldBy, n);
    }

    std::vector<InputFinding> inFormOrder() && {
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const InputFinding& a, const InputFinding& b) {
                             return placeInForm(a) < placeInForm(b);
                         });
        return std::move(findings_);
    }

  private:
    void add(std::optional<InputFinding> f) {
        if (f) findings_.push_back(std::move(*f));
    }

    bool hasFinding(int row, std::size_t column) const {
        return std::any_of(findings_.begin(), findings_.end(),
                           [&](const InputFinding& f) {
                               return f.row == row && f.quantity == columnQuantity(column);
                           }) ||
               isEmptyRow(row);
    }

    bool boxHasFinding(InputQuantity quantity) const {
        return std::any_of(findings_.begin(), findings_.end(), [&](const InputFinding& f) {
            return f.row == 0 && f.quantity == quantity;
        });
    }

    bool isEmptyRow(int row) const {
        return std::any_of(findings_.begin(), findings_.end(), [&](const InputFinding& f) {
            return f.kind == InputFindingKind::rows_empty && f.row <= row && row <= f.other_row;
        });
    }

    // Consecutive empty rows make one finding.
    void markRowEmpty(int row) {
        if (!findings_.empty() && findings_.back().kind == InputFindingKind::rows_empty &&
            findings_.back().other_row == row - 1) {
            findings_.back().other_row = row;
            return;
        }
        InputFinding f = finding(InputFindingKind::rows_empty, InputQuantity::first_riser, row, "");
        f.other_row = row;
        f.against = rows_;
        findings_.push_back(std::move(f));
    }

    // A finding at the first or last riser of `row`, with the value its cell reads.
    InputFinding boundFinding(InputFindingKind kind, int row, std::size_t column, int firstRiser,
                              int lastRiser) const {
        const std::string& text = cellText(input_, row, column);
        InputFinding f = finding(kind, columnQuantity(column), row, text,
                                 readLocaleNumber(text, locale_).value_or(0));
        f.first_riser = firstRiser;
        f.last_riser = lastRiser;
        return f;
    }

    void rowWithoutRisers(int row) {
        InputFinding f = boundFinding(InputFindingKind::row_without_risers, row, kLastColumn, 0, 0);
        f.against = readLocaleNumber(cellText(input_, row, kFirstColumn), locale_).value_or(0);
        findings_.push_back(std::move(f));
    }

    // Each run of risers of 1..N that no row names: at the first riser of the row that follows
    // it, or at the last riser of the row before it when the run reaches N. Before the first row
    // the value to correct to is 1, after the last N.
    void tellUncovered(const std::vector<std::vector<int>>& named, const std::vector<int>& heldBy,
                       int n) {
        const auto rowNaming = [&](int riser, bool asFirst) {
            for (int row = 1; row <= rows_; ++row) {
                const std::vector<int>& risers = named[static_cast<std::size_t>(row)];
                if (risers.empty()) continue;
                const int bound = asFirst ? *std::min_element(risers.begin(), risers.end())
                                          : *std::max_element(risers.begin(), risers.end());
                if (bound == riser) return row;
            }
            return 0;
        };
        for (int riser = 1; riser <= n; ++riser) {
            if (heldBy[static_cast<std::size_t>(riser)] != 0) continue;
            const int from = riser;
            while (riser < n && heldBy[static_cast<std::size_t>(riser + 1)] == 0)
                ++riser;
            const int to = riser;
            const int rowAfter = to < n ? rowNaming(to + 1, true) : 0;
            const int rowBefore = from > 1 ? rowNaming(from - 1, false) : 0;
            const bool after = rowAfter != 0 || rowBefore == 0;
            InputFinding f = boundFinding(InputFindingKind::risers_uncovered,
                                          after ? std::max(rowAfter, 1) : rowBefore,
                                          after ? kFirstColumn : kLastColumn, from, to);
            if (rowAfter != 0 && from == 1) f.alternative = 1;
            if (!after && to == n) f.alternative = n;
            f.against = n;
            findings_.push_back(std::move(f));
        }
    }

    const DiffuserInput& input_;
    const NumberLocale& locale_;
    int rows_;
    std::vector<InputFinding> findings_;
};

// Whether a finding tells how a number reads rather than what the design is.
bool aboutReading(const InputFinding& f) {
    return f.kind == InputFindingKind::grouping_slip || f.kind == InputFindingKind::implausible;
}

}  // namespace

const std::array<PlausibleRange, kInputQuantityCount>& plausibleRanges() {
    return kRanges;
}

bool mustBePositive(InputQuantity quantity) {
    switch (quantity) {
        case InputQuantity::risers:
        case InputQuantity::sections:
        case InputQuantity::total_discharge:
        case InputQuantity::pipe_diameter:
        case InputQuantity::spacing:
        case InputQuantity::riser_diameter:
            return true;
        default:
            return false;
    }
}

std::vector<InputFinding> findDoubtfulInputs(const DiffuserInput& input,
                                             const NumberLocale& locale) {
    FormReading reading(input, locale);
    reading.readBoxes();
    reading.weighDiameters();
    reading.weighCoverage();
    return std::move(reading).inFormOrder();
}

std::optional<NumberLocale> meantNumberLocale(const DiffuserInput& input,
                                              const NumberLocale& user) {
    if (input.decimal_separator) return std::nullopt;
    const NumberLocale other = *numberLocaleFor(user.decimal_separator == "," ? "." : ",");
    // The texts read by the regional rule that hold something.
    std::vector<const std::string*> texts{&input.drho, &input.total_discharge, &input.manning};
    const int rows = sectionRows(input);
    for (int row = 1; row <= rows; ++row) {
        for (const auto cell : kRowCells)
            texts.push_back(&(input.rows[static_cast<std::size_t>(row - 1)].*cell));
    }
    const auto unreadable = [&](const NumberLocale& locale) {
        return std::count_if(texts.begin(), texts.end(), [&](const std::string* text) {
            return !isBlankText(*text) && !readLocaleNumber(*text, locale);
        });
    };
    const auto readsAsMeant = [&](const NumberLocale& locale) {
        const std::vector<InputFinding> findings = findDoubtfulInputs(input, locale);
        return unreadable(locale) == 0 &&
               std::none_of(findings.begin(), findings.end(), aboutReading);
    };
    if (readsAsMeant(other) && !readsAsMeant(user)) return other;
    return std::nullopt;
}

}  // namespace thalmuro
