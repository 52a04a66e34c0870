/*
 * Turns argv[0] into a command that can be pasted into a shell, and answers `--help` and
 * `--version` as text. StartCommand shortens a path to its bare name when PATH leads to the same
 * file; CommandLineAnswer puts the command it is given into the help. Nothing here prints or
 * exits: callers receive strings or nullopt.
 */
#include "command_line.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "text/quoted.hpp"

namespace termwerk::ui {

namespace {

constexpr std::string_view kProgram = "termwerk";

bool ShellSafe(std::string_view text)
{
    for (const unsigned char c : text) {
        // Bytes from 0x80 up belong to UTF-8 characters, which need no quoting; the loop reads
        // unsigned char because a plain char may be negative there.
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          std::strchr("_./+-=,:@%", c) != nullptr || c >= 0x80;
        if (!safe)
            return false;
    }
    return true;
}

std::string ShellQuoted(std::string_view text)
{
    if (ShellSafe(text))
        return std::string(text);
    std::string quoted = "'";
    for (const char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and reopens it: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// True when looking up `name` in `path` reaches the same file as `program`.
bool PathFinds(std::string_view path, std::string_view name, const std::filesystem::path& program)
{
    while (true) {
        const std::size_t colon = path.find(':');
        const std::string_view folder = path.substr(0, colon);
        if (!folder.empty()) {
            std::error_code error;
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            // The first folder holding the name decides, even when its file is a different one,
            // because it hides later folders. With the error code, a failing lookup yields false
            // instead of throwing.
            if (std::filesystem::exists(candidate, error))
                return std::filesystem::equivalent(candidate, program, error);
        }
        if (colon == std::string_view::npos)
            return false;
        path.remove_prefix(colon + 1);
    }
}

}  // namespace

std::string StartCommand(const char* argv0, const char* path)
{
    const std::string_view started = argv0 != nullptr ? argv0 : "";
    // A name that would not print as itself says nothing to copy; blanks
    // are fine, the shell quoting below keeps them.
    std::string unblanked(started);
    std::replace(unblanked.begin(), unblanked.end(), ' ', '_');
    if (started.empty() || !text::IsPrintableUtf8(unblanked))
        return std::string(kProgram);
    // A name without a slash is repeated as typed, with no search of PATH.
    if (started.find('/') == std::string_view::npos)
        return ShellQuoted(started);
    const std::filesystem::path program(started);
    const std::string name = program.filename().string();
    // With /usr/bin in PATH, /usr/bin/termwerk becomes termwerk, unless an earlier folder holds
    // another file of that name. A null PATH keeps the path as typed.
    if (path != nullptr && PathFinds(path, name, program))
        return ShellQuoted(name);
    return ShellQuoted(started);
}

std::optional<std::string> CommandLineAnswer(int argc, char** argv, const std::string& command)
{
    // Other arguments, such as a file name, are passed over, so `x.pla --version --help` yields
    // the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version")
            return std::string(kProgram) + " " TERMWERK_VERSION "\n";
        if (arg == "--help")
            return "Aufruf: " + command +
                   " [--help | --version] [DATEI]\n"
                   "Öffnet das Fenster von Termwerk: eine logische Funktion mit 1 bis 8\n"
                   "Variablen als Wahrheitstabelle eingeben und minimieren, mit den Seiten\n"
                   "Tabelle, KV-Diagramm, Lösungsweg, Mehrere Ausgänge, Schaltung, Übung\n"
                   "und Help.\n"
                   "\n"
                   "  DATEI      eine PLA-Datei öffnen, z. B. examples/bcd-7-segment.pla\n"
                   "             (Strg+O öffnet, Strg+S speichert im Fenster)\n"
                   "  --help     diese Hilfe\n"
                   "  --version  die Versionsnummer\n"
                   "\n"
                   "Ohne grafische Oberfläche: xvfb-run -a " +
                   command +
                   "\n"
                   "Für Skripte: termwerk-cli --help. Mehr: man termwerk\n";
    }
    return std::nullopt;
}

}  // namespace termwerk::ui
