#include "framework/core/version_asset.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/platform/app.h"
#include "framework/core/text_parsing.h"

namespace KorvoEngine {

std::shared_ptr<CVersionAsset> CVersionAsset::LoadResource(const std::string& path) {
    const auto file = Engine::Resources::TryLoad<Engine::TextAsset>(path);
    if (!file) return nullptr;
    const auto json = Engine::ParseJson(file->text);
    auto asset = std::make_shared<CVersionAsset>();
    json.at("turnOnPostBuild").get_to(asset->turnOnPostBuild);
    json.at("lastBuildId").get_to(asset->lastBuildId);
    return asset;
}

std::string CVersionAsset::BundleVersion() {
    return std::string(Engine::App::Version());
}

std::string CVersionAsset::GetVersion() {
    std::string version = BundleVersion();
    while (version.ends_with('.')) version.pop_back();
    return version;
}

std::string CVersionAsset::GetFullVersion() const {
    return fmt::format("{} ({})", GetVersion(), lastBuildId);
}

std::vector<int> CVersionAsset::GetVersionArray(std::string_view version) {
    std::vector<int> numbers;
    if (version.empty()) return numbers;
    for (const std::string_view part : Split(version, '.')) numbers.push_back(ParseNumber<int>(part).value_or(0));
    return numbers;
}

bool CVersionAsset::IsThereANewVersion(std::string_view newVer) {
    const std::vector<int> current = GetVersionArray(BundleVersion());
    const std::vector<int> offered = GetVersionArray(newVer);
    if (current.size() < 2 || offered.size() < 2) return false;
    const auto rank = [](const std::vector<int>& parts) { return std::int64_t{parts[0]} * 1000 + parts[1]; };
    return rank(offered) > rank(current);
}

}  // namespace KorvoEngine
