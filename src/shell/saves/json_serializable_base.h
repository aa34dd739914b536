#pragma once

#include <stdexcept>
#include <string>

namespace Vornhold {

/// The content of a file makes no sense as the record that it should hold.
class CMalformedRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A record that is stored as one file (docs/saves.md). Records are plain values: whoever saves one hands over a copy.
class JsonSerializableBase {
public:
    virtual ~JsonSerializableBase() = default;

    /// The content of the record's file. Throws rather than give something that could not be read back.
    virtual std::string Serialize() const = 0;

    /// Writes `stagingPath` and moves it over `path` in one step, or throws and leaves `path` as it was.
    void Save(const std::string& path, const std::string& stagingPath) const;

    bool operator==(const JsonSerializableBase&) const = default;

protected:
    /// A whole file. One of more than `maxSize` bytes is malformed; one that cannot be read throws another error.
    static std::string ReadFile(const std::string& path, size_t maxSize);
};

}  // namespace Vornhold
