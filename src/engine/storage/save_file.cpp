/*
 * Holds all saved entries in memory and writes the whole file anew at each commit. Put and Copy
 * pass through Replace, which ends in Commit; inside Together that does nothing until the
 * outermost batch closes. Commit writes a temporary file, flushes it and renames it over the old
 * one, so the order of these steps is what keeps a complete file under the real name. An empty
 * path turns off both reading and writing.
 */
#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Hundreds of times what a game writes.
constexpr std::uintmax_t LargestFile = 4 << 20;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteDurably(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::error_code error;
    // A write may take only part of the bytes: if 4 of 10 go out, the loop carries on with the
    // other 6. One interrupted by a signal is tried again.
    while (!bytes.empty() && !error) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(std::size_t(written));
        } else if (errno != EINTR) {
            error = LastError();
        }
    }
    // The bytes must be on the disk before the caller renames the file, or a power cut could leave
    // the new name on incomplete contents.
    if (!error && fsync(file) != 0) error = LastError();
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// A rename outlasts a power cut only once its folder has been flushed too.
void FlushFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {
    std::error_code error;
    if (!path_.empty() && fs::exists(path_, error)) Read();
}

void SaveFile::Read() {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path_, error);
    // Checked before the size is used to allocate the buffer.
    if (error || size > LargestFile) return SetAsideDamagedFile();

    std::string document(size, '\0');
    std::ifstream(path_, std::ios::binary).read(document.data(), std::streamsize(size));
    // An empty file does not parse either, so it is set aside too. After a short read the zero
    // bytes left in the buffer make the parse fail.
    std::optional<SaveValue> parsed = SaveValue::Parse(document);
    if (!parsed || parsed->Is != SaveValue::Kind::Map) return SetAsideDamagedFile();
    entries_ = std::move(*parsed);
}

void SaveFile::SetAsideDamagedFile() {
    std::error_code error;
    std::string refuge = path_ + ".damaged";
    // Earlier refuges are kept: the names run .damaged, .damaged.2, .damaged.3 until one is free.
    for (int n = 2; fs::exists(refuge, error); ++n) refuge = fmt::format("{}.damaged.{}", path_, n);
    fs::rename(path_, refuge, error);
    if (!error) return log::Error("The save file cannot be read and was set aside as {}; starting afresh", refuge);

    log::Error("The save file {} can be neither read nor set aside ({}); nothing will be saved", path_,
               error.message());
    // With no path Commit returns early, which keeps the unreadable file from being overwritten.
    path_.clear();
}

void SaveFile::Put(std::string_view key, std::string tag, SaveValue value) {
    SaveValue entry{SaveValue::Kind::Map};
    // Load reads only the "value" field and does not compare this tag.
    entry.Append(SaveValue::Text("__type"), SaveValue::Text(std::move(tag)));
    entry.Append(SaveValue::Text("value"), std::move(value));
    Replace(key, std::move(entry));
}

void SaveFile::Copy(std::string_view from, std::string_view to) {
    const SaveValue* entry = entries_.Find(from);
    // The entry is copied first, because Replace moves the contents out of entries_, where `entry`
    // points.
    Replace(to, entry ? std::optional(*entry) : std::nullopt);
}

void SaveFile::Replace(std::string_view key, std::optional<SaveValue> entry) {
    // The entry written last comes first.
    SaveValue all{SaveValue::Kind::Map};
    if (entry) all.Append(SaveValue::Text(std::string(key)), std::move(*entry));
    // With keys a, b, c, replacing b gives b, a, c; passing no entry removes it and gives a, c.
    for (std::size_t i = 0; i < entries_.Keys.size(); ++i) {
        if (entries_.Keys[i].Content != key) all.Append(std::move(entries_.Keys[i]), std::move(entries_.Items[i]));
    }
    entries_ = std::move(all);
    Commit();
}

void SaveFile::Together(const std::function<void()>& write) {
    // A count rather than a flag, so that the end of an inner batch does not commit while an outer
    // one is open.
    ++openBatches_;
    write();
    --openBatches_;
    Commit();
}

void SaveFile::Commit() {
    if (openBatches_ > 0 || path_.empty()) return;
    // Counts attempts, including those that fail below.
    ++commitCount_;

    std::error_code error;
    const fs::path folder = fs::absolute(path_, error).parent_path();
    // It lies in the same folder because a rename can replace a file in one step only within one
    // file system.
    const std::string temporary = path_ + ".tmp";
    fs::create_directories(folder, error);
    // This overwrites any error from creating the folder; if the folder is missing, opening the
    // file fails and reports it.
    error = WriteDurably(temporary, entries_.Write());
    if (!error) fs::rename(temporary, path_, error);
    if (!error) return FlushFolder(folder);

    log::Error("Could not save to {}: {}", path_, error.message());
    unlink(temporary.c_str());
}

void SaveFile::DeleteFile() {
    entries_ = {SaveValue::Kind::Map};
    std::error_code error;
    if (!path_.empty()) fs::remove(path_, error);
    if (error) log::Error("Could not delete {}: {}", path_, error.message());
}

}  // namespace engine
