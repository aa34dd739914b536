#pragma once

#include <vector>

#include "framework/core/scriptable_singleton.h"

namespace KorvoEngine {

/// The app's version and the number of its build.
class CVersionAsset : public CScriptableSingleton<CVersionAsset> {
public:
    static constexpr CAssetPathAttribute assetPath{"VersionAsset"};

    bool turnOnPostBuild = false;
    int lastBuildId = 0;

    static std::shared_ptr<CVersionAsset> LoadResource(const std::string& path);

    /// The version text as the platform reports it.
    static std::string BundleVersion();
    /// That text without trailing points.
    static std::string GetVersion();
    /// Such as "1.2.0 (37)".
    std::string GetFullVersion() const;

    /// The numbers between the points, 0 for a part that is no number; none for an empty text.
    static std::vector<int> GetVersionArray(std::string_view version);
    /// Compares major and minor only, and is false when either version lacks one of them.
    static bool IsThereANewVersion(std::string_view newVer);
};

}  // namespace KorvoEngine
