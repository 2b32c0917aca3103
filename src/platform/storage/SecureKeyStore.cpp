/*
 * Keeps secrets in a map that mirrors a small text file, with keys and values written as hex. The
 * constructor loads the file once through Load, which checks the opened file before parsing it and
 * otherwise moves it aside and starts empty. Get reads only the map. Set and Delete change a copy,
 * hand it to Persist and adopt it only when the file has been replaced, so map and file stay in
 * step.
 */
#include "platform/storage/SecureKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/log/LogSink.h"
#include "platform/storage/StorageFiles.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {
constexpr std::string_view Header = "tyrantfall-keys 1\n";

// High digit first, so "a\n" becomes "610a". Encoded text holds no space or newline, which leaves
// both free as separators in the file.
std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Read as unsigned: a negative char would give a negative index into the digits.
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Accepts just the lower-case digits that Hex writes; -1 marks anything else.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Empty text decodes to an empty string, so empty values survive a round trip. After a false
// return, out may hold the bytes decoded so far.
bool Unhex(std::string_view text, std::string& out) {
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// One "<hex key> <hex value>" line per entry after the header.
bool ParseFile(std::string_view text, std::map<std::string, std::string, std::less<>>& values) {
    // substr clips at the end of the text, so a file shorter than the header, even an empty one,
    // simply fails to match.
    if (text.substr(0, Header.size()) != Header) return false;
    text.remove_prefix(Header.size());
    while (!text.empty()) {
        const auto end = text.find('\n');
        // The last line must end in a newline too, which exposes a file that was cut off in the
        // middle of an entry.
        if (end == std::string_view::npos) return false;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const auto space = line.find(' ');
        std::string key, value;
        if (space == std::string_view::npos || !Unhex(line.substr(0, space), key) || !Unhex(line.substr(space + 1), value)) {
            return false;
        }
        // If a key appears twice, the later line wins.
        values.insert_or_assign(std::move(key), std::move(value));
    }
    return true;
}

// write may take fewer bytes than asked, so the loop goes on with the rest; an interrupted call is
// repeated.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes the descriptor on each way out of a scope; a negative number means there is nothing to
// close.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership, so Persist can close the file itself and look at the result without a
    // second close in the destructor.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};
}  // namespace

SecureKeyStore::SecureKeyStore(fs::path file) : path_(std::move(file)) {
    if (!path_.parent_path().empty()) StorageFiles::EnsureFolder(path_.parent_path());
    Load();
}

fs::path SecureKeyStore::DefaultPath() { return StorageFiles::UserDataFolder() / "keys"; }

void SecureKeyStore::Load() {
    values_.clear();
    // values_ is already empty here, so returning through this leaves an empty store. If the file
    // could not be moved, the log line leaves out the new name.
    const auto setAside = [&](std::string_view tag, const std::string& why) {
        const auto aside = StorageFiles::MoveAside(path_, tag);
        Debug::LogError("Key store: refusing to read " + path_.string() + ": " + why +
                        (aside ? "; moved it to " + aside->string() + " and started empty" : ""));
    };
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the open from hanging
    // on a pipe that has no writer.
    Fd fd(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        // No file yet is the normal first start, so nothing is logged.
        if (errno == ENOENT || errno == ENOTDIR) return;
        if (errno == ELOOP) return setAside("insecure", "it is a symbolic link");
        return setAside("corrupt", std::string("cannot open it: ") + std::strerror(errno));
    }
    struct stat info {};
    // fstat asks about the open descriptor, not the path, so the checks below concern the very
    // file that is read afterwards.
    if (::fstat(fd.get(), &info) != 0) return setAside("corrupt", std::string("cannot stat it: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return setAside("insecure", "it is not a plain file");
    if (info.st_uid != ::geteuid()) return setAside("insecure", "it belongs to another user");
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return setAside("insecure", "its permissions let group or others access it");
    }
    // The limit is 1048576 bytes, and a file of exactly that size still passes. Checking it first
    // bounds the buffer allocated next.
    if (static_cast<std::size_t>(info.st_size) > MaxFileBytes) return setAside("corrupt", "it is too large");
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before its reported size; the length check after the loop then
        // rejects it.
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got != text.size()) return setAside("corrupt", "it could not be read whole");
    // Parsed into a local map, because ParseFile may have added some entries before it fails.
    Values parsed;
    if (!ParseFile(text, parsed)) return setAside("corrupt", "it is malformed");
    values_ = std::move(parsed);
}

std::optional<std::string> SecureKeyStore::Get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SecureKeyStore::Set(std::string_view key, std::string_view value) {
    // Work on a copy: if Persist fails, the old value stays both in memory and in the file.
    Values next = values_;
    next.insert_or_assign(std::string(key), std::string(value));
    if (!Persist(next)) return false;
    values_ = std::move(next);
    return true;
}

bool SecureKeyStore::Delete(std::string_view key) {
    const auto it = values_.find(key);
    // Nothing to remove, so the file is not rewritten.
    if (it == values_.end()) return true;
    Values next = values_;
    next.erase(std::string(key));
    if (!Persist(next)) return false;
    values_ = std::move(next);
    return true;
}

bool SecureKeyStore::Persist(const Values& values) {
    std::string text(Header);
    for (const auto& [key, value] : values) text += Hex(key) + " " + Hex(value) + "\n";

    static unsigned counter = 0;
    std::string temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        // For process 4711 and a file named "keys" the first name is "keys.tmp-4711-1". It lies in
        // the same folder because rename cannot cross file systems.
        temp = path_.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        // O_EXCL refuses a name that already exists, such as a leftover file; the loop then tries
        // the next number. Other errors end it at once.
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (raw < 0 && errno != EEXIST) break;
    }
    if (raw < 0) {
        Debug::LogError("Key store: cannot create " + temp + ": " + std::strerror(errno));
        return false;
    }
    Fd fd(raw);
    // fchmod sets the exact mode, since the umask may have removed bits at open. fsync must come
    // before the rename, or a power loss could leave the new name on incomplete contents.
    const bool written = ::fchmod(fd.get(), S_IRUSR | S_IWUSR) == 0 && WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    const int closed = ::close(fd.release());
    // rename is reached only if all earlier steps succeeded, so a failed write leaves the old file
    // untouched.
    if (!written || closed != 0 || ::rename(temp.c_str(), path_.c_str()) != 0) {
        Debug::LogError("Key store: cannot write " + path_.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string folder = path_.has_parent_path() ? path_.parent_path().string() : ".";
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place, so a failure here does not turn the result into false.
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

}  // namespace Platform
