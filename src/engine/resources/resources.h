#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

/// The resource "<path>.txt", or else "<path>.json", as it stands.
struct TextAsset {
    std::string text;

    static std::shared_ptr<TextAsset> LoadResource(const std::string& path);
};

/// Resources by path, such as "Sounds/Click": no extension, relative to the baked assets. Main thread only.
///
/// A resource is either registered by code (templates, data assets, controllers), or loaded on first use by its type's
/// `static std::shared_ptr<T> LoadResource(const std::string& path)`, which gives null when there is no such file and
/// throws when it is damaged. Either way it is shared and kept until the app ends.
namespace Resources {

namespace Detail {

using Loader = std::shared_ptr<void> (*)(const std::string& path);

void Register(std::type_index type, std::string_view path, std::shared_ptr<void> resource);
std::shared_ptr<void> Find(const std::type_info& type, std::string_view path, Loader loader, bool required);

template <class T>
std::shared_ptr<void> LoadAs([[maybe_unused]] const std::string& path) {
    if constexpr (requires { T::LoadResource(path); })
        return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<const T>(T::LoadResource(path)));
    else
        return nullptr;
}

}  // namespace Detail

/// A missing resource is an error in the log, and null.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::Find(typeid(T), path, Detail::LoadAs<T>, true));
}

/// Null, without a message, when it is missing.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::Find(typeid(T), path, Detail::LoadAs<T>, false));
}

/// Replaces what was at `path` for this type.
template <class T>
void Register(std::string_view path, std::shared_ptr<T> resource) {
    Detail::Register(typeid(T), path, std::const_pointer_cast<std::remove_const_t<T>>(std::move(resource)));
}

template <class T>
void Register(std::string_view path, T resource) {
    Register(path, std::make_shared<T>(std::move(resource)));
}

/// The folder "assets" beside the program.
const std::filesystem::path& Folder();

/// The bytes of a baked file, named with its extension. Nothing when it is missing or lies outside `Folder()`.
std::optional<std::string> ReadFile(std::string_view file);

}  // namespace Resources

}  // namespace Engine
