/*
 * Gives typed, checked access to a parsed JSON document. Each node pairs a value with its file
 * name and JSON pointer, and child nodes extend that pointer, so a failure deep in a record can
 * name its exact place. An absent field becomes a special missing node, and the error appears only
 * when a getter needs its value. Nodes borrow the document and the file name, which must outlive
 * them.
 */
#include "game/Configs/Loading/JsonNode.h"

#include "game/Configs/Loading/DataError.h"

#include <cmath>
#include <limits>

namespace Game {

namespace {

// Gives missing nodes a value to point at, so _value is never null. Being static, it outlives them
// all.
const nlohmann::json& NullJson() {
    static const nlohmann::json value;
    return value;
}

} // namespace

JsonNode::JsonNode(const nlohmann::json& value, const std::string& file, std::string path)
    : _value(&value), _file(&file), _path(std::move(path)) {}

// The flag is what sets an absent field apart from an authored null: errors say "found nothing"
// for the first and "found null" for the second.
JsonNode JsonNode::Missing(const std::string& file, std::string path) {
    JsonNode node(NullJson(), file, std::move(path));
    node._missing = true;
    return node;
}

std::string JsonNode::TypeName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number";
    default:
        return "an unknown value";
    }
}

// Escapes a key for a JSON pointer, where "/" separates the parts and "~" starts an escape. One
// pass over the input means no escape is escaped again: "a/b~c" becomes "a~1b~0c".
std::string JsonNode::EscapeKey(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string JsonNode::Found() const {
    return _missing ? std::string("nothing") : TypeName(*_value);
}

void JsonNode::Fail(std::string_view expected) const {
    throw DataError(*_file, _path, std::string(expected));
}

void JsonNode::FailAt(std::string_view key, std::string_view expected) const {
    throw DataError(*_file, _path + "/" + EscapeKey(key), std::string(expected));
}

// Rejects unknown fields, so a misspelt optional field fails instead of silently taking its
// default. It does not require the known ones; those are checked when they are read.
void JsonNode::ExpectObject(std::initializer_list<std::string_view> knownFields) const {
    if (_missing || !_value->is_object()) Fail("an object, found " + Found());
    for (const auto& [key, _] : _value->items()) {
        bool known = false;
        for (const auto k : knownFields)
            known = known || k == key;
        if (known) continue;
        std::string list;
        for (const auto k : knownFields) {
            if (!list.empty()) list += ", ";
            list += k;
        }
        FailAt(key, "a known field (one of: " + list + ")");
    }
}

// A field authored as null counts as present, so the getters with a default fail on it rather than
// use the default.
bool JsonNode::Has(std::string_view key) const {
    return !_missing && _value->is_object() && _value->contains(key);
}

JsonNode JsonNode::Field(std::string_view key) const {
    if (_missing || !_value->is_object()) Fail("an object, found " + Found());
    const auto it = _value->find(key);
    const auto path = _path + "/" + EscapeKey(key);
    // Does not throw yet: the typed getter called on the result reports the full path of the
    // absent field.
    if (it == _value->end()) return Missing(*_file, path);
    return JsonNode(*it, *_file, path);
}

std::optional<JsonNode> JsonNode::OptField(std::string_view key) const {
    if (!Has(key)) return std::nullopt;
    return Field(key);
}

void JsonNode::ForEachMember(const std::function<void(const std::string&, const JsonNode&)>& fn) const {
    if (_missing || !_value->is_object()) Fail("an object, found " + Found());
    for (const auto& [key, value] : _value->items())
        fn(key, JsonNode(value, *_file, _path + "/" + EscapeKey(key)));
}

std::size_t JsonNode::ArraySize() const {
    if (_missing || !_value->is_array()) Fail("an array, found " + Found());
    return _value->size();
}

JsonNode JsonNode::At(std::size_t index) const {
    // ArraySize also rejects anything that is not an array. Index 2 in an array of 2 fails with
    // "at least 3 entries".
    if (index >= ArraySize()) Fail("at least " + std::to_string(index + 1) + " entries");
    return JsonNode((*_value)[index], *_file, _path + "/" + std::to_string(index));
}

int JsonNode::AsInt() const {
    if (_missing || !_value->is_number_integer()) Fail("an integer, found " + Found());
    // Unsigned values are compared as unsigned: read as int64, one above the int64 maximum could
    // turn negative and be reported or converted wrongly.
    if (_value->is_number_unsigned()) {
        const auto v = _value->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Fail("an integer in the int range");
        return static_cast<int>(v);
    }
    const auto v = _value->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail("an integer in the int range");
    return static_cast<int>(v);
}

float JsonNode::AsFloat() const {
    if (_missing || !_value->is_number()) Fail("a number, found " + Found());
    const auto v = _value->get<double>();
    // Checked as a double before narrowing, since converting a value beyond the float range is
    // undefined. 1e39 is a valid double but fails here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("a finite number");
    return static_cast<float>(v);
}

bool JsonNode::AsBool() const {
    if (_missing || !_value->is_boolean()) Fail("true or false, found " + Found());
    return _value->get<bool>();
}

std::string JsonNode::AsString() const {
    if (_missing || !_value->is_string()) Fail("a string, found " + Found());
    return _value->get<std::string>();
}

Color JsonNode::AsColor() const {
    // Anything other than an array counts as size 0 and so fails the same length test.
    const auto n = _missing || !_value->is_array() ? 0 : _value->size();
    if (n != 3 && n != 4) Fail("a colour [r, g, b] or [r, g, b, a], found " + Found());
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red, the same as [1, 0, 0, 1].
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < n; ++i) {
        c[i] = At(i).AsFloat();
        if (c[i] < 0.f || c[i] > 1.f) At(i).Fail("a colour component from 0 to 1");
    }
    return {c[0], c[1], c[2], c[3]};
}

Vec2 JsonNode::AsVec2() const {
    if (_missing || !_value->is_array() || _value->size() != 2) Fail("a point [x, y], found " + Found());
    return {At(0).AsFloat(), At(1).AsFloat()};
}

int JsonNode::Int(std::string_view key, int def) const {
    // The default applies only when the key is absent; a present value of the wrong type still
    // throws. The other defaulted getters work the same way.
    const auto f = OptField(key);
    return f ? f->AsInt() : def;
}

float JsonNode::Float(std::string_view key, float def) const {
    const auto f = OptField(key);
    return f ? f->AsFloat() : def;
}

bool JsonNode::Bool(std::string_view key, bool def) const {
    const auto f = OptField(key);
    return f ? f->AsBool() : def;
}

std::string JsonNode::String(std::string_view key, std::string_view def) const {
    const auto f = OptField(key);
    return f ? f->AsString() : std::string(def);
}

} // namespace Game
