#include "platform/storage/Files.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

/// Thrown for a path that holds something other than what was asked for, such as a FIFO in a file's place.
class WrongKind : public std::runtime_error {
public:
    explicit WrongKind(mode_t wanted)
        : std::runtime_error(wanted == S_IFDIR ? "it is not a folder" : "it is not a regular file") {}
};

/// Thrown for a file longer than the reader takes.
class TooLong : public std::runtime_error {
public:
    explicit TooLong(size_t longest) : std::runtime_error(fmt::format("it is longer than {} bytes", longest)) {}
};

/// An open file or folder. Each step throws a std::system_error when it fails, and opening throws WrongKind when the
/// path holds another kind of thing: a FIFO or a device would block or misbehave, so it is never read or written.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t kind = S_IFREG) {
        struct stat status {};
        if (stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) != kind) throw WrongKind(kind);
        // Not blocking, in case something else has taken the file's place since.
        m_Descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        Check(m_Descriptor);
        try {
            Check(fstat(m_Descriptor, &status));
            if ((status.st_mode & S_IFMT) != kind) throw WrongKind(kind);
            Check(fcntl(m_Descriptor, F_SETFL, fcntl(m_Descriptor, F_GETFL) & ~O_NONBLOCK));
        } catch (...) {
            close(m_Descriptor);
            throw;
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }

    /// Throws TooLong, before reading, for a file longer than `longest`, and also should it grow past it meanwhile.
    std::string ReadAll(size_t longest) const {
        struct stat status {};
        Check(fstat(m_Descriptor, &status));
        if (static_cast<std::uintmax_t>(status.st_size) > longest) throw TooLong(longest);
        std::string content;
        std::array<char, 65536> block;
        while (const size_t count = Retry([&] { return read(m_Descriptor, block.data(), block.size()); })) {
            if (count > longest - content.size()) throw TooLong(longest);
            content.append(block.data(), count);
        }
        return content;
    }
    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            content.remove_prefix(Retry([&] { return write(m_Descriptor, content.data(), content.size()); }));
        }
    }
    void Sync() const { Check(fsync(m_Descriptor)); }
    void Close() { Check(close(std::exchange(m_Descriptor, -1))); }

private:
    static void Check(ssize_t result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
    }
    template <class Transfer>
    static size_t Retry(Transfer transfer) {
        ssize_t count = transfer();
        while (count < 0 && errno == EINTR) count = transfer();
        Check(count);
        return static_cast<size_t>(count);
    }

    int m_Descriptor = -1;
};

/// None when the steps succeed; otherwise the line that says why they failed.
template <class Steps>
std::optional<std::string> Failure(std::string_view verb, const fs::path& file, Steps steps) {
    try {
        steps();
        return std::nullopt;
    } catch (const std::system_error& error) {
        return fmt::format("Files: could not {} {}: {}", verb, file.string(), error.code().message());
    } catch (const std::runtime_error& error) {  // WrongKind, TooLong
        return fmt::format("Files: could not {} {}: {}", verb, file.string(), error.what());
    }
}

template <class Steps>
bool Attempt(std::string_view verb, const fs::path& file, Steps steps) {
    const auto failure = Failure(verb, file, steps);
    if (failure) Log::Error("{}", *failure);
    return !failure;
}

fs::path MakeFolderOf(const fs::path& file) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    return folder;
}

/// Makes a rename last through a power cut. Some file systems cannot, and the file is in place either way.
void SyncFolder(const fs::path& folder) {
    try {
        OpenFile(folder, O_RDONLY | O_DIRECTORY, S_IFDIR).Sync();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    }
}

}  // namespace

const fs::path& Files::DataFolder() {
    return dataFolder;
}

void Files::SetDataFolder(const fs::path& folder) {
    dataFolder = folder;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<DateTime> Files::CreationTime(const fs::path& file) {
    struct statx status {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) return std::nullopt;
    const statx_timestamp time = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
    return Clock::UnixEpoch().AddSeconds(static_cast<double>(time.tv_sec));
}

std::optional<std::string> Files::Read(const fs::path& file, size_t longest) {
    std::optional<std::string> content;
    if (Exists(file)) Attempt("read", file, [&] { content = OpenFile(file, O_RDONLY).ReadAll(longest); });
    return content;
}

bool Files::Write(const fs::path& file, std::string_view content) {
    const auto failure = WriteAway(file, content);
    if (failure) Log::Error("{}", *failure);
    return !failure;
}

std::optional<std::string> Files::WriteAway(const fs::path& file, std::string_view content) {
    const fs::path aside = fs::path(file) += ".new";
    const auto failure = Failure("write", file, [&] {
        const fs::path folder = MakeFolderOf(file);
        // A new file of our own: whatever was left under that name, a link above all, could carry the content away.
        if (unlink(aside.c_str()) != 0 && errno != ENOENT) throw std::system_error(errno, std::generic_category());
        OpenFile output(aside, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        output.WriteAll(content);
        output.Sync();
        output.Close();
        fs::rename(aside, file);
        SyncFolder(folder);
    });
    if (failure) unlink(aside.c_str());
    return failure;
}

bool Files::Append(const fs::path& file, std::string_view content) {
    return Attempt("append to", file, [&] {
        MakeFolderOf(file);
        // Never through a link left there, which could carry the lines out of the data folder.
        OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
        const auto sizeBefore = fs::file_size(file);
        try {
            output.WriteAll(content);
            output.Close();
        } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch)
            std::error_code ignored;
            fs::resize_file(file, sizeBefore, ignored);  // Half a record would spoil the next one too.
            throw;
        }
    });
}

bool Files::Delete(const fs::path& file) {
    return Attempt("delete", file, [&] { fs::remove(file); });
}

bool Files::SetAside(const fs::path& file) {
    const auto numbered = [&](int number) { return fmt::format("{}.damaged-{}", file.string(), number); };
    int number = 1;
    while (Exists(numbered(number))) ++number;
    return Attempt("set aside", file, [&] {
        fs::rename(file, numbered(number));
        Log::Warning("Files: the damaged file is kept as {}", numbered(number));
    });
}
