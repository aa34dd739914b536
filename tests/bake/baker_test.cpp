/*
 * Tests baking with a small list format, first on single sources in memory, then on whole folders
 * on disk. The Source tests go through BakeText and BakeError. The Baker tests share a fixture
 * whose constructor has already baked two sources, so each starts from up-to-date outputs and
 * checks what further runs of BakeFolder do.
 */
#include "bake/baker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "bake_text.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// A format whose top lines name outputs; each holds the words of the lines under it, with a bar after each word.
void BakeList(Job& job) {
    for (const Line& line : Nest(job.ReadLines())) {
        Words words(line);
        const std::string name = words.Word();
        // A second word on a name line is an error, which the tests below use as a mistake that is
        // easy to place.
        words.End();
        std::string text;
        for (const Line& child : line.children)
            for (const std::string& word : child.words) text += word + "|";
        job.Write(name, text);
    }
}

TEST(Source, ExpandsIncludesVariablesAndMacros) {
    const Files outputs = BakeText(BakeList, "a/main.list", R"(
@include /shared.inc
@set pair x "y z"  // a comment
@file one $pair
@file two
)",
                                   {{"shared.inc", "@define file name rest...\n    ${name}_out\n      #1 $rest\n"}});
    // The quoted "y z" stays one word on its way through $pair and $rest. The second call leaves
    // $rest empty, so only #1 remains. Outputs land in a/, the folder of the source, although the
    // macro comes from the root.
    EXPECT_EQ(outputs, (Files{{"a/one_out", "#1|x|y z|"}, {"a/two_out", "#1|"}}));
}

TEST(Source, MistakesNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n// note\na b", "m.list:3: unexpected 'b'"},
        {"a\n  \"open", "m.list:2: the closing quote is missing"},
        {"$nothing", "m.list:1: $nothing is not set"},
        {"@include gone.inc", "m.list:1: cannot read gone.inc"},
        {"@include m.list", "m.list:1: includes or macros call each other without end"},
        {"@define m a\n  $a b\n@m", "m.list:3: @m takes: a"},
        {"@define m a\n  $a b\n@m 1", "m.list:2, from m.list:3: unexpected 'b'"},
        {"../out", "m.list: '../out' is not a file of the output folder"},
    };
    // A mistake inside a macro names the line of its body and that of the call, while a bad output
    // path names only the source.
    for (const auto& [text, error] : cases) EXPECT_EQ(BakeError(BakeList, "m.list", text), error);
}

class Baker : public testing::Test {
protected:
    Baker() {
        fs::create_directories(options.sourceFolder);
        Put("a.list", "a1\n  @include words.inc\na2");
        Put("b.list", "b");
        Put("words.inc", "old");
        EXPECT_EQ(BakeFolder(options).baked, (Names{"a.list", "b.list"}));
    }
    ~Baker() override { fs::remove_all(root); }

    void Put(const char* file, const char* text) { std::ofstream(options.sourceFolder / file) << text; }
    bool Made(const char* file) const { return fs::exists(options.outputFolder / file); }

    // The null function marks files that are read only through includes: they are neither baked
    // nor reported as an unknown extension.
    static constexpr Format formats[] = {{".list", BakeList}, {".inc", nullptr}};
    // The process id keeps test processes that run at the same time apart. `root` must be declared
    // before `options`, whose initializer builds on it.
    const fs::path root = fs::temp_directory_path() / ("baker_test_" + std::to_string(getpid()));
    Options options{root / "in", root / "out", formats, "1", 2};
};

// The steps build on each other, since each run brings the outputs up to date again. They change
// an include, remove an output and raise the version; only the last concerns both sources.
TEST_F(Baker, BakesOnlyWhatIsOutOfDate) {
    EXPECT_EQ(BakeFolder(options).baked, Names{});
    Put("words.inc", "newer");
    EXPECT_EQ(BakeFolder(options).baked, Names{"a.list"});
    fs::remove(options.outputFolder / "b");
    EXPECT_EQ(BakeFolder(options).baked, Names{"b.list"});
    options.version = "2";
    EXPECT_EQ(BakeFolder(options).baked, (Names{"a.list", "b.list"}));
}

TEST_F(Baker, DeletesStaleOutputsButNotThoseThatMovedToAnotherSource) {
    fs::remove(options.sourceFolder / "a.list");
    // a2 passes from the deleted a.list to b.list, so clearing up after the former must not remove
    // it. b goes because b.list no longer names it.
    Put("b.list", "a2");
    EXPECT_EQ(BakeFolder(options).errors, Names{});
    EXPECT_FALSE(Made("a1"));
    EXPECT_FALSE(Made("b"));
    EXPECT_TRUE(Made("a2"));
}

TEST_F(Baker, ReportsBadSourcesInEveryRunAndBakesTheRest) {
    Put("b.list", "b oops");
    Put("c.list", "c\na1");
    Put("d.what", "");
    const Names errors = {"b.list:1: unexpected 'oops'", "d.what: no format has this file extension",
                          "c.list: a1 is also made by a.list"};
    EXPECT_EQ(BakeFolder(options).errors, errors);
    // No source has changed since the first run, yet the errors must come again.
    EXPECT_EQ(BakeFolder(options).errors, errors);
    // The clash over a1 does not cost c.list its other output.
    EXPECT_TRUE(Made("c"));
}

}  // namespace
}  // namespace Bake
