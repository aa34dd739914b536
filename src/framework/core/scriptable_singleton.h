#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/run_local.h"
#include "engine/core/type_name.h"
#include "engine/resources/resources.h"

namespace KorvoEngine {

/// The resource folder of a data asset.
struct CAssetPathAttribute {
    std::string_view path;
};

/// A data asset of which one exists, at the resource path "<folder>/<class name>". The subclass names its folder:
///
///     static constexpr CAssetPathAttribute assetPath{"Settings"};
///
/// The asset is registered by code, or read by the subclass's `LoadResource` (see `Engine::Resources`).
template <class T>
class CScriptableSingleton {
public:
    /// Null while the asset is missing; every access then tries again.
    static T* Instance() {
        if (!*instance) *instance = Engine::Resources::TryLoad<T>(ResourcePath());
        return instance->get();
    }

    static std::string ResourcePath() { return ResourcesFilePath() + "/" + FileName(); }
    static std::string FileName() { return Engine::ShortTypeName(typeid(T)); }
    static std::string FullFileName() { return FileName() + ".asset"; }
    static std::string ResourcesFilePath() { return std::string(T::assetPath.path); }
    static std::string FullProjectPath() { return "Resources/" + ResourcesFilePath() + "/" + FullFileName(); }

private:
    static inline Engine::RunLocal<std::shared_ptr<T>> instance;
};

/// Base of the data assets that hold a spreadsheet's rows.
class CSheetTableBase {
public:
    virtual ~CSheetTableBase() = default;
};

template <class T>
class CSheetTable : public CSheetTableBase {};

}  // namespace KorvoEngine
