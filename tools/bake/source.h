#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Bake {

/// A mistake in a source or a file that cannot be used. The message starts with the place, "file:line: ".
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a source that is neither blank nor a comment.
struct Line {
    std::string place;               ///< "file:line", followed by the macro calls that led there.
    int indent = 0;                  ///< Leading spaces.
    std::vector<std::string> words;  ///< Never empty. A text in double quotes is one word, without the quotes.
    std::vector<Line> children;      ///< The lines indented under this one; filled by Nest only.

    [[noreturn]] void Fail(std::string_view message) const;
};

/// Takes the words of a line from left to right. A word that is missing or of the wrong kind throws an Error.
class Words {
public:
    explicit Words(const Line& line) : line(line) {}

    bool AtEnd() const { return next == line.words.size(); }
    /// The next word without taking it; empty at the end.
    std::string_view Peek() const;
    bool NextIsNumber() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    const std::string& Word();
    float Number();
    int Integer();
    /// Takes one of the listed words and gives the value that stands beside it.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string& word = Word();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            names.append(" ").append(name);
        }
        Fail("'" + word + "' is not one of:" + names);
    }

    /// Fails if any word is left.
    void End() const;
    [[noreturn]] void Fail(std::string_view message) const { line.Fail(message); }

private:
    const Line& line;
    size_t next = 0;
};

/// Gives the contents of a file of the source folder, or throws an Error.
using FileReader = std::function<std::string(const std::filesystem::path&)>;

/// Splits a source into lines of words, with comments dropped and `@include`, `@set`, `@define` and macro calls
/// carried out (docs/assets.md). Paths are relative to the source folder.
std::vector<Line> ReadLines(const std::filesystem::path& file, const FileReader& read);

/// Moves each line into the `children` of the nearest less indented line above it.
std::vector<Line> Nest(std::vector<Line> lines);

}  // namespace Bake
