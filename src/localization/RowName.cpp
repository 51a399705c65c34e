/*
 * Converts a text row's name to and from template data, letting an empty name pass and refusing
 * any other that is no TextId.
 */
#include "localization/RowName.h"

#include "localization/TextId.h"

namespace zorbel {

RowName Codec<RowName>::Read(const Value& value) {
    RowName row{value.AsText()};
    if (!row.name.empty() && !ParseEnum<TextId>(row.name))
        throw DataError("unknown text row \"" + row.name + "\"");
    return row;
}

Value Codec<RowName>::Write(const RowName& row) {
    return Value(row.name);
}

} // namespace zorbel
