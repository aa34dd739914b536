/*
 * Finds resources by type and path, and reads the files behind them. `Find` looks in the cache,
 * then calls the type's loader and registers what it returns, so later calls share one object.
 * Loaders such as `TextAsset::LoadResource` get their bytes through `ReadFile`, which resolves
 * names against `Folder`.
 */
#include "engine/resources/resources.h"

#include <SDL_filesystem.h>

#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

using ByPath = std::map<std::string, std::shared_ptr<void>, std::less<>>;

// Keyed by type first, so one path can hold a resource of each type.
RunLocal<std::map<std::type_index, ByPath>> cache;

}  // namespace

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::string& path) {
    for (const char* extension : {".txt", ".json"})
        if (auto text = Resources::ReadFile(path + extension))
            return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
    return nullptr;
}

void Resources::Detail::Register(std::type_index type, std::string_view path, std::shared_ptr<void> resource) {
    (*cache)[type].insert_or_assign(std::string(path), std::move(resource));
}

// Failures are not cached: a missing or damaged resource is tried again at the next call.
// `required` silences only the message for a missing one; an exception from the loader is logged
// either way.
std::shared_ptr<void> Resources::Detail::Find(const std::type_info& type, std::string_view path, Loader loader,
                                              bool required) {
    const ByPath& known = (*cache)[type];
    if (const auto found = known.find(path); found != known.end()) return found->second;

    try {
        if (auto loaded = loader(std::string(path))) {
            Register(type, path, loaded);
            return loaded;
        }
        if (required) Log::Error("Missing resource: {} \"{}\"", ShortTypeName(type), path);
    } catch (const std::exception& error) {
        Log::Error("Damaged resource: {} \"{}\": {}", ShortTypeName(type), path, error.what());
    }
    return nullptr;
}

const std::filesystem::path& Resources::Folder() {
    static const std::filesystem::path folder = [] {
        // SDL hands over ownership of this string, hence the deleter. If it returns null, the
        // working directory is used.
        const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
        return std::filesystem::path(base ? base.get() : ".") / "assets";
    }();
    return folder;
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
    // Normalized before the check, so that inner steps are resolved: "a/../b" becomes "b" and is
    // read, while "a/../../b" becomes "../b" and is refused.
    const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return Files::Read(Folder() / relative);
}

}  // namespace Engine
