/*
 * Scans a JSON text once, without parsing it, to tell whether its brackets nest too deeply.
 */
#include "engine/core/json.h"

namespace Engine {

bool NestsDeeperThan(std::string_view json, int levels) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > levels) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace Engine
