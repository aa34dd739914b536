/*
 * Reads a source into lines of words and carries out its directives. SplitLines cuts the text, and
 * Expander::Expand goes through the lines in order, replaces variables, and either obeys a
 * directive or appends the line to one flat output. Includes and macro calls run Expand again with
 * a new Scope, which holds the folder, arguments and indent shift, while `@set` variables and
 * macros are shared by all scopes and hold from their line onwards. Nest later builds the tree
 * from the indents alone, so these must be right in the output. Words then reads single lines.
 */
#include "bake/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <span>

namespace Bake {
namespace {

namespace fs = std::filesystem;

// The whole word must be a number: "12px" fails, and so does "1.5" as an int. An empty word gives
// nothing. from_chars knows no leading plus, so that is removed first, and it does accept "inf"
// and "nan", which the last test turns down.
template <class T>
std::optional<T> Parse(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void SplitWords(std::string_view text, Line& line) {
    constexpr std::string_view blanks = " \t\r";
    for (size_t at = text.find_first_not_of(blanks); at != text.npos; at = text.find_first_not_of(blanks, at)) {
        // Only at the start of a word; "a//b" is a plain word.
        if (text.substr(at).starts_with("//")) return;
        const bool quoted = text[at] == '"';
        // Steps past the opening quote, so that the word starts after it. Quotes inside an
        // unquoted word are ordinary characters.
        const size_t end = quoted ? text.find('"', ++at) : text.find_first_of(blanks, at);
        if (quoted && end == text.npos) line.Fail("the closing quote is missing");
        line.words.emplace_back(text.substr(at, end - at));
        at = quoted ? end + 1 : end;
    }
}

std::vector<Line> SplitLines(const fs::path& file, std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view row = text.substr(0, text.find('\n'));
        // The last row may lack a newline, hence the minimum.
        text.remove_prefix(std::min(text.size(), row.size() + 1));
        Line line;
        line.place = fmt::format("{}:{}", file.generic_string(), number);
        SplitWords(row, line);
        // Blank rows are dropped but still counted, and they may hold tabs, since the indent is
        // checked only afterwards.
        if (line.words.empty()) continue;
        line.indent = int(row.find_first_not_of(' '));
        if (row[line.indent] == '\t') line.Fail("indent with spaces, not tabs");
        lines.push_back(std::move(line));
    }
    return lines;
}

/// Carries out the directives of a source and of everything it includes.
class Expander {
public:
    explicit Expander(const FileReader& read) : read(read) {}

    std::vector<Line> Run(const fs::path& file) {
        // The output is moved away, so an Expander is good for one run.
        Expand(SplitLines(file, read(file)), {.folder = file.parent_path()});
        return std::move(output);
    }

private:
    using Variables = std::map<std::string, std::vector<std::string>, std::less<>>;

    struct Macro {
        std::vector<std::string> parameters;
        std::vector<Line> body;
        fs::path folder;
    };

    struct Scope {
        fs::path folder;
        Variables arguments = {};
        std::string calls = {};  ///< Appended to each line's place.
        int indent = 0;          ///< Added to each line's own.
        int depth = 0;
    };

    static constexpr int maxDepth = 32;

    void Expand(std::span<const Line> lines, const Scope& scope) {
        for (size_t i = 0; i < lines.size(); ++i) {
            // Directives are substituted too, so `@include $name` works. A line whose variables
            // are all empty vanishes.
            Line line = Substitute(lines[i], scope);
            if (line.words.empty()) continue;
            if (scope.depth > maxDepth) lines[i].Fail("includes or macros call each other without end");
            Words words(line);
            if (words.Accept("@include")) {
                Include(line, words, scope);
            } else if (words.Accept("@set")) {
                const std::string& name = words.Word();
                // Word() has made sure that two words exist, so `begin() + 2` is valid. The value
                // may have several words or none.
                variables[name].assign(line.words.begin() + 2, line.words.end());
            } else if (words.Accept("@define")) {
                const std::string name = "@" + words.Word();
                Macro macro{{line.words.begin() + 2, line.words.end()}, {}, scope.folder};
                // The body is every following line that is indented deeper than the `@define`. It
                // is stored unsubstituted, so its variables get the values they have at the call.
                for (const int indent = lines[i].indent; i + 1 < lines.size() && lines[i + 1].indent > indent;)
                    macro.body.push_back(lines[++i]);
                macros[name] = std::move(macro);
            } else if (const auto macro = macros.find(line.words[0]); macro != macros.end()) {
                Call(macro->second, line, scope);
            } else {
                output.push_back(std::move(line));
            }
        }
    }

    void Include(const Line& line, Words& words, const Scope& scope) {
        const fs::path name = words.Word();
        words.End();
        // A leading slash means the source folder; other names start from the folder of the
        // current file, or of the file that defined the macro.
        const fs::path file = (name.is_absolute() ? name.relative_path() : scope.folder / name).lexically_normal();
        std::string text;
        try {
            text = read(file);
        } catch (const Error& error) {
            // Reports the place of the `@include`. Mistakes inside the file are raised outside
            // this block and keep their own place.
            line.Fail(error.what());
        }
        // An included file sees the arguments of the macro around it, and its lines are shifted to
        // the indent of the `@include`.
        Expand(SplitLines(file, text), {file.parent_path(), scope.arguments, "", line.indent, scope.depth + 1});
    }

