#pragma once
// Running the TeX and PDF tools the tests use when they are installed
// (texlive-latex-base, texlive-pictures, poppler-utils): a test skips
// without them and fails when they reject what the program wrote.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace termwerk {

// A whole document around one TikZ picture, as a user pastes it.
inline std::string TikzDocument(const std::string& body)
{
    return "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage{tikz}\n\\begin{document}\n" + body +
           "\\end{document}\n";
}

// The program's path on PATH, or nothing.
inline std::optional<std::filesystem::path> FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        std::error_code error;
        if (!dir.empty() && std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

// A fresh folder under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// pdflatex on `source` in a fresh folder: the PDF's path (RemoveCompiled
// when done), or nothing with the log's end in `log`.
inline std::optional<std::filesystem::path> CompileLatex(const std::string& source, std::string& log)
{
    const std::filesystem::path folder = FreshFolder("termwerk-latex");
    WriteFile(folder / "doc.tex", source);
    const std::string command =
        "cd '" + folder.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error doc.tex > run.log 2>&1";
    const int status = std::system(command.c_str());
    const std::filesystem::path pdf = folder / "doc.pdf";
    if (status != 0 || !std::filesystem::exists(pdf)) {
        log = ReadFile(folder / "run.log");
        if (log.size() > 3000)
            log = log.substr(log.size() - 3000);
        std::filesystem::remove_all(folder);
        return std::nullopt;
    }
    return pdf;
}

// Removes the folder CompileLatex made for the PDF.
inline void RemoveCompiled(const std::filesystem::path& pdf) { std::filesystem::remove_all(pdf.parent_path()); }

// The text of a PDF (pdftotext), and its page count (pdfinfo).
inline std::string PdfText(const std::filesystem::path& pdf)
{
    const std::filesystem::path text = pdf.parent_path() / (pdf.stem().string() + ".txt");
    const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    return std::system(command.c_str()) == 0 ? ReadFile(text) : std::string();
}

inline int PdfPages(const std::filesystem::path& pdf)
{
    const std::filesystem::path info = pdf.parent_path() / (pdf.stem().string() + ".info");
    const std::string command = "pdfinfo '" + pdf.string() + "' > '" + info.string() + "'";
    if (std::system(command.c_str()) != 0)
        return -1;
    std::stringstream lines(ReadFile(info));
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("Pages:", 0) == 0)
            return std::atoi(line.c_str() + 6);
    return -1;
}

// The text without any white space, for finding a line the PDF may have
// broken. TeX's accented letters come out of pdftotext as the letter and a
// combining diaeresis; they are composed again.
inline std::string Squeezed(const std::string& text)
{
    std::string squeezed;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r')
            squeezed += c;
    const std::pair<const char*, const char*> composed[] = {
        {"a\xCC\x88", "ä"}, {"o\xCC\x88", "ö"}, {"u\xCC\x88", "ü"},
        {"A\xCC\x88", "Ä"}, {"O\xCC\x88", "Ö"}, {"U\xCC\x88", "Ü"},
    };
    for (const auto& [decomposed, letter] : composed)
        for (std::size_t at = squeezed.find(decomposed); at != std::string::npos; at = squeezed.find(decomposed, at))
            squeezed.replace(at, 3, letter);
    return squeezed;
}

}  // namespace termwerk
