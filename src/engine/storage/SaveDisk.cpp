#include "engine/storage/SaveDisk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PreviousEnding = ".previous";

fs::path Beside(fs::path path, std::string_view ending) {
    return path += ending;
}

void Require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

}  // namespace

bool SaveDisk::IsInside(const std::string& file) {
    const fs::path path(file);
    const auto isPlain = [](const fs::path& name) { return name != "." && name != ".."; };
    return path.is_relative() && path.has_filename() && std::ranges::all_of(path, isPlain) &&
           file.find('\0') == std::string::npos;
}

fs::path SaveDisk::PathOf(const std::string& file) {
    if (!IsInside(file)) throw std::invalid_argument(fmt::format("\"{}\" is not a file of the save folder", file));
    return Run::Current().setup.saveFolder / file;
}

std::optional<std::string> SaveDisk::Read(const std::string& file, Version version) const {
    if (version == Version::Current && _unstored.contains(file)) return _unstored.at(file).text;
    const fs::path path = Beside(PathOf(file), version == Version::Previous ? PreviousEnding : "");
    if (std::error_code error; fs::status(path, error).type() == fs::file_type::not_found) return std::nullopt;
    // A file that cannot be read comes out empty, and so counts as damaged rather than as absent.
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void SaveDisk::Store(const std::string& file, std::string text) {
    PathOf(file);
    _unstored[file].text = std::move(text);
    for (auto entry = _unstored.begin(); entry != _unstored.end();) {
        entry = TryStore(entry->first, entry->second) ? _unstored.erase(entry) : std::next(entry);
    }
}

void SaveDisk::Repair(const std::string& file, std::string text) {
    PathOf(file);
    _unstored[file].replacesDamaged = true;
    Store(file, std::move(text));
}

bool SaveDisk::TryStore(const std::string& file, Unstored& unstored) const {
    const fs::path path = PathOf(file);
    const fs::path temporary = Beside(path, ".new");
    try {
        Begin(Operation::CreateFolder);
        fs::create_directories(path.parent_path());
        WriteSynced(temporary, unstored.text);
        if (unstored.replacesDamaged) SetAside(path);
        unstored.replacesDamaged = false;
        KeepPrevious(path);
        Begin(Operation::Replace);
        fs::rename(temporary, path);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (!std::exchange(unstored.failureLogged, true)) {
            Log::Warning(fmt::format("Could not store {} ({}); the next store tries again.", file, error.what()));
        }
        return false;
    }
    if (unstored.failureLogged) Log::Info(fmt::format("{} is stored now.", file));
    return true;
}

void SaveDisk::SetAside(const fs::path& path) const {
    if (!fs::exists(path)) return;
    Begin(Operation::SetAside);
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = Beside(path, fmt::format(".damaged-{}", number));
    }
    fs::rename(path, aside);
    Log::Info(fmt::format("The damaged file is kept as {}.", aside.string()));
}

void SaveDisk::WriteSynced(const fs::path& path, const std::string& text) const {
    Begin(Operation::Open);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "wb"), &std::fclose);
    Require(stream != nullptr);
    Begin(Operation::Write);
    Require(std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() && std::fflush(stream.get()) == 0);
    Begin(Operation::Sync);
    Require(fsync(fileno(stream.get())) == 0);
}

void SaveDisk::KeepPrevious(const fs::path& path) const {
    if (!fs::exists(path)) return;
    Begin(Operation::KeepPrevious);
    // A second name, not a rename, so that the file is there at every moment. Some file systems can only copy.
    const fs::path previous = Beside(path, PreviousEnding);
    fs::remove(previous);
    std::error_code noLink;
    fs::create_hard_link(path, previous, noLink);
    if (noLink) fs::copy_file(path, previous);
}

void SaveDisk::Begin(Operation operation) const {
    if (failsWhen && failsWhen(operation)) {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), std::string(EnumName(operation)));
    }
}

}  // namespace Engine
