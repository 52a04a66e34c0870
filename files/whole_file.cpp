#include "files/whole_file.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termwerk::files {

namespace {

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; close is where some file systems report a failed write.
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

FileCause KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileCause::Directory;
    if (S_ISFIFO(mode))
        return FileCause::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileCause::Device;
    if (S_ISSOCK(mode))
        return FileCause::Socket;
    return FileCause::Other;
}

FileProblem SystemProblem() { return {FileCause::System, errno}; }

// Every byte of `text` to `fd`; false with errno set when one write fails.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {  // nothing taken and no error: count it as a full disk
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a symbolic link leads to, so that saving keeps the link; the
// path itself when it is none or leads nowhere yet.
std::string Followed(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::optional<FileProblem> WriteInPlace(const std::string& path, std::string_view text)
{
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0 || !WriteAll(fd.get(), text))
        return SystemProblem();
    if (fd.Close() != 0)
        return SystemProblem();
    return std::nullopt;
}

// A new file next to `target` that no one else has: ".name.NNNNNN~".
std::variant<std::string, FileProblem> CreateTemporary(const std::string& target, int& fd)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device source;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "." + name + "." + std::to_string(source() % 1000000) + "~";
        // The mode before the umask, as for any new file.
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0)
            return candidate;
        if (errno != EEXIST)
            return SystemProblem();
    }
    return FileProblem{FileCause::System, EEXIST};
}

}  // namespace

std::variant<std::string, FileProblem> ReadRegularFile(const std::string& path, std::size_t limit)
{
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0)
        return SystemProblem();
    if (!S_ISREG(before.st_mode))
        return FileProblem{KindOf(before.st_mode)};
    // O_NONBLOCK: a FIFO put there since the check opens without waiting
    // for a writer, and the check below then refuses it.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return SystemProblem();
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0)
        return SystemProblem();
    if (!S_ISREG(opened.st_mode))
        return FileProblem{KindOf(opened.st_mode)};

    std::string text;
    char piece[65536];
    while (text.size() <= limit) {
        const std::size_t wanted = std::min(sizeof piece, limit + 1 - text.size());
        const ssize_t got = ::read(fd.get(), piece, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return SystemProblem();
        }
        if (got == 0)
            break;
        text.append(piece, static_cast<std::size_t>(got));
    }
    return text;
}

std::optional<FileProblem> WriteWholeFile(const std::string& path, std::string_view text)
{
    if (path.empty())
        return FileProblem{FileCause::System, ENOENT};
    const std::string target = Followed(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return FileProblem{FileCause::Directory};
    if (exists && !S_ISREG(old.st_mode))
        return WriteInPlace(target, text);

    int raw = -1;
    auto created = CreateTemporary(target, raw);
    if (const auto* problem = std::get_if<FileProblem>(&created))
        return *problem;
    const std::string temporary = std::get<std::string>(created);
    Descriptor fd(raw);
    const auto fail = [&temporary] {
        const FileProblem problem = SystemProblem();
        ::unlink(temporary.c_str());
        return problem;
    };
    if (exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return fail();
    if (!WriteAll(fd.get(), text) || ::fsync(fd.get()) != 0 || fd.Close() != 0)
        return fail();
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail();
    return std::nullopt;
}

}  // namespace termwerk::files
