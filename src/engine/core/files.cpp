/*
 * Reads and writes whole files through POSIX calls and reports failures as error codes.
 * WriteSafely writes the new bytes to a staging file, syncs it and only then renames it over the
 * target, so a failed write leaves the old file as it was.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Engine::Files {
namespace {

// Call it straight after the failing call, since the next one may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    std::error_code Sync() const { return fsync(descriptor) == 0 ? std::error_code() : LastError(); }

    std::error_code ReadAll(std::string& bytes) const {
        // The size only saves regrowing; the loop below still reads until `read` returns 0.
        if (struct stat info; fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(info.st_size);
        char block[16384];
        while (const ssize_t count = read(descriptor, block, sizeof block)) {
            if (count > 0) bytes.append(block, count);
            // A read broken off by a signal is simply tried again.
            if (count < 0 && errno != EINTR) return LastError();
        }
        return {};
    }

    // One write may take only part: if 4096 of 10000 bytes go out, the loop carries on with the
    // other 5904.
    std::error_code WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) return LastError();
        }
        return {};
    }

private:
    int descriptor;
};

}  // namespace

// `error`, when given, is also set on success, to no error. Bytes read before a failure are
// dropped.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code* error) {
    std::string bytes;
    const OpenFile file(path, O_RDONLY);
    const std::error_code result = file.IsOpen() ? file.ReadAll(bytes) : LastError();
    if (error) *error = result;
    if (result) return std::nullopt;
    return bytes;
}

std::error_code WriteSynced(const std::filesystem::path& path, std::string_view bytes) {
    // Whatever stands at the path is replaced and never written through: a pipe there would block the write for good,
    // and a link would carry it into another file.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
    // O_EXCL makes this fail if something new has appeared at the path since the unlink.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) return LastError();
    std::error_code error = file.WriteAll(bytes);
    // The bytes must be on the disk before a rename can put them in the place of the old ones.
    if (!error) error = file.Sync();
    if (error) unlink(path.c_str());
    return error;
}

// A rename swaps the file in one step, but only works within one file system.
std::error_code Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) return error;

    // The move has happened whatever follows, and some file systems cannot sync a folder.
    if (const OpenFile folder(to.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen()) folder.Sync();
    return {};
}

std::error_code WriteSafely(const std::filesystem::path& path, std::string_view bytes, std::filesystem::path staging) {
    // For "saves/a.json" this is "saves/.a.json.new", in the same folder so that the rename can
    // work. A caller's own staging path has to be on the target's file system too.
    if (staging.empty()) staging = path.parent_path() / ("." + path.filename().string() + ".new");
    if (const std::error_code error = WriteSynced(staging, bytes)) return error;
    const std::error_code error = Replace(staging, path);
    if (error) unlink(staging.c_str());
    return error;
}

}  // namespace Engine::Files
