#pragma once
// JSON as the driver writes it: compact, and byte for byte as QJsonDocument
// writes the same value, so that every platform's driver prints the lines the
// desktop's prints. The texts are UTF-8; bytes that are not read as QString
// reads UTF-8 (each byte of a broken sequence one U+FFFD). An object keeps its
// keys ordered as QJsonObject does (by their UTF-16 code units) and the last
// value of a key given twice. A double that holds an integer small enough for
// a double to hold exactly (to 2^53) is written as that integer, as Qt stores
// it so; any other finite double in the shortest form that reads back the
// same, as decimals or with an exponent whichever is shorter; an infinite or
// NaN one as null.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace minaris::script {

class JsonValue;

using JsonArray = std::vector<JsonValue>;

class JsonObject {
public:
    JsonObject() = default;
    JsonObject(std::initializer_list<std::pair<std::string, JsonValue>> members);

    // Replaces the value of a key that the object has already.
    void insert(std::string key, JsonValue value);
    // The members in the order they are written.
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }

private:
    std::vector<std::pair<std::string, JsonValue>> members_;
};

class JsonValue {
public:
    JsonValue() = default;  // null
    JsonValue(std::nullptr_t) { }
    JsonValue(bool value) : value_(value) { }
    JsonValue(int value) : value_(std::int64_t(value)) { }
    JsonValue(std::int64_t value) : value_(value) { }
    JsonValue(double value) : value_(value) { }
    JsonValue(std::string value) : value_(std::move(value)) { }
    JsonValue(std::string_view value) : value_(std::string(value)) { }
    JsonValue(const char* value) : value_(std::string(value)) { }
    JsonValue(JsonArray value) : value_(std::move(value)) { }
    JsonValue(JsonObject value) : value_(std::move(value)) { }

    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonArray, JsonObject>;
    const Variant& variant() const { return value_; }

private:
    Variant value_;
};

// Appends the value, compact.
void appendJson(std::string& out, const JsonValue& value);
std::string toJson(const JsonValue& value);

// Appends a UTF-8 text as a JSON string, quotes included.
void appendJsonString(std::string& out, std::string_view utf8);
// Appends the inside of that string, without the quotes.
void appendJsonStringContent(std::string& out, std::string_view utf8);
void appendJsonNumber(std::string& out, double value);

// The text as QString reads UTF-8: each byte that does not begin a sound
// sequence (nor is one of its bytes) becomes one U+FFFD.
std::string soundUtf8(std::string_view utf8);

// Orders two UTF-8 texts by their UTF-16 code units, as Qt orders strings.
bool lessInUtf16(std::string_view a, std::string_view b);

}  // namespace minaris::script
