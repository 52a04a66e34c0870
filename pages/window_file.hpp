#pragma once
// The PLA file the window's function was opened from or saved to, as a
// value: every output of the file, the one the window shows, and that
// output's function as last read or written, which the change mark and the
// question before leaving compare with. No Qt: the window only asks the
// user and moves bytes.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "exact/function.hpp"
#include "pla/pla.hpp"

namespace termwerk::pages {

struct WindowFile {
    std::string path;
    pla::Pla pla;
    int output = 0;              // index into pla.outputs
    exact::TruthFunction saved;  // the shown output as last read or written
};

// Why a file cannot be opened or saved: one German line.
struct FileFault {
    std::string message;
};

// The text of a PLA file; a fault names the file and the line, as
// termwerk-cli does: "„x.pla“, Zeile 3: …".
std::variant<pla::Pla, FileFault> ReadWindowPla(std::string_view text, const std::string& path);

// The file as opened, showing output `output`.
WindowFile OpenedFile(std::string path, pla::Pla pla, int output);

// The window's function differs from the file's (false without a file).
bool Changed(const std::optional<WindowFile>& file, const exact::TruthFunction& shown);

// Leaving the window's function would lose work: with a file, it differs
// from the file's; without one, it was typed: it has a 1-row or a free row
// and is not the function the window last filled in itself (`generated`:
// an example, the random function).
bool WouldLoseWork(const std::optional<WindowFile>& file, const exact::TruthFunction& generated,
                   const exact::TruthFunction& shown);

// What saving writes: the file's outputs with the shown one replaced by the
// window's function, or a one-output file named Q when there is no file yet.
// A file whose other outputs have another number of inputs than the window's
// function cannot hold it: that is a fault, so that no output is dropped.
std::variant<pla::Pla, FileFault> PlaToSave(const std::optional<WindowFile>& file, const exact::TruthFunction& shown);

// The PLA text of a file's functions (one product line per 1-row, '-' lines
// for free rows), in the form termwerk-cli writes, with the comment lines
// and other lines the file kept back in their places.
std::string PlaText(const pla::Pla& pla);

// The file after a successful save to `path`.
WindowFile SavedFile(const std::optional<WindowFile>& before, std::string path, pla::Pla pla);

// The window title: `base` alone without a file; otherwise the file's name
// with Qt's change mark "[*]" right after it (the window shows "*" there
// while the function differs from the file's, as desktop programs do), the
// output's name when the file has several, then " – " and `base`.
std::string WindowTitle(const std::optional<WindowFile>& file, const std::string& base);

}  // namespace termwerk::pages
