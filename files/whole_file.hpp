#pragma once
// Reading and writing a whole file, for termwerk-cli and the window alike.
//
// Reading opens only regular files: a FIFO would make the reader wait for
// a writer that never comes (and a window that waits paints nothing), a
// device may never end. The kind is checked before opening, and again on
// the opened file, which is opened without waiting, so that a file swapped
// for a FIFO in between cannot block either.
//
// Writing goes to a new file in the target's folder that is flushed to the
// disk and then renamed over the target: the target is either the old file
// or the whole new one, never a cut one, and on failure the new file is
// removed. A target that exists and is no regular file (/dev/stdout, a
// pipe) is written directly: there is no old content to keep.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "files/file_problem.hpp"

namespace termwerk::files {

// At most `limit` + 1 bytes of the regular file at `path`: one more than
// allowed tells the caller the file is too long.
std::variant<std::string, FileProblem> ReadRegularFile(const std::string& path, std::size_t limit);

// Replaces the file at `path` by `text` as described above. A symbolic link
// is followed, so the link stays and its target gets the text; an existing
// file keeps its permission bits.
std::optional<FileProblem> WriteWholeFile(const std::string& path, std::string_view text);

}  // namespace termwerk::files
