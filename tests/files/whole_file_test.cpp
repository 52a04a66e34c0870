/*
 * Checks reading and writing whole files against the real file system, and the German sentences
 * that report a failure. The tests that touch files work in a folder of their own and look at the
 * result through plain streams and directory listings, not through the code under test. A failure
 * is compared as a cause plus, for system errors, an errno value; the last test turns such pairs
 * into words without touching a file. The code needs a POSIX system with /dev/null and /dev/full.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/whole_file.hpp"

namespace termwerk::files {

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed at the end.
struct Folder {
    // The process number keeps test processes that run side by side apart, the test name keeps
    // tests within one process apart. current_test_info() is null outside a running test, so a
    // Folder can only be made inside one.
    fs::path path = fs::temp_directory_path() / ("termwerk-files-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder()
    {
        // An earlier process with the same number may have died before its destructor ran. Its
        // leftovers have to go, or Names() would list them.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// A file that cannot be opened reads as an empty string, so only a comparison with non-empty text
// proves that it exists.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Truncates an existing file in place, so its mode stays. The temporary stream closes at the end
// of the statement, which flushes the text before the caller goes on.
void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

// A FIFO would wait for a writer, a device may never end: neither is read,
// and the check comes before opening, so the FIFO does not block the test.
TEST(WholeFile, ReadsOnlyRegularFiles)
{
    Folder folder;
    Put(folder / "f.pla", ".i 1\n");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder / "sock";
    // copy() adds no terminator; the zeroed address supplies it, so the path must be strictly
    // shorter than sun_path. A long temporary folder stops the test here instead of overrunning
    // the array.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        std::string path;
        FileProblem problem;
    } refused[] = {
        {folder / "fehlt.pla", {FileCause::System, ENOENT}},
        {folder / "f.pla/x", {FileCause::System, ENOTDIR}},
        {folder.path.string(), {FileCause::Directory}},
        {folder / "fifo", {FileCause::Fifo}},
        {"/dev/null", {FileCause::Device}},
        {socketPath, {FileCause::Socket}},
    };
    for (const auto& c : refused) {
        const auto read = ReadRegularFile(c.path, 100);
        ASSERT_TRUE(std::holds_alternative<FileProblem>(read)) << c.path;
        EXPECT_EQ(std::get<FileProblem>(read), c.problem) << c.path;
    }
    ::close(sock);

    // The file holds five bytes, fewer than the limit of 100, and comes back complete; with a
    // limit of 2 the call below returns three.
    EXPECT_EQ(std::get<std::string>(ReadRegularFile(folder / "f.pla", 100)), ".i 1\n");
    // One byte beyond the limit, so that the caller sees "too long".
    EXPECT_EQ(std::get<std::string>(ReadRegularFile(folder / "f.pla", 2)), ".i ");
}

TEST(WholeFile, ReplacesTheFileKeepingItsModeAndLinks)
{
    Folder folder;
    const std::string file = folder / "f.pla";
    ASSERT_EQ(WriteWholeFile(file, "neu\n"), std::nullopt);
    EXPECT_EQ(Contents(file), "neu\n");

    // The old text is longer than the five bytes written next, so a write that did not truncate
    // would leave a tail for Contents() to show.
    Put(file, "alt, und länger als das Neue\n");
    // Mode 0640 differs from 0600 and 0644, common modes of a newly made file, so a mode that is
    // not carried over shows up.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(WriteWholeFile(file, "zwei\n"), std::nullopt);
    EXPECT_EQ(Contents(file), "zwei\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Through a link: the link stays a link, its target gets the text.
    fs::create_symlink("f.pla", folder.path / "link.pla");
    ASSERT_EQ(WriteWholeFile(folder / "link.pla", "drei\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder.path / "link.pla"));
    EXPECT_EQ(Contents(file), "drei\n");

    // A device is written in place, not replaced by a file.
    EXPECT_EQ(WriteWholeFile("/dev/null", "x"), std::nullopt);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"f.pla", "link.pla"}));
}

TEST(WholeFile, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    Folder folder;
    const std::string file = folder / "volladdierer.pla";
    const std::string old = ".i 3\n.o 2\n001 10\n.e\n";
    Put(file, old);

    const struct {
        std::string path;
        FileProblem problem;
    } cases[] = {
        {folder / "fehlt/x.pla", {FileCause::System, ENOENT}},
        {folder / "volladdierer.pla/x.pla", {FileCause::System, ENOTDIR}},
        {folder.path.string(), {FileCause::Directory}},
        {"/dev/full", {FileCause::System, ENOSPC}},
        {"", {FileCause::System, ENOENT}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteWholeFile(c.path, "neu\n"), c.problem) << c.path;

    // The disk runs full halfway: a file size limit makes the write fail as
    // a full disk would, in a child so that the limit stays there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return from the test: that would run Folder's destructor and delete the
    // files the parent still checks. _exit() skips destructors and exit handlers, and passes the
    // errno up as the exit code, with 0 for a write that succeeded.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The 65536 bytes written are sixteen times this limit, so the file cannot be completed.
        // With SIGXFSZ ignored, passing the limit gives EFBIG instead of killing the process.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto problem = WriteWholeFile(file, std::string(65536, '1'));
        ::_exit(problem ? problem->error : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Contents(file), old);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"volladdierer.pla"});
}

// The caller supplies the quotes around the name. ENOENT reads differently on each side: reading
// misses the file itself, while writing would create the file and so misses its folder.
TEST(FileProblem, EveryCauseInWords)
{
    const struct {
        FileProblem problem;
        std::string read;
        std::string write;
    } cases[] = {
        {{FileCause::System, ENOENT},
         "Die Datei \"x\" gibt es nicht.",
         "Die Datei \"x\" ließ sich nicht schreiben: den Ordner gibt es nicht."},
        {{FileCause::System, EACCES},
         "Die Datei \"x\" darf nicht gelesen werden (keine Leseberechtigung).",
         "Die Datei \"x\" ließ sich nicht schreiben: keine Schreibberechtigung für den Ordner oder die Datei."},
        {{FileCause::System, EIO},
         "Die Datei \"x\" lässt sich nicht lesen: Ein-/Ausgabefehler des Datenträgers.",
         "Die Datei \"x\" ließ sich nicht schreiben: Ein-/Ausgabefehler des Datenträgers."},
        {{FileCause::System, ENOSPC},
         "Die Datei \"x\" lässt sich nicht lesen: der Datenträger ist voll.",
         "Die Datei \"x\" ließ sich nicht schreiben: der Datenträger ist voll."},
        {{FileCause::System, EROFS},
         "Die Datei \"x\" lässt sich nicht lesen: das Dateisystem ist schreibgeschützt.",
         "Die Datei \"x\" ließ sich nicht schreiben: das Dateisystem ist schreibgeschützt."},
        {{FileCause::System, EFBIG},
         "Die Datei \"x\" lässt sich nicht lesen: die Datei wird zu groß.",
         "Die Datei \"x\" ließ sich nicht schreiben: die Datei wird zu groß."},
        {{FileCause::Directory},
         "\"x\" ist ein Verzeichnis, keine Datei.",
         "Die Datei \"x\" ließ sich nicht schreiben: das ist ein Verzeichnis."},
        {{FileCause::Fifo},
         "\"x\" ist eine benannte Pipe (FIFO), keine Datei.",
         "Die Datei \"x\" ließ sich nicht schreiben: das ist eine benannte Pipe (FIFO)."},
        {{FileCause::Device},
         "\"x\" ist ein Gerät, keine Datei.",
         "Die Datei \"x\" ließ sich nicht schreiben: das ist ein Gerät."},
        {{FileCause::Socket},
         "\"x\" ist ein Socket, keine Datei.",
         "Die Datei \"x\" ließ sich nicht schreiben: das ist ein Socket."},
        // An errno without words of its own still gets a phrase, and its number.
        {{FileCause::System, 9999},
         "Die Datei \"x\" lässt sich nicht lesen: ein Fehler des Systems (Nummer 9999).",
         "Die Datei \"x\" ließ sich nicht schreiben: ein Fehler des Systems (Nummer 9999)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadProblemText(c.problem, "\"x\""), c.read);
        EXPECT_EQ(WriteProblemText(c.problem, "\"x\""), c.write);
    }
}

}  // namespace termwerk::files
