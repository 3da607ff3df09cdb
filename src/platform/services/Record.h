#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Math.h"

/// Makes a plain struct a record that `ToJson` and `FromJson` know. It names the fields once, in the order in which
/// they are written; the structured binding refuses to compile when one is left out.
#define RECORD_FIELDS(...)                                \
    void VisitFields(RecordVisitor& visitor) {            \
        { [[maybe_unused]] auto& [__VA_ARGS__] = *this; } \
        visitor.Fields(#__VA_ARGS__, __VA_ARGS__);        \
    }

/// A text that isn't JSON, or a member of the wrong type.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Walks a record's fields, to write them or to read them.
class RecordVisitor {
public:
    using Step = std::function<void()>;

    virtual ~RecordVisitor() = default;

    template <class... Field>
    void Fields(std::string_view names, Field&... fields) {
        Object([&] { (Member(TakeName(names), [&] { Visit(fields); }), ...); });
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (requires { value.VisitFields(*this); }) {
            value.VisitFields(*this);
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            Assign(value, static_cast<T>(number));
        } else {
            Value(value);
        }
    }
    template <class T>
    void Visit(std::vector<T>& list) {
        List(
            list.size(), [&](std::size_t size) { list.assign(size, T{}); }, [&](std::size_t i) { Visit(list[i]); });
    }
    void Visit(Vec3& vector) { Fields("x, y, z", vector.x, vector.y, vector.z); }
    void Visit(std::uint8_t& byte);

protected:
    virtual void Object(const Step& members) = 0;
    virtual void Member(std::string_view name, const Step& value) = 0;
    virtual void List(std::size_t size, const std::function<void(std::size_t)>& resize,
                      const std::function<void(std::size_t)>& item) = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(std::optional<std::string>& value) = 0;

private:
    static std::string_view TakeName(std::string_view& names);

    /// The writer walks constant records, so nothing is stored unless it changed.
    template <class T>
    static void Assign(T& field, T value) {
        if (field != value) field = value;
    }
};

/// How much a reading lets pass: what is missing or null keeps its construction value (`lenient`), the text must
/// hold all that `ToJson` writes (`whole`), or a stranger's text must hold every nested record and list (`foreign`).
enum class Reading { lenient, whole, foreign };

std::string WriteRecord(const std::function<void(RecordVisitor&)>& visit);
void ReadRecord(std::string_view json, const std::function<void(RecordVisitor&)>& visit,
                Reading reading = Reading::lenient);

/// Enumerations are integers, absent texts null, vectors {x, y, z}. Every number reads back exactly; those that JSON
/// lacks are the texts "NaN", "Infinity" and "-Infinity".
template <class T>
std::string ToJson(const T& record) {
    return WriteRecord([&](RecordVisitor& writer) { writer.Visit(const_cast<T&>(record)); });
}

/// A member that is missing or null keeps its construction value, and an unknown one is ignored. Throws `RecordError`.
template <class T>
T FromJson(std::string_view json) {
    T record{};
    ReadRecord(json, [&](RecordVisitor& reader) { reader.Visit(record); });
    return record;
}

/// For a text that only `ToJson` writes, such as a stored file. It also throws when a member is missing, and when one
/// other than an absent text is null.
template <class T>
T FromWholeJson(std::string_view json) {
    T record{};
    ReadRecord(
        json, [&](RecordVisitor& reader) { reader.Visit(record); }, Reading::whole);
    return record;
}

/// For a text that a stranger wrote. It also throws when a nested record or a list is missing or null, when a number
/// isn't finite, and when the text nests deeper than any record does.
template <class T>
T FromForeignJson(std::string_view json) {
    T record{};
    ReadRecord(
        json, [&](RecordVisitor& reader) { reader.Visit(record); }, Reading::foreign);
    return record;
}
