#include "content/text/Catalogue.h"

#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace zorbel::content {
namespace {

char Unescape(char letter) {
    switch (letter) {
    case 'n': return '\n';
    case 't': return '\t';
    case '"':
    case '\\': return letter;
    default: throw std::runtime_error(fmt::format("unknown escape \\{}", letter));
    }
}

std::string Unquote(std::string_view quoted) {
    if (!quoted.starts_with('"'))
        throw std::runtime_error("a text in double quotes is expected");
    std::string text;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        if (quoted[i] == '"') {
            if (i + 1 != quoted.size())
                throw std::runtime_error("a quote inside a text must be written \\\"");
            return text;
        }
        const bool escaped = quoted[i] == '\\' && i + 1 < quoted.size();
        text += escaped ? Unescape(quoted[++i]) : quoted[i];
    }
    throw std::runtime_error("the closing quote is missing");
}

class Parser {
public:
    void ReadLine(std::string_view line) {
        const bool continuesText = line.starts_with('"');
        if (!continuesText && field == &entry.translation)
            EndEntry();

        if (line.starts_with("#,"))
            entry.fuzzy |= Strings::Contains(line, "fuzzy");
        else if (line.starts_with("#~"))
            entry = {};
        else if (continuesText && field)
            *field += Unquote(line);
        else if (!line.empty() && !line.starts_with('#'))
            BeginField(line);
    }

    Catalogue Finish() {
        EndEntry();
        return std::move(entries);
    }

private:
    void BeginField(std::string_view line) {
        const std::string_view keyword = line.substr(0, line.find(' '));
        if (keyword == "msgctxt")
            field = &entry.row;
        else if (keyword == "msgid")
            field = &entry.english;
        else if (keyword == "msgstr")
            field = &entry.translation;
        else
            throw std::runtime_error("msgctxt, msgid or msgstr is expected");
        *field = Unquote(Strings::Trim(line.substr(keyword.size())));
    }

    void EndEntry() {
        const bool isHeader = entry.row.empty() && entry.english.empty();
        if (!isHeader)
            entries.push_back(entry);
        entry = {};
        field = nullptr;
    }

    Catalogue entries;
    CatalogueEntry entry;
    std::string* field = nullptr;
};

} // namespace

Catalogue ParseCatalogue(std::string_view source) {
    Parser parser;
    int lineNumber = 0;
    for (const std::string& line : Strings::Split(source, '\n')) {
        ++lineNumber;
        try {
            parser.ReadLine(Strings::Trim(line));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    return parser.Finish();
}

} // namespace zorbel::content
