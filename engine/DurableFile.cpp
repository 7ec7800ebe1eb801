#include "engine/DurableFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <fmt/format.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

[[noreturn]] void ThrowErrno(std::string_view what, const std::filesystem::path& file) {
    int code = errno;
    throw std::system_error(code, std::generic_category(),
                            fmt::format("{} {}", what, file.filename().string()));
}

class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closing reports write-back errors on some file systems, so it is checked.
    int Close() {
        int fd = _fd;
        _fd = -1;
        return ::close(fd);
    }

private:
    int _fd;
};

} // namespace

std::vector<std::byte> DurableFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowErrno("cannot open", file);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno("cannot stat", file);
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
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            throw std::runtime_error(fmt::format("file too large (over {} bytes)", maxBytes));
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

void DurableFile::WriteAtomically(const std::filesystem::path& file, std::span<const std::byte> bytes) {
    auto temp = file;
    temp += ".tmp";
    {
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) ThrowErrno("cannot create", temp);
        auto fail = [&](std::string_view what) {
            int code = errno;
            ::unlink(temp.c_str());
            errno = code;
            ThrowErrno(what, temp);
        };
        std::size_t done = 0;
        while (done < bytes.size()) {
            auto put = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
            if (put < 0) {
                if (errno == EINTR) continue;
                fail("cannot write");
            }
            done += static_cast<std::size_t>(put);
        }
        if (::fsync(fd.Get()) != 0) fail("cannot sync");
        if (fd.Close() != 0) fail("cannot close");
        if (::rename(temp.c_str(), file.c_str()) != 0) fail("cannot replace");
    }
    auto folder = file.parent_path();
    if (folder.empty()) folder = ".";
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) ThrowErrno("cannot sync the folder of", file);
}

std::filesystem::path DurableFile::MoveAside(const std::filesystem::path& file,
                                             std::chrono::system_clock::time_point now) {
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto stem = fmt::format("{}.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", file.filename().string(),
                            local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    auto target = file.parent_path() / stem;
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = file.parent_path() / fmt::format("{}-{}", stem, n);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) throw std::system_error(ec, fmt::format("cannot move aside {}", file.filename().string()));
    return target;
}

} // namespace Engine
