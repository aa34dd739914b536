/*
 * Checks that ParseJson accepts nesting up to maxJsonDepth and refuses one level more, by throwing
 * or by returning a discarded value. Nested builds the deep texts, and arrays and objects count
 * alike. The last test fixes which error wins when a text is malformed as well.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Nested(2, "1") gives [[1]].
std::string Nested(int levels, std::string_view inside = "") {
    return std::string(levels, '[') + std::string(inside) + std::string(levels, ']');
}

TEST(Json, TextsThatNestTooDeeplyAreRefusedWithoutExhaustingTheStack) {
    // In the last row the escaped backslash leaves the next quote free to close the string, so the
    // brackets after it count: 1 + maxJsonDepth is one too many.
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {Nested(maxJsonDepth), true},
        {Nested(maxJsonDepth + 1), false},
        {"{\"a\":" + Nested(maxJsonDepth - 1) + "}", true},
        {"{\"a\":" + Nested(maxJsonDepth) + "}", false},
        {Nested(60000), false},
        // Brackets in strings are letters, also after an escaped quote.
        {"[\"" + std::string(1000, '[') + "\"]", true},
        {"[\"\\\"" + std::string(1000, '{') + "\"]", true},
        {"[\"\\\\\"," + Nested(maxJsonDepth) + "]", false},
    };
    for (const auto& [text, read] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(!ParseJson(text, false).is_discarded(), read);
        if (!read) {
            EXPECT_THROW(ParseJson(text), std::exception);
        }
    }
}

TEST(Json, ATextThatIsNeitherJsonNorShallowIsRefusedForItsDepth) {
    for (const std::string& text :
         {"[1,," + Nested(maxJsonDepth + 1), "x" + Nested(maxJsonDepth + 1), Nested(maxJsonDepth + 1) + "x"}) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_TRUE(ParseJson(text, false).is_discarded());
        try {
            (void)ParseJson(text);
            // Without this line a text that is read would pass, as no catch block would run.
            ADD_FAILURE() << "read";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "the JSON text nests too deeply");
        }
    }
}

}  // namespace
}  // namespace Engine
