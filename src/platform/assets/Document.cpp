/*
 * Turns a tree of values into bytes and back. A marker and the source name come first, then the
 * root value; each value is a kind byte, a line number and its contents, and containers hold their
 * items in the same form. Writer and Reader must therefore agree on the order and width of every
 * part. The file name is stored once, and the reader attaches it to each value it makes.
 */
#include "platform/assets/Document.h"

#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace zorbel {
namespace {

constexpr std::string_view MAGIC = "ZDOC1";

class Writer {
public:
    template <class Number>
    void Put(Number number) {
        // The number is copied as it lies in memory, so the reader must take the same type on a
        // machine with the same byte order.
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void PutText(std::string_view text) {
        // The length goes first: "ab" becomes a four-byte 2 and then its two characters.
        Put(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }

    void PutValue(const Value& value) {
        Put(static_cast<std::uint8_t>(value.GetKind()));
        Put(value.origin.line);
        switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: Put<std::uint8_t>(value.AsBool()); break;
        case Value::Kind::Int: Put(value.AsInt()); break;
        case Value::Kind::Double: Put(value.AsDouble()); break;
        case Value::Kind::Text: PutText(value.AsText()); break;
        case Value::Kind::Array:
            Put(static_cast<std::uint32_t>(value.AsArray().size()));
            for (const Value& item : value.AsArray())
                PutValue(item);
            break;
        case Value::Kind::Object:
            Put(static_cast<std::uint32_t>(value.AsObject().size()));
            for (const auto& [key, member] : value.AsObject()) {
                PutText(key);
                PutValue(member);
            }
            break;
        }
    }

    std::string bytes{MAGIC};
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {
        // Input shorter than the marker already throws inside Take.
        if (Take(MAGIC.size()) != MAGIC)
            ThrowDamaged();
        file = InternFileName(TakeText());
    }

    Value TakeValue() {
        const auto kind = static_cast<Value::Kind>(TakeNumber<std::uint8_t>());
        const int line = TakeNumber<int>();
        Value value = TakeContents(kind);
        value.origin = {file, line};
        return value;
    }

private:
    [[noreturn]] static void ThrowDamaged() { throw DataError("a content file is damaged; build the content again"); }

    std::string_view Take(std::size_t count) {
        // Each read passes through here, so input that ends too early throws before anything
        // beyond it is touched.
        if (count > rest.size())
            ThrowDamaged();
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Number>
    Number TakeNumber() {
        Number number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    // Each character, item or member takes at least one byte, so a count above the bytes left must
    // be wrong: with 10 left, 11 throws. Without this check a damaged count could size a container
    // far beyond the input.
    std::uint32_t TakeCount() {
        const auto count = TakeNumber<std::uint32_t>();
        if (count > rest.size())
            ThrowDamaged();
        return count;
    }

    std::string TakeText() { return std::string(Take(TakeCount())); }

    Value TakeContents(Value::Kind kind) {
        switch (kind) {
        case Value::Kind::Null: return {};
        case Value::Kind::Bool: return TakeNumber<std::uint8_t>() != 0;
        case Value::Kind::Int: return TakeNumber<std::int64_t>();
        case Value::Kind::Double: return TakeNumber<double>();
        case Value::Kind::Text: return TakeText();
        case Value::Kind::Array: {
            Value::Array items(TakeCount());
            for (Value& item : items)
                item = TakeValue();
            return items;
        }
        case Value::Kind::Object: {
            Value::Members members(TakeCount());
            for (auto& [key, member] : members) {
                key = TakeText();
                member = TakeValue();
            }
            return members;
        }
        }
        // Reached when the kind byte matches none of the cases.
        ThrowDamaged();
    }

    // A view of the caller's bytes, which must outlive the reader. Decoded values do not depend on
    // them, since TakeText copies.
    std::string_view rest;
    const std::string* file = nullptr;
};

} // namespace

std::string EncodeDocument(const Value& root, std::string_view sourceName) {
    Writer writer;
    writer.PutText(sourceName);
    writer.PutValue(root);
    // A member of a local variable is not moved on return by itself; without the move the bytes
    // would be copied.
    return std::move(writer.bytes);
}

Value DecodeDocument(std::string_view bytes) {
    return Reader(bytes).TakeValue();
}

Value ReadDocument(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DataError("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return DecodeDocument(bytes.view());
}

const std::string* InternFileName(std::string_view name) {
    static std::mutex mutex;
    // The nodes of a set do not move, so a returned pointer stays good as names are added, and
    // equal names share one pointer. The set is never destroyed, so values that live until the
    // program ends can still read their file name.
    static auto& names = *new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return &*names.emplace(name).first;
}

} // namespace zorbel
