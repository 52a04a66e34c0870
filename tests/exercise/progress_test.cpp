#include <gtest/gtest.h>

#include "exercise/progress.hpp"

namespace termwerk::exercise {

// The score line after a learner's steps: a check before the solution is
// shown counts, one after it does not, and a wrong check changes nothing.
TEST(SeriesProgress, ScoreLine)
{
    enum Step { CheckWrong, CheckRight, Show, Next };
    struct Row {
        std::vector<Step> steps;
        const char* line;
    } const rows[] = {
        {{}, "Aufgabe 1 von 3, 0 richtig"},
        {{CheckRight}, "Aufgabe 1 von 3, 1 richtig"},
        {{CheckWrong, CheckRight, Next}, "Aufgabe 2 von 3, 1 richtig"},
        {{Show, CheckRight, Next}, "Aufgabe 2 von 3, 0 richtig"},
        {{CheckRight, Show, Next, CheckRight, Next, CheckWrong}, "Aufgabe 3 von 3, 2 richtig"},
        {{CheckRight, CheckRight}, "Aufgabe 1 von 3, 1 richtig"},
        {{Next, Next, Next}, "Aufgabe 3 von 3, 0 richtig"},
    };
    for (const Row& row : rows) {
        SeriesProgress progress = StartSeries(3);
        for (const Step step : row.steps)
            switch (step) {
            case CheckWrong: progress = AfterCheck(progress, false); break;
            case CheckRight: progress = AfterCheck(progress, true); break;
            case Show: progress = AfterShowing(progress); break;
            case Next: progress = NextExercise(progress); break;
            }
        EXPECT_EQ(ProgressLine(progress), row.line);
    }
}

}  // namespace termwerk::exercise
