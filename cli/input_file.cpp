#include "cli/input_file.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>

#include "cli/message.hpp"

std::string ReadFailureMessage(int error, bool standardInput, const std::string& shownName)
{
    const std::string subject = standardInput ? "Die Standardeingabe" : "Die Datei " + shownName;
    switch (error) {
    case ENOENT:
        return Message("Die Datei ", shownName, " gibt es nicht.");
    case ENOTDIR:
        return Message("Den Pfad ", shownName, " gibt es nicht: ein Teil davor ist kein Verzeichnis.");
    case EACCES:
    case EPERM:
        return Message(subject, " darf nicht gelesen werden (keine Leseberechtigung).");
    case EISDIR:
        return standardInput ? std::string("Die Standardeingabe ist ein Verzeichnis, keine Datei.")
                             : Message(shownName, " ist ein Verzeichnis, keine Datei.");
    case 0:
        return Message(subject, " lässt sich nicht lesen.");
    default:
        return Message(subject, " lässt sich nicht lesen (Systemfehler ", std::to_string(error), ").");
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
            errno = 0;
            in.read(piece, static_cast<std::streamsize>(std::min(sizeof piece, limit + 1 - text.size())));
            text.append(piece, static_cast<std::size_t>(in.gcount()));
            if (in.bad()) {
                error = errno;
                return std::nullopt;
            }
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
    const bool standardInput = path == "-";
    int error = 0;
    std::optional<std::string> text;
    if (standardInput) {
        text = ReadBounded(in, limit, error);
    } else {
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored))
            return InputFailure{ReadFailureMessage(EISDIR, false, shownName)};
        errno = 0;
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return InputFailure{ReadFailureMessage(errno, false, shownName)};
        text = ReadBounded(file, limit, error);
    }
    if (!text)
        return InputFailure{ReadFailureMessage(error, standardInput, shownName)};
    return InputText{std::move(*text)};
}
