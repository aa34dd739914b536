#pragma once

#include <map>
#include <string>

#include "bake/job.h"

namespace Bake {

using Files = std::map<std::string, std::string>;

/// Bakes `text`, as the source `name` among the files `others`, in memory. Gives the outputs by path.
inline Files BakeText(void (*bake)(Job&), const std::string& name, const std::string& text, Files others = {}) {
    others[name] = text;
    Job job(name, [&](const std::filesystem::path& file) {
        if (!others.contains(file)) throw Error("cannot read " + file.string());
        return others.at(file);
    });
    bake(job);
    return job.Outputs();
}

/// The message with which baking `text` fails; empty if it succeeds.
inline std::string BakeError(void (*bake)(Job&), const std::string& name, const std::string& text) {
    try {
        BakeText(bake, name, text);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

}  // namespace Bake
