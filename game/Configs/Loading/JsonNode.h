#pragma once

#include "game/Configs/ConfigValues.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// A read position in an authored JSON file: the value, the file it came from and its JSON pointer.
// Every getter checks the type and throws a DataError that names file, path and what was expected.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, const std::string& file, std::string path);

    // A field that is not there: every typed getter fails on it with "found nothing".
    static JsonNode Missing(const std::string& file, std::string path);

    const nlohmann::json& Raw() const { return *_value; }
    const std::string& File() const { return *_file; }
    const std::string& Path() const { return _path; }

    [[noreturn]] void Fail(std::string_view expected) const;
    // A failure at a child path, e.g. a field that is missing.
    [[noreturn]] void FailAt(std::string_view key, std::string_view expected) const;

    // Objects.
    void ExpectObject(std::initializer_list<std::string_view> knownFields) const;
    bool Has(std::string_view key) const;
    JsonNode Field(std::string_view key) const; // required
    std::optional<JsonNode> OptField(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const JsonNode& value)>& fn) const;

    // Arrays.
    std::size_t ArraySize() const;
    JsonNode At(std::size_t index) const;

    // Values of this node.
    bool IsNull() const { return !_missing && _value->is_null(); }
    bool IsMissing() const { return _missing; }
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    Color AsColor() const; // [r, g, b] or [r, g, b, a], each 0..1
    Vec2 AsVec2() const;   // [x, y]

    // Shorthands for required and defaulted fields.
    int Int(std::string_view key) const { return Field(key).AsInt(); }
    float Float(std::string_view key) const { return Field(key).AsFloat(); }
    bool Bool(std::string_view key) const { return Field(key).AsBool(); }
    std::string String(std::string_view key) const { return Field(key).AsString(); }
    int Int(std::string_view key, int def) const;
    float Float(std::string_view key, float def) const;
    bool Bool(std::string_view key, bool def) const;
    std::string String(std::string_view key, std::string_view def) const;

    static std::string TypeName(const nlohmann::json& value);
    static std::string EscapeKey(std::string_view key);

private:
    std::string Found() const;

    const nlohmann::json* _value;
    const std::string* _file;
    std::string _path;
    bool _missing = false;
};

} // namespace Game
