#include "batch/rules_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <vector>

#include "batch/batch_arguments.h"
#include "batch/byte_check.h"
#include "batch/concat.h"
#include "core/tier_odds.h"
#include "platform/profile_lines.h"

namespace {

// Far beyond any lottery, and small enough that a draw's sales in cents fit 64 bits.
constexpr std::int64_t kMostTickets = 1'000'000'000;
// The largest prize or jackpot start: the runner's largest starting jackpot.
constexpr long double kMostAmount = kMostJackpotMillions * 1'000'000;

bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t low,
                                        std::int64_t high) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

// Digits with at most two decimals: money as a prize table writes it, without the sign.
std::optional<Money> Amount(std::string_view text) {
    const std::size_t point = text.find('.');
    const bool digitsOnly = std::ranges::all_of(
        text, [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
    if (text.empty() || !digitsOnly || std::ranges::count(text, '.') > 1 ||
        (point != std::string_view::npos && text.size() - point - 1 > 2) || text == ".")
        return std::nullopt;
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > kMostAmount)
        return std::nullopt;
    return MoneyFromUnits(value);
}

// "12.5%": 0.125.
std::optional<long double> Share(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    text.remove_suffix(1);
    text = TrimProfileBlanks(text);
    long double percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !(percent > 0 && percent <= 100))
        return std::nullopt;
    return percent / 100;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(TrimProfileBlanks(text.substr(start, at - start)));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

enum class Section { None, Lottery, Drums, Tiers };

struct TierLine {
    std::size_t line;
    std::string pattern;
    std::string prize;
};

class Reader {
public:
    explicit Reader(std::string_view fileName) : fileName_(fileName) {}

    RulesReading Read(std::string bytes) {
        const ProfileLines file = ParseProfileLines(std::move(bytes));
        for (std::size_t i = 0; i < file.lines.size() && error_.empty(); ++i)
            ReadLine(i + 1, file.lines[i]);
        if (error_.empty()) Finish();
        if (!error_.empty()) return {std::nullopt, error_, {}};
        return {rules_, {}, {}};
    }

private:
    void Refuse(std::size_t line, std::string_view why) {
        if (error_.empty())
            error_ = line == 0 ? Concat({fileName_, ": ", why})
                               : Concat({fileName_, ":", std::to_string(line), ": ", why});
    }

    void ReadLine(std::size_t number, const ProfileLine& line) {
        const std::string_view text = TrimProfileBlanks(line.text);
        if (text.empty() || text.starts_with(';') || text.starts_with('#')) return;
        if (line.kind == ProfileLineKind::Section) return ReadSection(number, text);
        const std::size_t equals = text.find('=');
        if (line.kind != ProfileLineKind::Key || equals == std::string_view::npos)
            return Refuse(number,
                          Concat({Quoted(text), " is neither a [section] nor a key=value line"}));
        const std::string_view key = TrimProfileBlanks(text.substr(0, equals));
        const std::string_view value = TrimProfileBlanks(text.substr(equals + 1));
        switch (section_) {
        case Section::None: return Refuse(number, "a key before any section: start with [Lottery]");
        case Section::Lottery: return ReadLotteryKey(number, key, value);
        case Section::Drums: return ReadDrum(number, key, value);
        case Section::Tiers:
            tiers_.push_back({number, std::string(key), std::string(value)});
            return;
        }
    }

    void ReadSection(std::size_t number, std::string_view text) {
        const std::string_view name = TrimProfileBlanks(text.substr(1, text.find(']') - 1));
        if (SameWord(name, "Lottery"))
            section_ = Section::Lottery;
        else if (SameWord(name, "Drums"))
            section_ = Section::Drums;
        else if (SameWord(name, "Tiers"))
            section_ = Section::Tiers;
        else
            return Refuse(number, Concat({"unknown section [", name,
                                          "]: the sections are [Lottery], [Drums] and [Tiers]"}));
    }

    void ReadLotteryKey(std::size_t number, std::string_view key, std::string_view value) {
        struct Key {
            const char* name;
            const char* words;
        };
        static constexpr Key kKeys[] = {
            {"Name", "a name"},
            {"Source", "where the prize table comes from"},
            {"TicketPrice", "an amount above 0 and up to 1000000, to the cent (2.00)"},
            {"DrawsPerWeek", "a whole number of draws from 1 to 7"},
            {"TicketsPerDraw", "a whole number of tickets from 0 to 1000000000"},
            {"JackpotStart", "an amount, to the cent"},
            {"JackpotGrowth", "a share of sales from 0% to 100% (34%)"},
        };
        const Key* known = nullptr;
        for (const Key& candidate : kKeys)
            if (SameWord(key, candidate.name)) known = &candidate;
        if (!known) return Refuse(number, Concat({"unknown key ", Quoted(key), " in [Lottery]"}));
        if (std::ranges::count(given_, known->name) > 0)
            return Refuse(number, Concat({known->name, " is given twice"}));
        given_.push_back(known->name);
        const std::string_view name = known->name;
        bool read = !value.empty();
        if (name == "Name")
            rules_.Name = value;
        else if (name == "Source")
            rules_.Source = value;
        else if (name == "TicketPrice") {
            const auto price = Amount(value);
            read = price && price->hundredths > 0 && Units(*price) <= kMostCostDollars;
            if (read) rules_.TicketPrice = *price;
        } else if (name == "DrawsPerWeek") {
            const auto draws = WholeNumber(value, 1, 7);
            read = draws.has_value();
            if (read) rules_.DrawsPerWeek = static_cast<std::int32_t>(*draws);
        } else if (name == "TicketsPerDraw") {
            const auto tickets = WholeNumber(value, 0, kMostTickets);
            read = tickets.has_value();
            if (read) rules_.TicketsPerDraw = *tickets;
        } else if (name == "JackpotStart") {
            const auto start = Amount(value);
            read = start.has_value();
            if (read) rules_.JackpotStart = *start;
        } else if (name == "JackpotGrowth") {
            const auto share = value == "0%" ? std::optional<long double>(0) : Share(value);
            read = share.has_value();
            if (read) rules_.JackpotGrowth = *share;
        }
        if (!read) Refuse(number, Concat({name, "=", value, " is not ", known->words}));
    }

    // "5 of 1-69", or "1 of the rest of drum 1".
    void ReadDrum(std::size_t number, std::string_view key, std::string_view value) {
        if (!SameWord(key, "Drum"))
            return Refuse(number, Concat({"unknown key ", Quoted(key),
                                          " in [Drums]: each line is Drum=5 of 1-69"}));
        if (rules_.Drums.size() == kMostDrums) return Refuse(number, "more than four drums");
        const std::size_t of = value.find(" of ");
        const auto count = WholeNumber(TrimProfileBlanks(value.substr(0, of)), 1, kHighestBall);
        if (of == std::string_view::npos || !count)
            return Refuse(number,
                          Concat({Quoted(value),
                                  " is not \"N of LOW-HIGH\" or \"N of the rest of drum K\""}));
        const std::string_view from = TrimProfileBlanks(value.substr(of + 4));
        RulesDrum drum;
        drum.Drawn = static_cast<std::int32_t>(*count);
        const std::string_view rest = "the rest of drum ";
        if (from.size() > rest.size() && SameWord(from.substr(0, rest.size()), rest)) {
            const auto main = WholeNumber(from.substr(rest.size()), 1,
                                          static_cast<std::int64_t>(rules_.Drums.size()));
            if (!main)
                return Refuse(number,
                              Concat({Quoted(from), " names no drum listed above this line"}));
            const auto index = static_cast<std::size_t>(*main - 1);
            const RulesDrum& source = rules_.Drums[index];
            if (source.IsBonus())
                return Refuse(number, "a bonus ball comes from a drum the games pick from, not "
                                      "from another bonus drum");
            for (const RulesDrum& other : rules_.Drums)
                if (other.LeftOf == static_cast<std::int32_t>(index))
                    return Refuse(number, Concat({"drum ", std::to_string(*main),
                                                  " already has a bonus drum"}));
            const std::int32_t left = source.High - source.Low + 1 - source.Drawn;
            if (drum.Drawn > left)
                return Refuse(number, Concat({"draws ", std::to_string(drum.Drawn), " of the ",
                                              std::to_string(left), " balls drum ",
                                              std::to_string(*main), " leaves"}));
            drum.Low = source.Low;
            drum.High = source.High;
            drum.LeftOf = static_cast<std::int32_t>(index);
        } else {
            const std::vector<std::string_view> range = Split(from, '-');
            const auto low =
                range.size() == 2 ? WholeNumber(range[0], 1, kHighestBall) : std::nullopt;
            const auto high =
                range.size() == 2 ? WholeNumber(range[1], 1, kHighestBall) : std::nullopt;
            if (!low || !high || *low > *high)
                return Refuse(number,
                              Concat({Quoted(from), " is not a range LOW-HIGH within 1-99"}));
            drum.Low = static_cast<std::int32_t>(*low);
            drum.High = static_cast<std::int32_t>(*high);
            if (drum.Drawn > drum.High - drum.Low + 1)
                return Refuse(number,
                              Concat({"draws ", std::to_string(drum.Drawn), " numbers of the ",
                                      std::to_string(drum.High - drum.Low + 1), " in ", from}));
        }
        rules_.Drums.push_back(drum);
    }

    void ReadTier(const TierLine& line, const std::vector<long double>& patternOdds) {
        RulesTier tier;
        tier.Name = line.pattern;
        const std::vector<std::string_view> parts = Split(line.pattern, '+');
        if (parts.size() != rules_.Drums.size())
            return Refuse(line.line,
                          Concat({Quoted(line.pattern), " gives ", std::to_string(parts.size()),
                                  " match counts for ", std::to_string(rules_.Drums.size()),
                                  " drums (write 5+1)"}));
        for (std::size_t d = 0; d < parts.size(); ++d) {
            const auto matches = parts[d] == "*" ? std::optional<std::int64_t>(kAnyMatches)
                                                 : WholeNumber(parts[d], 0, rules_.Drums[d].Drawn);
            if (!matches)
                return Refuse(
                    line.line,
                    Concat({Quoted(line.pattern), ": drum ", std::to_string(d + 1), " draws ",
                            std::to_string(rules_.Drums[d].Drawn), ", so it matches 0 to ",
                            std::to_string(rules_.Drums[d].Drawn), ", or * for any"}));
            tier.Matches.push_back(static_cast<std::int32_t>(*matches));
        }
        const std::vector<std::size_t> patterns = TierPatterns(rules_, tier);
        long double chance = 0;
        for (std::size_t index : patterns)
            chance += patternOdds[index];
        if (chance <= 0)
            return Refuse(
                line.line,
                Concat({Quoted(line.pattern),
                        " can never be hit: no ticket matches that many of every drum at once"}));
        for (const RulesTier& other : rules_.Tiers)
            for (std::size_t index : TierPatterns(rules_, other))
                if (std::ranges::count(patterns, index) > 0)
                    return Refuse(line.line,
                                  Concat({Quoted(line.pattern), " overlaps the tier ",
                                          Quoted(other.Name), " above: a ticket wins one tier"}));
        const std::string_view prize = line.prize;
        if (SameWord(prize, "jackpot")) {
            tier.Kind = PrizeKind::Jackpot;
            if (JackpotTier(rules_) >= 0)
                return Refuse(line.line, "a second jackpot: one tier pays it");
            for (std::size_t d = 0; d < rules_.Drums.size(); ++d)
                if (!rules_.Drums[d].IsBonus() && tier.Matches[d] != rules_.Drums[d].Drawn)
                    return Refuse(line.line, Concat({"the jackpot is won by matching every ball of "
                                                     "every drum a game picks from, not by ",
                                                     line.pattern}));
        } else if (prize.ends_with('%')) {
            const auto share = Share(prize);
            if (!share)
                return Refuse(
                    line.line,
                    Concat({Quoted(prize), " is not a share of sales above 0% and up to 100%"}));
            tier.Kind = PrizeKind::Pool;
            tier.PoolShare = *share;
        } else {
            const auto amount = Amount(prize);
            if (!amount || amount->hundredths == 0)
                return Refuse(line.line,
                              Concat({Quoted(prize), " is not a prize: an amount to the cent "
                                                     "(4.00), a share of sales (5%) or jackpot"}));
            tier.Amount = *amount;
        }
        rules_.Tiers.push_back(tier);
    }

    void Finish() {
        for (const char* key : {"Name", "TicketPrice", "DrawsPerWeek", "TicketsPerDraw"})
            if (std::ranges::count(given_, std::string_view(key)) == 0)
                return Refuse(0, Concat({"[Lottery] has no ", key, "="}));
        if (rules_.Drums.empty())
            return Refuse(0, "no [Drums]: give at least one Drum=N of LOW-HIGH");
        if (tiers_.empty())
            return Refuse(0, "no [Tiers]: give at least one tier, such as 5+1=jackpot");
        const std::vector<long double> patternOdds = PatternOdds(rules_);
        for (const TierLine& line : tiers_)
            if (error_.empty()) ReadTier(line, patternOdds);
        if (!error_.empty()) return;
        const bool jackpot = JackpotTier(rules_) >= 0;
        for (const char* key : {"JackpotStart", "JackpotGrowth"})
            if (jackpot != (std::ranges::count(given_, std::string_view(key)) > 0))
                return Refuse(
                    0, jackpot
                           ? Concat({"a tier pays the jackpot, but [Lottery] has no ", key, "="})
                           : Concat({key, "= is given, but no tier pays the jackpot"}));
        const long double taken =
            std::accumulate(rules_.Tiers.begin(), rules_.Tiers.end(), rules_.JackpotGrowth,
                            [](long double sum, const RulesTier& t) { return sum + t.PoolShare; });
        if (taken > 1)
            return Refuse(tiers_.back().line,
                          "the pools and the jackpot's growth together take more than the sales");
    }

    std::string_view fileName_;
    Section section_ = Section::None;
    LotteryRules rules_;
    std::vector<TierLine> tiers_;
    std::vector<std::string_view> given_;
    std::string error_;
};

} // namespace

RulesReading ReadRulesText(std::string_view fileName, std::string bytes) {
    const std::string check = Hex(Checked(kCheckStart, bytes));
    RulesReading reading = Reader(fileName).Read(std::move(bytes));
    reading.Check = check;
    return reading;
}

RulesReading ReadRulesFile(const std::string& path) {
    // A folder opens as a stream but throws on the first read: asked for by name, it is a mistake.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {std::nullopt, Concat({path, ": not a file that can be read"}), {}};
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) return {std::nullopt, Concat({path, ": cannot read it"}), {}};
    return ReadRulesText(path, std::move(bytes));
}
