/*
 * Checks translation tables and the service that reads them, from raw text up to labels in a built
 * scene. The first tests feed text straight to a table and look at which entries and modifiers
 * come out. The next compares the shipped tables with each other. The last two go through the
 * shared CTranslation service, one of them with two short tables of its own. Where the current
 * table has no usable text, the zh table answers.
 */
#include "engine/resources/resources.h"
#include "framework/core/text_parsing.h"
#include "framework/ui/translated_text.h"
#include "scenes/common/menus.h"
#include "support/app_test.h"

namespace KorvoEngine {
namespace {

using namespace Engine;
using namespace Scenes::Widgets;
using testing::ElementsAre;

TEST(TranslationTable, ReadsEntriesAndSkipsEverythingElse) {
    CTranslationData table;
    // Of these lines only "lines" and "fresh" become entries: an indent, a trailing semicolon, an
    // empty text or a missing middle field makes the parser skip a line. The backslash and n in
    // the raw string are two characters, which Parse turns into one line break.
    table.Parse(
        "Font:\"First\"\rFont:\"Second\"\r\n"
        R"("lines":"a: b":"one\ntwo"
"fresh":"":"to do <new>"
 "indented":"":"x"
"trailing":"":"x";
"empty":"":""
"short":"x")");
    EXPECT_EQ(table.CurrentFont(), "First");
    EXPECT_THAT(table.Entries(), ElementsAre(testing::Key("fresh"), testing::Key("lines")));
    EXPECT_EQ(table.GetText("lines"), "one\ntwo");
    // The <new> mark leaves the key without a text, so Entries lists it while GetText gives
    // nothing.
    EXPECT_EQ(table.GetText("fresh"), std::nullopt);

    // A repeated key throws. By then the entries of the earlier Parse are gone, the first "a"
    // stays and "b" is not reached.
    EXPECT_THROW(table.Parse("\"a\":\"\":\"1\"\n\"a\":\"\":\"2\"\n\"b\":\"\":\"3\""), std::invalid_argument);
    EXPECT_THAT(table.Entries(), ElementsAre(testing::Key("a")));
}

TEST(TranslationTable, TakesTheLastModifierField) {
    using enum TextShowModifier;
    // The pair is read from the last field after the text: 1 gives scale, 2 gives scaleToWidth,
    // and the number follows the semicolon. An unknown x becomes none yet keeps its 5, whereas a
    // third part, as in 1;2;3, leaves the number at 0.
    const std::pair<std::string, ShowModifier> cases[] = {
        {"", {none, 0}},
        {R"(:" +2 ;180")", {scaleToWidth, 180}},
        {R"(:"x;5")", {none, 5}},
        {R"(:"1;2;3")", {scale, 0}},
        {R"(:"1;5":"2;7")", {scaleToWidth, 7}},
    };
    for (const auto& [fields, expected] : cases) {
        CTranslationData table;
        table.Parse(R"("key":"":"text")" + fields);
        EXPECT_EQ(table.GetTextShowModififer("key"), expected) << fields;
    }
}

using Translation = Testing::AppTest;

TEST_F(Translation, TheShippedTablesAreWellFormedAndHaveTheSameKeys) {
    CTranslationData chinese;
    chinese.Load("zh");
    const auto languages = CTranslation::GetSuppotedLanguages().value();
    EXPECT_THAT(languages, ElementsAre("zh", "en"));
    for (const std::string& code : languages) {
        CTranslationData table;
        table.Load(code);
        for (const std::string_view line : SplitLines(Resources::Load<TextAsset>("Localizations/" + code)->text)) {
            if (!Trim(line).starts_with('"')) continue;
            // The key stands between the first two quotes. Trimming serves only the check above,
            // so an indented entry, which Parse skips, is reported below as malformed.
            const std::string_view key = Split(line, '"')[1];
            EXPECT_TRUE(table.KeyExists(key)) << code << " has a malformed line: " << line;
            EXPECT_TRUE(chinese.KeyExists(key)) << "zh lacks " << key;
        }
        // The loop above finds keys that zh lacks, this one the reverse. It asks for the text and
        // not just the key, so an entry still marked <new> fails too, even in zh.
        for (const auto& [key, value] : chinese.Entries()) EXPECT_TRUE(table.GetText(key)) << code << " lacks " << key;
    }
}

TEST_F(Translation, FallsBackToTheDefaultTable) {
    Resources::Register("Localizations/zh", TextAsset{"\"days\":\"\":\"{0}天\"\n\"bed\":\"\":\"床\""});
    Resources::Register("Localizations/en", TextAsset{R"("days":"":"{0} days"
"bed":"":"<new>"
"extra":"":"only here")"});
    const Ref<CTranslation> service = CTranslation::Instance();
    service->SetLanguage("en");
    EXPECT_EQ(service->GetText("days", 3), "3 days");
    EXPECT_EQ(service->GetText("bed"), "床");
    // The default table decides which keys count: "extra" has a text in en and still gives
    // nothing, because zh lacks it.
    EXPECT_EQ(service->GetText("extra", 3), std::nullopt);

    // For a language without a table, ChangeLanguage keeps the one in use, while SetLanguage
    // leaves en and so ends up with the zh texts.
    service->ChangeLanguage("fr");
    EXPECT_EQ(service->GetText("days", 3), "3 days");
    service->SetLanguage("fr");
    EXPECT_EQ(service->GetText("days", 3), "3天");
}

TEST_F(Translation, LabelsAndSwitchesFollowTheLanguage) {
    struct Switch : CSwitchButtonBase {
        int applied = -1;
        void RefreshComponent() override { applied = currentComponentIndex; }
    };
    Node hidden;
    Switch* options = nullptr;
    BuildScene([&] {
        const Node row = MakeCanvas("Canvas", {.translate = Scenes::Translate}).Row("Row", Fill());
        row.Label("Shown", Scenes::Widgets::Translated("Dialog.No"), Sized(150, 64));
        row.Label("Unknown", Scenes::Widgets::Translated("No.Such.Key", "as built"), Sized(150, 64));
        hidden = row.Label("Hidden", Scenes::Widgets::Translated("Dialog.Title"), Sized(150, 64));
        options = &row.Add<Switch>();
        options->previousButton = row.RoundButton("Previous", Icon::left, Sized(64, 64));
        options->currentComponentText = row.Label("Option", "", Sized(150, 64));
        options->nextButton = row.RoundButton("Next", Icon::right, Sized(64, 64));
        options->componentTextKeys = {"Dialog.Yes", "Dialog.No", "Dialog.Close"};
    });
    hidden.Hidden();
    // Stepping back from the first of three keys wraps round to index 2. Next, further down, wraps
    // from there to 0.
    TapUi("Previous");
    EXPECT_EQ(options->applied, 2);
    EXPECT_THAT(ShownTexts(), ElementsAre("取消", "as built", "关闭"));

    CTranslation::Instance()->SetLanguage("en");
    // This label was inactive when the language changed, so "Notice" proves that a hidden label
    // does not come back with its old text.
    hidden.object->SetActive(true);
    EXPECT_THAT(ShownTexts(), ElementsAre("Cancel", "as built", "Notice", "Close"));
    TapUi("Next");
    EXPECT_EQ(UiText("Option"), "OK");
}

}  // namespace
}  // namespace KorvoEngine
