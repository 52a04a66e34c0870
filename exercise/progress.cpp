/*
 * Each step takes the progress by value and returns the changed copy, so the caller must keep the
 * result. StartSeries comes first, since the later steps need current to index an existing
 * outcome.
 */
#include "exercise/progress.hpp"

#include <algorithm>

namespace termwerk::exercise {

int SeriesProgress::Right() const
{
    return static_cast<int>(
        std::count_if(outcomes.begin(), outcomes.end(), [](const ExerciseOutcome& o) { return o.solved; }));
}

SeriesProgress StartSeries(int count)
{
    SeriesProgress progress;
    // A count of 0 or less still gives one outcome, so current = 0 is a valid index.
    progress.outcomes.assign(static_cast<std::size_t>(std::max(count, 1)), {});
    return progress;
}

SeriesProgress AfterCheck(SeriesProgress progress, bool minimal)
{
    // A later check that fails leaves solved set.
    ExerciseOutcome& outcome = progress.outcomes[static_cast<std::size_t>(progress.current)];
    // Once the solution is shown, copying it earns nothing.
    if (minimal && !outcome.shown)
        outcome.solved = true;
    return progress;
}

SeriesProgress AfterShowing(SeriesProgress progress)
{
    // solved is left alone: showing the solution after a right answer keeps the point.
    progress.outcomes[static_cast<std::size_t>(progress.current)].shown = true;
    return progress;
}

SeriesProgress NextExercise(SeriesProgress progress)
{
    if (!LastExercise(progress))
        ++progress.current;
    return progress;
}

bool LastExercise(const SeriesProgress& progress)
{
    // With 10 outcomes, current 9 is the last: 9 + 1 >= 10.
    return progress.current + 1 >= static_cast<int>(progress.outcomes.size());
}

std::string ProgressLine(const SeriesProgress& progress)
{
    return "Aufgabe " + std::to_string(progress.current + 1) + " von " + std::to_string(progress.outcomes.size()) +
           ", " + std::to_string(progress.Right()) + " richtig";
}

}  // namespace termwerk::exercise
