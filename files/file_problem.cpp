/*
 * Turns a FileProblem into German words without reading errno itself, so the result depends on the
 * arguments alone. The cause is looked at first, and the error number counts only for
 * FileCause::System. Reading and writing word a few errors their own way, where the same number
 * means something different to the user, and leave the rest to SystemErrorWords. WriteProblemText
 * wraps the phrase from WriteProblemCause in a full sentence.
 */
#include "files/file_problem.hpp"

#include <cerrno>

namespace termwerk::files {

std::string SystemErrorWords(int error)
{
    // The phrases carry no full stop, because the callers put them after a colon and end the
    // sentence themselves.
    switch (error) {
    case ENOENT: return "die Datei oder den Ordner gibt es nicht";
    case ENOTDIR: return "ein Teil des Pfads ist kein Verzeichnis";
    case EISDIR: return "das ist ein Verzeichnis";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case ENOSPC: return "der Datenträger ist voll";
    case EDQUOT: return "das Speicherkontingent ist aufgebraucht";
    case EROFS: return "das Dateisystem ist schreibgeschützt";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case ELOOP: return "zu viele symbolische Verknüpfungen hintereinander";
    case EMFILE:
    case ENFILE: return "zu viele Dateien sind schon geöffnet";
    case ENOMEM: return "der Speicher reicht nicht";
    case EFBIG: return "die Datei wird zu groß";
    case EBUSY:
    case ETXTBSY: return "die Datei ist gerade belegt";
    case ENXIO:
    case ENODEV: return "das Gerät gibt es nicht";
    case EAGAIN: return "die Daten sind noch nicht bereit";
    case EXDEV: return "Quelle und Ziel liegen auf verschiedenen Dateisystemen";
    case ESTALE: return "die Netzwerkdatei ist nicht mehr gültig";
    case EINVAL: return "das Dateisystem lässt das nicht zu";
    // 0 is the default of FileProblem::error, so it gets words of its own instead of "Nummer 0".
    case 0: return "der Grund ist unbekannt";
    default: return "ein Fehler des Systems (Nummer " + std::to_string(error) + ")";
    }
}

namespace {

// What a file that is no regular file is, as the end of "„x“ ist …".
const char* KindWords(FileCause cause)
{
    // Both callers deal with System before coming here, so its case only completes the switch.
    switch (cause) {
    case FileCause::Directory: return "ein Verzeichnis";
    case FileCause::Fifo: return "eine benannte Pipe (FIFO)";
    case FileCause::Device: return "ein Gerät";
    case FileCause::Socket: return "ein Socket";
    case FileCause::Other:
    case FileCause::System: break;
    }
    return "keine gewöhnliche Datei";
}

}  // namespace

std::string ReadProblemText(const FileProblem& problem, const std::string& shown)
{
    // Taken before the general case, whose ending would give "ist keine gewöhnliche Datei, keine
    // Datei.".
    if (problem.cause == FileCause::Other)
        return shown + " ist keine gewöhnliche Datei.";
    if (problem.cause != FileCause::System)
        return shown + " ist " + KindWords(problem.cause) + ", keine Datei.";
    switch (problem.error) {
    case ENOENT: return "Die Datei " + shown + " gibt es nicht.";
    case ENOTDIR: return "Den Pfad " + shown + " gibt es nicht: ein Teil davor ist kein Verzeichnis.";
    case EACCES:
    case EPERM: return "Die Datei " + shown + " darf nicht gelesen werden (keine Leseberechtigung).";
    // The same sentence as for FileCause::Directory, so the user sees no difference between a
    // folder found by its kind and one the system refused.
    case EISDIR: return shown + " ist ein Verzeichnis, keine Datei.";
    default: return "Die Datei " + shown + " lässt sich nicht lesen: " + SystemErrorWords(problem.error) + ".";
    }
}

std::string WriteProblemCause(const FileProblem& problem)
{
    if (problem.cause != FileCause::System)
        return std::string("das ist ") + KindWords(problem.cause);
    switch (problem.error) {
    // Writing creates a file that is missing, so ENOENT is put down to the folder here, while
    // ReadProblemText blames the file.
    case ENOENT: return "den Ordner gibt es nicht";
    case EACCES:
    case EPERM: return "keine Schreibberechtigung für den Ordner oder die Datei";
    default: return SystemErrorWords(problem.error);
    }
}

std::string WriteProblemText(const FileProblem& problem, const std::string& shown)
{
    return "Die Datei " + shown + " ließ sich nicht schreiben: " + WriteProblemCause(problem) + ".";
}

}  // namespace termwerk::files
