#include "batch/rules_command.h"

#include <iostream>

#include "batch/failure.h"
#include "batch/interruption.h"
#include "batch/rules_output.h"
#include "batch/rules_study.h"
#include "batch/series_csv.h"

RulesTickets TicketsOf(const std::vector<RulesGame>& games) {
    RulesTickets tickets;
    for (std::size_t g = 0; g < games.size(); ++g) {
        const RulesGame& game = games[g];
        if (game.QuickPick) {
            ++tickets.QuickPicks;
            continue;
        }
        ++tickets.Favourites;
        bool seen = false;
        for (std::size_t earlier = 0; earlier < g; ++earlier) {
            const RulesGame& other = games[earlier];
            bool same = !other.QuickPick;
            for (std::size_t d = 0; d < kMostDrums; ++d)
                same = same && other.Picks[d].low == game.Picks[d].low &&
                       other.Picks[d].high == game.Picks[d].high;
            seen = seen || same;
        }
        if (!seen) ++tickets.DistinctFavourites;
    }
    return tickets;
}

int PlayRulesCommand(RulesRequest& request, std::uint64_t freshSeed) {
    if (request.List) {
        const std::string list = RulesListText();
        if (list.empty())
            return Fail("--list-rules: no rules files are installed beside the program");
        std::cout << list;
        return 0;
    }
    if (!request.MergeFiles.empty())
        return MergeStudyCommand(
            {request.MergeFiles, request.Settings, request.Seed, request.Runs, request.Json});
    if (!request.Seed) request.Seed = freshSeed;
    if (request.Runs > 0)
        return PlayStudyOf(RulesStudy(request), {request.Threads, request.Shard.has_value(),
                                                 request.CsvPath, request.Json});
    RandomSource random(request.Seed);
    YearSeries series;
    const RulesTotals totals = PlayRulesRun(request.Rules, request.Run, random, Interrupted,
                                            request.SeriesFile.empty() ? nullptr : &series);
    const RulesRunReport report{
        request.Rules, request.Run, totals,
        ExpectedRulesReturn(request.Rules, TicketsOf(request.Run.Games), request.Run.Weeks),
        RunIdentity{*request.Seed, request.Settings}};
    std::cout << (request.Json ? RulesResultsJson(report) : RulesResultsText(report));
    if (!request.SeriesFile.empty() &&
        !WriteSeriesCsv(request.SeriesFile,
                        SeriesUpToNow(series, RulesYearSample(request.Rules, totals)),
                        SeriesLast::Jackpot))
        return SeriesWriteFailed(request.SeriesFile);
    return totals.Stopped ? kInterruptedExitStatus : 0;
}
