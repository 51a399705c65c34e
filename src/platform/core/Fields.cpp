/*
 * Moves the fields of an object into and out of a `Value`, by way of a list that pairs each
 * field's address with the operations of its type. Reading goes from `FieldList::Read` to
 * `ReadMember`, which finds the field by name and calls its type's `read`; a nested record leads
 * back to `Read`. Writing and relinking walk the same list. Two states, both per thread, steer
 * reading: strict readers turn an unknown member into an error, and the innermost partial reader
 * collects errors that would otherwise end the reading. Strict wins where both are alive.
 */
#include "platform/core/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ranges>
#include <utility>

namespace zorbel {
namespace {

// A count and not a flag, so that strict readers may nest: the end of an inner one leaves the
// outer in force.
thread_local int strictReaders = 0;
thread_local PartialReading* partialReading = nullptr;

/// Counts how deep records lie within records; without a limit, one that refers to itself would be written for ever.
class NestingGuard {
public:
    NestingGuard() {
        // The check comes before the increment because a constructor that throws gets no
        // destructor call: a refused guard must leave `depth` as it was.
        if (depth >= MAX_DEPTH)
            throw DataError("records are nested too deeply, or refer to themselves");
        ++depth;
    }
    ~NestingGuard() { --depth; }

private:
    // Up to 64 records may be open at once, the outermost included. Reading and writing share the
    // count.
    static constexpr int MAX_DEPTH = 64;
    static inline thread_local int depth = 0;
};

// The characters are compared as unsigned, since `std::tolower` is undefined for the negative
// values a plain char may hold.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// Fills the leading components from a list of at least `fewest` numbers.
void ReadFloats(const Value& value, std::size_t fewest, std::initializer_list<float*> components) {
    const auto& items = value.AsArray();
    if (items.size() < fewest || items.size() > components.size())
        throw DataError(value, fmt::format("expected a list of {} numbers", components.size()));
    // Components past the end of the list are left as the caller set them. A number that does not
    // read throws midway, so the codecs fill a local object and return it, and the target is never
    // half changed.
    for (std::size_t i = 0; i < items.size(); ++i)
        *components.begin()[i] = items[i].AsFloat();
}

Value WriteFloats(std::initializer_list<float> components) {
    return detail::WriteItems(components);
}

Color ParseHexColor(const Value& value) {
    const std::string& text = value.AsText();
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The size is checked before `text[0]` is touched. The digits must run to the very end, or
    // "#12345g" would pass as the number before its last letter.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw DataError(value, "expected a colour such as \"#rrggbb\" or \"#rrggbbaa\"");
    // Of eight digits the last two are the alpha: "#ff000080" gives the colour 0xff0000 and the
    // alpha 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

} // namespace

StrictReading::StrictReading() {
    ++strictReaders;
}
StrictReading::~StrictReading() {
    --strictReaders;
}
bool StrictReading::IsOn() {
    return strictReaders > 0;
}

// Readers form a stack through `outer`, so they must end in the reverse order of their making, on
// the same thread. An inner one keeps its errors to itself.
PartialReading::PartialReading() : outer(std::exchange(partialReading, this)) {}
PartialReading::~PartialReading() {
    partialReading = outer;
}

// The number of errors noted so far serves as the mark: those noted later stand at or past it.
// Under strict reading it is `NONE`, which makes `Skip` refuse and lets the error travel on.
std::size_t PartialReading::Mark() {
    return partialReading && !StrictReading::IsOn() ? partialReading->skipped.size() : NONE;
}

bool PartialReading::Skip(std::size_t mark, std::string_view name, const Value& value, const DataError& error) {
    if (mark == NONE)
        return false;
    auto& skipped = partialReading->skipped;
    // The error that ended this member stands for those noted inside it: with a mark of 1 and
    // three errors noted, two go and one comes, leaving two.
    skipped.erase(skipped.begin() + static_cast<std::ptrdiff_t>(mark), skipped.end());
    skipped.push_back(error.Within(name, value));
    return true;
}

bool PartialReading::Within(std::size_t mark, std::string_view name, const Value& value) {
    if (mark == NONE || mark == partialReading->skipped.size())
        return true;
    // Each level adds its own name on the way out, so the path of an error grows from the inside.
    for (auto& each : partialReading->skipped | std::views::drop(mark))
        each = each.Within(name, value);
    return false;
}

// `names` is the text of the macro's arguments, such as "label, rollSeconds", in the same order as
// `added`. The stored names are views into it, so it must outlive the list and any places taken
// from it; a literal does.
void FieldList::Append(std::string_view names, std::initializer_list<Field> added) {
    fields.reserve(fields.size() + added.size());
    for (Field field : added) {
        names.remove_prefix(names.find_first_not_of(", "));
        field.name = names.substr(0, names.find_first_of(", "));
        // The name is used up even when its field turns out to be a repeat, or the names after it
        // would go to the wrong fields.
        names.remove_prefix(field.name.size());
        // A class without a list of its own repeats that of its base.
        if (std::ranges::find(fields, field.address, &Field::address) == fields.end())
            fields.push_back(field);
    }
}

// The reverse of `PlacesWithin`: `object` must be of the type whose places these are, as nothing
// here can check it.
FieldList FieldList::At(const std::vector<FieldPlace>& places, void* object) {
    std::vector<Field> fields;
    fields.reserve(places.size());
    for (const FieldPlace& place : places)
        fields.push_back({static_cast<std::byte*>(object) + place.offset, place.type, place.name});
    return FieldList(std::move(fields));
}

std::optional<std::vector<FieldPlace>> FieldList::PlacesWithin(const void* object, std::size_t size) const {
    std::vector<FieldPlace> places;
    places.reserve(fields.size());
    for (const Field& field : fields) {
        const std::ptrdiff_t offset =
            static_cast<const std::byte*>(field.address) - static_cast<const std::byte*>(object);
        // A field outside the object, such as one behind a pointer, has no fixed offset. One such
        // field voids the whole answer, and `FieldsOf` then lists the fields anew for each object.
        if (offset < 0 || static_cast<std::size_t>(offset) >= size)
            return std::nullopt;
        places.push_back({offset, field.type, field.name});
    }
    return places;
}

// An exact match wins over one that differs in case, which only lenient reading accepts. The
// pointer leads into this list and lasts no longer than it.
const Field* FieldList::Find(std::string_view name) const {
    auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end() && !StrictReading::IsOn())
        field = std::ranges::find_if(fields, [&](const Field& each) { return SameIgnoringCase(each.name, name); });
    return field == fields.end() ? nullptr : &*field;
}

void FieldList::Read(const Value& members) const {
    const NestingGuard guard;
    for (const auto& [name, value] : detail::MembersOf(members))
        ReadMember(name, value);
}

void FieldList::ReadMember(const std::string& name, const Value& value) const {
    // Taken before the read, so that errors noted past the mark are known to come from within this
    // member.
    const std::size_t mark = PartialReading::Mark();
    try {
        if (const Field* field = Find(name)) {
            field->type->read(field->address, value);
            // The answer is not needed here: a nested record keeps the members that did read. The
            // map codec does use it, to leave out a damaged entry.
            PartialReading::Within(mark, name, value);
        } else if (StrictReading::IsOn()) {
            std::string known;
            for (const Field& each : fields)
                known += fmt::format(" {}", each.name);
            // Thrown inside the `try`, so that the handler below adds the member's name. Without
            // strict reading an unknown member is passed over in silence.
            throw DataError("no such field; there are:" + known);
        }
    } catch (const DataError& error) {
        if (!PartialReading::Skip(mark, name, value, error))
            throw error.Within(name, value);
    }
}

Value FieldList::Write() const {
    const NestingGuard guard;
    Value::Members members;
    for (const Field& field : fields)
        members.emplace_back(field.name, field.type->write(field.address));
    return members;
}

// Types whose codec has no `Relink` do nothing here.
void FieldList::Relink(const CopyMap& copies) const {
    for (const Field& field : fields)
        field.type->relink(field.address, copies);
}

bool Codec<bool>::Read(const Value& value) {
    return value.AsBool();
}
Value Codec<bool>::Write(const bool& source) {
    return source;
}

float Codec<float>::Read(const Value& value) {
    return value.AsFloat();
}
/// By way of its shortest text, so that 0.1f is stored as 0.1.
Value Codec<float>::Write(const float& source) {
    return Value(fmt::format("{}", source)).AsDouble();
}

double Codec<double>::Read(const Value& value) {
    return value.AsDouble();
}
Value Codec<double>::Write(const double& source) {
    return source;
}

std::string Codec<std::string>::Read(const Value& value) {
    return value.ToText();
}
Value Codec<std::string>::Write(const std::string& source) {
    return source;
}

Value Codec<Value>::Read(const Value& value) {
    return value;
}
Value Codec<Value>::Write(const Value& source) {
    return source;
}

Vec2 Codec<Vec2>::Read(const Value& value) {
    if (value.IsNumber())
        return Vec2(value.AsFloat());
    Vec2 v;
    ReadFloats(value, 2, {&v.x, &v.y});
    return v;
}
Value Codec<Vec2>::Write(const Vec2& v) {
    return WriteFloats({v.x, v.y});
}

Vec2i Codec<Vec2i>::Read(const Value& value) {
    // Read as an array of exactly two ints, so each is checked against the range of int.
    const auto [x, y] = FromValue<std::array<int, 2>>(value);
    return {x, y};
}
Value Codec<Vec2i>::Write(const Vec2i& v) {
    return ToValue(std::array{v.x, v.y});
}

Vec3 Codec<Vec3>::Read(const Value& value) {
    if (value.IsNumber())
        return Vec3(value.AsFloat());
    // Starts from zero because a list of two numbers does not touch z.
    Vec3 v(0);
    ReadFloats(value, 2, {&v.x, &v.y, &v.z});
    return v;
}
Value Codec<Vec3>::Write(const Vec3& v) {
    return WriteFloats({v.x, v.y, v.z});
}

Vec4 Codec<Vec4>::Read(const Value& value) {
    if (value.IsNumber())
        return Vec4(value.AsFloat());
    Vec4 v;
    ReadFloats(value, 4, {&v.x, &v.y, &v.z, &v.w});
    return v;
}
Value Codec<Vec4>::Write(const Vec4& v) {
    return WriteFloats({v.x, v.y, v.z, v.w});
}

Color Codec<Color>::Read(const Value& value) {
    if (value.IsText())
        return ParseHexColor(value);
    // A list of three numbers leaves the alpha that a new `Color` has.
    Color color;
    ReadFloats(value, 3, {&color.r, &color.g, &color.b, &color.a});
    return color;
}
Value Codec<Color>::Write(const Color& color) {
    return WriteFloats({color.r, color.g, color.b, color.a});
}

Rect Codec<Rect>::Read(const Value& value) {
    Rect rect;
    ReadFloats(value, 4, {&rect.x, &rect.y, &rect.width, &rect.height});
    return rect;
}
Value Codec<Rect>::Write(const Rect& rect) {
    return WriteFloats({rect.x, rect.y, rect.width, rect.height});
}

namespace detail {

// Checks the range before the caller narrows the number: for an 8-bit unsigned field, 300 throws
// instead of wrapping to 44.
std::int64_t ReadInteger(const Value& value, std::int64_t min, std::int64_t max) {
    const std::int64_t number = value.AsInt();
    if (number < min || number > max)
        throw DataError(value, fmt::format("{} is out of range", number));
    return number;
}

int ReadEnum(const Value& value, const EnumTable& table) {
    // Map keys arrive as text even when they are numbers, so a text such as "12" is treated as a
    // number as well. Numbers are not looked up in the table.
    if (!value.IsText() || value.AsText().find_first_not_of("-0123456789") == std::string::npos)
        return FromValue<int>(value);
    if (const auto named = table.ValueOf(value.AsText()))
        return *named;

    constexpr std::size_t MOST_NAMES_SHOWN = 24;
    std::string known;
    for (std::size_t i = 0; i < std::min(table.Entries().size(), MOST_NAMES_SHOWN); ++i)
        known += fmt::format(" {}", table.Entries()[i].name);
    throw DataError(value, fmt::format("unknown name \"{}\"; known names include:{}", value.AsText(), known));
}

const Value::Array& ItemsOf(const Value& value) {
    // Static, as a reference to it is returned.
    static const Value::Array NONE;
    return value.IsNull() ? NONE : value.AsArray();
}

const Value::Members& MembersOf(const Value& value) {
    static const Value::Members NONE;
    return value.IsNull() ? NONE : value.AsObject();
}

} // namespace detail
} // namespace zorbel
