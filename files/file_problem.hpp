#pragma once
// Why a file could not be read or written, as a value, and the German words
// both programs show for it: the command line in its "…" quotes, the window
// in its „…“ quotes, with the same cause.

#include <string>

namespace termwerk::files {

enum class FileCause {
    System,     // the system refused: `error` holds errno
    Directory,  // a folder where a file was expected
    Fifo,       // a named pipe: reading it could wait for ever
    Device,     // a character or block device
    Socket,
    Other,  // no regular file of any kind above
};

struct FileProblem {
    FileCause cause = FileCause::System;
    int error = 0;  // errno with FileCause::System, 0 when unknown

    bool operator==(const FileProblem&) const = default;
};

// A system error in words ("Ein-/Ausgabefehler des Datenträgers"), never a
// bare number; for errors without words of their own, a general phrase with
// the number after it.
std::string SystemErrorWords(int error);

// The sentence for a file that could not be read, `shown` the name as the
// program quotes it: "Die Datei „x“ gibt es nicht." and so on.
std::string ReadProblemText(const FileProblem& problem, const std::string& shown);

// Why a write failed, as the end of a sentence ("den Ordner gibt es nicht").
std::string WriteProblemCause(const FileProblem& problem);

// "Die Datei „x“ ließ sich nicht schreiben: <cause>."
std::string WriteProblemText(const FileProblem& problem, const std::string& shown);

}  // namespace termwerk::files
