/*
 * Reads one input completely into memory and words any failure as a German sentence. ReadInput
 * sends a path to files::ReadRegularFile and "-" to ReadBounded on the given stream, with the same
 * limit for both. Text and failure come back as the two alternatives of one variant. Text over the
 * limit is no failure here: the caller has to compare the size with its limit.
 */
#include "cli/input_file.hpp"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <optional>

#include "cli/message.hpp"
#include "files/whole_file.hpp"

namespace termwerk::cli::detail {

std::string ReadFailureMessage(int error, bool standardInput, const std::string& shownName)
{
    if (!standardInput)
        return files::ReadProblemText(files::FileProblem{files::FileCause::System, error}, shownName);
    switch (error) {
    case EACCES:
    case EPERM: return "Die Standardeingabe darf nicht gelesen werden (keine Leseberechtigung).";
    case EISDIR: return "Die Standardeingabe ist ein Verzeichnis, keine Datei.";
    // 0 has its own case because there is no cause to put after the colon of the default sentence.
    case 0: return "Die Standardeingabe lässt sich nicht lesen.";
    default: return Message("Die Standardeingabe lässt sich nicht lesen: ", files::SystemErrorWords(error), ".");
    }
}

namespace {

// Up to limit + 1 bytes of `in`, in pieces; errno of a read error in `error`.
std::optional<std::string> ReadBounded(std::istream& in, std::size_t limit, int& error)
{
    std::string text;
    char piece[65536];
    try {
        while (text.size() <= limit) {
            // A successful read need not reset errno, so a value left from earlier work would
            // otherwise be reported as the cause.
            errno = 0;
            // Asks for no more than is still missing up to limit + 1: with limit 100 the first
            // request is 101 bytes, and receiving them all ends the loop. The loop condition keeps
            // the difference at 1 or more.
            in.read(piece, static_cast<std::streamsize>(std::min(sizeof piece, limit + 1 - text.size())));
            text.append(piece, static_cast<std::size_t>(in.gcount()));
            if (in.bad()) {
                error = errno;
                return std::nullopt;
            }
            // The end of input sets eofbit and failbit on the last, short read, whose bytes are
            // already appended. bad() has to be tested first, since a read error makes !in true as
            // well.
            if (!in)
                break;
        }
    } catch (const std::ios_base::failure&) {
        // The file buffer throws on a read error (a directory, an I/O error).
        error = errno;
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::variant<InputText, InputFailure> ReadInput(const std::string& path, std::istream& in, std::size_t limit,
                                                const std::string& shownName)
{
    if (path != "-") {
        auto read = files::ReadRegularFile(path, limit);
        if (const auto* problem = std::get_if<files::FileProblem>(&read))
            return InputFailure{files::ReadProblemText(*problem, shownName)};
        return InputText{std::get<std::string>(std::move(read))};
    }
    int error = 0;
    std::optional<std::string> text = ReadBounded(in, limit, error);
    if (!text)
        return InputFailure{ReadFailureMessage(error, true, shownName)};
    return InputText{std::move(*text)};
}

}  // namespace termwerk::cli::detail
