/*
 * Reads, replaces, appends to and sets aside whole files with POSIX calls, reporting failures as
 * exceptions. Read and Append open through OpenRegular, which checks the kind of file on the open
 * descriptor, while WriteAtomically builds a new file beside the target and renames it into place.
 * Fd owns the descriptors, so each is closed when an exception leaves early.
 */
#include "engine/DurableFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <fmt/format.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

// The default `code` is evaluated at the call, before the formatting here can change errno.
// Callers whose errno means nothing pass their own code.
[[noreturn]] void ThrowErrno(std::string_view what, const std::filesystem::path& file, int code = errno) {
    throw std::system_error(code, std::generic_category(),
                            fmt::format("{} {}", what, file.filename().string()));
}

// Sole owner of a descriptor; -1 means it holds none. Moving empties the source, so the same
// number is not closed twice.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    Fd& operator=(Fd&&) = delete;
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closing reports write-back errors on some file systems, so it is checked.
    int Close() {
        int fd = _fd;
        // Forgotten before the result is known: Linux releases the number even when close fails,
        // and closing it again could hit a file opened since.
        _fd = -1;
        return ::close(fd);
    }

private:
    int _fd;
};

// Opens without blocking (a FIFO with no writer would wait for ever), then insists on a
// regular file and goes back to blocking reads and writes.
Fd OpenRegular(const std::filesystem::path& file, int flags, mode_t mode = 0) {
    Fd fd(::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
    if (fd.Get() < 0) ThrowErrno("cannot open", file);
    struct stat info {};
    // Asks the descriptor, not the path, so the file checked is the very one used later even if
    // the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno("cannot stat", file);
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error(fmt::format("{} is not a regular file", file.filename().string()));
    const int status = ::fcntl(fd.Get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.Get(), F_SETFL, status & ~O_NONBLOCK) != 0) ThrowErrno("cannot open", file);
    return fd;
}

// One write may take only part: of 10 bytes it may take 4, then done = 4 and the loop offers the
// other 6. A signal's interruption is retried. A write of 0 sets no errno, so it is reported as
// EIO instead of looping for ever.
void WriteAll(int fd, std::span<const std::byte> bytes, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) ThrowErrno("cannot write", file, put < 0 ? errno : EIO);
        done += static_cast<std::size_t>(put);
    }
}

// "<name>.tmp-<16 hex digits>": unguessable, so nobody can plant something there first.
std::filesystem::path FreshTempName(const std::filesystem::path& file) {
    static thread_local std::mt19937_64 gen{std::random_device{}()};
    auto name = file;
    name += fmt::format(".tmp-{:016x}", gen());
    return name;
}

} // namespace

std::vector<std::byte> DurableFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Fd fd = OpenRegular(file, O_RDONLY);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno("cannot stat", file);
    // The negative test comes first because the cast would turn such a size into a huge number.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw std::runtime_error(fmt::format("file too large ({} bytes)", info.st_size));
    std::vector<std::byte> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::byte chunk[16384];
    for (;;) {
        auto got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", file);
        }
        if (got == 0) break;
        // The file can grow after fstat, so the limit is checked again for each chunk, before it
        // is stored.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            throw std::runtime_error(fmt::format("file too large (over {} bytes)", maxBytes));
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::string DurableFile::ReadText(const std::filesystem::path& file, std::size_t maxBytes) {
    const auto bytes = Read(file, maxBytes);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void DurableFile::WriteAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes,
                                  const std::filesystem::path& timesOf) {
    struct stat source {};
    // Done before anything is created, so a missing `timesOf` leaves no temporary file behind.
    if (!timesOf.empty() && ::stat(timesOf.c_str(), &source) != 0) ThrowErrno("cannot stat", timesOf);
    std::filesystem::path temp;
    int fdNumber = -1;
    // A clash with a fresh random name is all but impossible; a few tries cover it.
    for (int attempt = 0; attempt < 8 && fdNumber < 0; ++attempt) {
        temp = FreshTempName(file);
        // O_EXCL fails with EEXIST when the name is taken, which is the one error worth another
        // name; others throw at once. The temporary file shares the target's folder because rename
        // cannot cross file systems.
        fdNumber = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fdNumber < 0 && errno != EEXIST) ThrowErrno("cannot create a temporary file for", file);
    }
    if (fdNumber < 0) ThrowErrno("cannot create a temporary file for", file);
    {
        Fd fd(fdNumber);
        try {
            WriteAll(fd.Get(), bytes, file);
            if (!timesOf.empty()) {
                // The first entry is the access time, left alone, the second the last-write time.
                // They are set after the data because writing would update the time again.
                const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
                if (::futimens(fd.Get(), times) != 0) ThrowErrno("cannot set the time of", file);
            }
            // The sync must precede the rename; otherwise a crash could leave the new name on data
            // that never reached the disk.
            if (::fsync(fd.Get()) != 0) ThrowErrno("cannot sync", file);
            if (fd.Close() != 0) ThrowErrno("cannot close", file);
            if (::rename(temp.c_str(), file.c_str()) != 0) ThrowErrno("cannot replace", file);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    auto folder = file.parent_path();
    if (folder.empty()) folder = ".";
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename itself is durable only once the folder is synced. A throw here comes after the
    // replacement, so `file` already has the new contents.
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) ThrowErrno("cannot sync the folder of", file);
}

void DurableFile::Append(const std::filesystem::path& file, std::string& pending) {
    Fd fd = OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT, 0644);
    while (!pending.empty()) {
        auto put = ::write(fd.Get(), pending.data(), pending.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) ThrowErrno("cannot write", file, put < 0 ? errno : EIO);
        // Drops just the part that was written: if 3 of 8 bytes went out before an error,
        // `pending` keeps the last 5.
        pending.erase(0, static_cast<std::size_t>(put));
    }
    if (fd.Close() != 0) ThrowErrno("cannot close", file);
}

bool DurableFile::IsOtherThanRegular(const std::filesystem::path& file) {
    std::error_code ec;
    // Does not follow links, so a link to a regular file counts as something else. A status that
    // cannot be read gives false.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec) return false;
    return status.type() != std::filesystem::file_type::not_found &&
           status.type() != std::filesystem::file_type::regular;
}

std::filesystem::path DurableFile::MoveAside(const std::filesystem::path& file,
                                             std::chrono::system_clock::time_point now) {
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 0 for the month prints as 01.
    auto stem = fmt::format("{}.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", file.filename().string(),
                            local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    auto target = file.parent_path() / stem;
    std::error_code ec;
    // Tries the plain name, then "-2", "-3" and so on, since rename would silently replace an
    // existing file. A dangling link counts as taken too, because the link itself is examined.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n)
        target = file.parent_path() / fmt::format("{}-{}", stem, n);
    std::filesystem::rename(file, target, ec);
    if (ec) throw std::system_error(ec, fmt::format("cannot move aside {}", file.filename().string()));
    return target;
}

} // namespace Engine
