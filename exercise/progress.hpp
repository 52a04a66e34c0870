#pragma once
// How far a learner is in a series and how many exercises they got right:
// an exercise counts as right when a check found a minimal cover before
// the solution was shown. A value the page keeps and replaces.

#include <string>
#include <vector>

namespace termwerk::exercise {

struct ExerciseOutcome {
    bool solved = false;  // a check found a minimal cover
    bool shown = false;   // the solution was shown
};

struct SeriesProgress {
    int current = 0;                        // 0-based index of the exercise shown
    std::vector<ExerciseOutcome> outcomes;  // one per exercise of the series

    int Right() const;  // exercises solved
};

SeriesProgress StartSeries(int count);
// A check of the current exercise; `minimal` when it found a minimal cover.
SeriesProgress AfterCheck(SeriesProgress progress, bool minimal);
SeriesProgress AfterShowing(SeriesProgress progress);
// The next exercise; the last one stays.
SeriesProgress NextExercise(SeriesProgress progress);
bool LastExercise(const SeriesProgress& progress);

// "Aufgabe 4 von 10, 3 richtig"
std::string ProgressLine(const SeriesProgress& progress);

}  // namespace termwerk::exercise
