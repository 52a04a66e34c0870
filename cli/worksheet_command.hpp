#pragma once
// termwerk-cli --arbeitsblatt: a worksheet of KV-map exercises as LaTeX,
// from the same series parameters as the window's "Übung" page and its PDF.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/options.hpp"
#include "exercise/series.hpp"

namespace termwerk::cli::detail {

struct WorksheetRequest {
    std::string path;  // a file, or "-" for stdout
    exercise::SeriesParams params;
};

// nullopt without --arbeitsblatt. Throws BadInput for a bad value, for the
// series options without --arbeitsblatt and for options that give a
// function of their own.
std::optional<WorksheetRequest> ReadWorksheetRequest(const GivenOptions& given);

// Writes the LaTeX document. Throws WriteFailed.
void WriteWorksheet(const WorksheetRequest& request, std::ostream& out);

extern const char* const kWorksheetUsage;

}  // namespace termwerk::cli::detail