    /// Takes the macro by value, because its body may define it anew.
    void Call(Macro macro, const Line& line, const Scope& scope) {
        const size_t count = macro.parameters.size(), given = line.words.size() - 1;
        const bool variadic = count > 0 && macro.parameters.back().ends_with("...");
        // A last parameter with "..." takes all remaining words, even none. With parameters `a
        // b...`, the words 1 2 3 give a = 1 and b = 2 3.
        if (variadic ? given + 1 < count : given != count)
            line.Fail(fmt::format("{} takes: {}", line.words[0], fmt::join(macro.parameters, " ")));
        // The next line needs a first body line.
        if (macro.body.empty()) return;

        // The shift puts the first body line at the indent of the call: a body at 4 called at 2
        // moves by -2, and a line at 6 lands on 4. The caller's arguments are not passed on.
        // `line.place` already names outer calls, so the chain grows by itself.
        Scope inner{macro.folder, {}, ", from " + line.place, line.indent - macro.body[0].indent, scope.depth + 1};
        for (size_t i = 0; i < count; ++i) {
            const std::string& name = macro.parameters[i];
            const auto first = line.words.begin() + 1 + i;
            if (variadic && i + 1 == count)
                inner.arguments[name.substr(0, name.size() - 3)].assign(first, line.words.end());
            else
                inner.arguments[name] = {*first};
        }
        Expand(macro.body, inner);
    }

    Line Substitute(const Line& source, const Scope& scope) const {
        Line line{source.place + scope.calls, source.indent + scope.indent, {}, {}};
        for (const std::string& word : source.words) SubstituteWord(word, scope, line);
        return line;
    }

    /// Replaces `$name` and `${name}`. The words of a longer value become words of the line.
    void SubstituteWord(std::string_view word, const Scope& scope, Line& line) const {
        const bool hasVariable = word.find('$') != word.npos;
        // Text before a variable joins its first word and text after it joins its last. If v is `a
        // b c`, then `x$v-y` becomes `xa`, `b` and `c-y`. Inserted values are not searched for
        // variables again.
        line.words.emplace_back();
        while (!word.empty()) {
            const size_t start = word.starts_with("${") ? 2 : 1;
            size_t end = start;
            while (word[0] == '$' && end < word.size() && (std::isalnum(uint8_t(word[end])) || word[end] == '_')) ++end;
            // No name follows, so this is an ordinary character, or a dollar sign that stands for
            // itself.
            if (end == start) {
                line.words.back() += word[0];
                word.remove_prefix(1);
                continue;
            }
            const std::string_view name = word.substr(start, end - start);
            // Macro arguments hide `@set` variables of the same name.
            const Variables& holder = scope.arguments.contains(name) ? scope.arguments : variables;
            const auto found = holder.find(name);
            if (found == holder.end()) line.Fail(fmt::format("${} is not set", name));
            for (const std::string& part : found->second) {
                if (&part != found->second.data()) line.words.emplace_back();
                line.words.back() += part;
            }
            // The increment also takes the brace off the word; it happens only for the form with
            // braces.
            if (start == 2 && !word.substr(end++).starts_with('}')) line.Fail("the closing brace is missing");
            word.remove_prefix(end);
        }
        // A variable without a value leaves no word behind, while an empty text in quotes stays a
        // word.
        if (hasVariable && line.words.back().empty()) line.words.pop_back();
    }

    const FileReader& read;
    Variables variables;
    std::map<std::string, Macro> macros;
    std::vector<Line> output;
};

}  // namespace

void Line::Fail(std::string_view message) const {
    throw Error(fmt::format("{}: {}", place, message));
}

std::string_view Words::Peek() const {
    return AtEnd() ? std::string_view() : line.words[next];
}

bool Words::NextIsNumber() const {
    return Parse<float>(Peek()).has_value();
}

bool Words::Accept(std::string_view word) {
    // Peek is empty both at the end and for an empty word, so the end is tested separately.
    if (AtEnd() || Peek() != word) return false;
    ++next;
    return true;
}

const std::string& Words::Word() {
    if (AtEnd()) Fail(fmt::format("something is missing after '{}'", line.words.back()));
    return line.words[next++];
}

float Words::Number() {
    const std::string& word = Word();
    if (const auto value = Parse<float>(word)) return *value;
    Fail(fmt::format("'{}' is not a number", word));
}

int Words::Integer() {
    const std::string& word = Word();
    if (const auto value = Parse<int>(word)) return *value;
    Fail(fmt::format("'{}' is not a whole number", word));
}

void Words::End() const {
    if (!AtEnd()) Fail(fmt::format("unexpected '{}'", Peek()));
}

std::vector<Line> ReadLines(const fs::path& file, const FileReader& read) {
    return Expander(read).Run(file);
}

std::vector<Line> Nest(std::vector<Line> lines) {
    std::vector<Line> roots;
    for (Line& line : lines) {
        std::vector<Line>* siblings = &roots;
        while (!siblings->empty() && siblings->back().indent < line.indent) siblings = &siblings->back().children;
        siblings->push_back(std::move(line));
    }
    return roots;
}

}  // namespace Bake
