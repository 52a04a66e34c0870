#include "window_file.hpp"

#include <filesystem>

#include "pla/pla_reader.hpp"
#include "pla/pla_writer.hpp"
#include "text/quoted.hpp"

namespace {

// A path is shown whole up to this length, as on the command line.
constexpr std::size_t kPathShown = 200;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

std::variant<Pla, FileFault> ReadWindowPla(std::string_view text, const std::string& path)
{
    auto read = ReadPla(text);
    if (const auto* error = std::get_if<PlaError>(&read))
        return FileFault{QuotedGerman(path, kPathShown) + ", Zeile " + std::to_string(error->line) + ": " +
                         error->message};
    return std::get<Pla>(std::move(read));
}

WindowFile OpenedFile(std::string path, Pla pla, int output)
{
    const TruthFunction shown = pla.outputs.at(static_cast<std::size_t>(output));
    return {std::move(path), std::move(pla), output, shown};
}

bool Changed(const std::optional<WindowFile>& file, const TruthFunction& shown)
{
    return file && !(file->saved == shown);
}

bool WouldLoseWork(const std::optional<WindowFile>& file, const TruthFunction& generated, const TruthFunction& shown)
{
    if (file)
        return Changed(file, shown);
    return (shown.ones.Any() || shown.free.Any()) && !(shown == generated);
}

std::variant<Pla, FileFault> PlaToSave(const std::optional<WindowFile>& file, const TruthFunction& shown)
{
    if (!file) {
        Pla pla;
        pla.inputs = shown.n;
        pla.input_names = DefaultInputNames(shown.n);
        pla.output_names = DefaultOutputNames(1);
        pla.outputs = {shown};
        return pla;
    }
    Pla pla = file->pla;
    if (shown.n != pla.inputs) {
        if (pla.outputs.size() > 1)
            return FileFault{"Die anderen Ausgänge der Datei haben " + std::to_string(pla.inputs) +
                             " Eingänge, die Tabelle hat " + std::to_string(shown.n) +
                             " Variablen. Stellen Sie die Anzahl wieder auf " + std::to_string(pla.inputs) + "."};
        // One output: the inputs' names no longer fit.
        pla.inputs = shown.n;
        pla.input_names = DefaultInputNames(shown.n);
    }
    pla.outputs.at(static_cast<std::size_t>(file->output)) = shown;
    return pla;
}

std::string PlaText(const Pla& pla)
{
    std::vector<PlaCoverOutput> outputs;
    for (std::size_t k = 0; k < pla.outputs.size(); ++k) {
        const TruthFunction& f = pla.outputs[k];
        PlaCoverOutput output{pla.output_names.at(k), {}, f.free};
        for (int row = f.ones.Next(); row < RowSet::kRows; row = f.ones.Next(row + 1))
            output.cover.push_back(RowCube(f.n, row));
        outputs.push_back(std::move(output));
    }
    return WritePla(pla.input_names, outputs, pla.layout);
}

WindowFile SavedFile(const std::optional<WindowFile>& before, std::string path, Pla pla)
{
    const int output = before ? before->output : 0;
    return OpenedFile(std::move(path), std::move(pla), output);
}

std::string WindowTitle(const std::optional<WindowFile>& file, const std::string& base)
{
    if (!file)
        return base;
    // "[*]" is the mark's place; one that is part of the name is doubled
    // so that it shows as itself.
    std::string name = FileName(file->path);
    for (std::size_t at = name.find("[*]"); at != std::string::npos; at = name.find("[*]", at + 6))
        name.insert(at, "[*]");
    name += "[*]";
    if (file->pla.outputs.size() > 1)
        name += ", Ausgang " + file->pla.output_names.at(static_cast<std::size_t>(file->output));
    return name + " \xE2\x80\x93 " + base;
}
