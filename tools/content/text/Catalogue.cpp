/*
 * Reads gettext catalogues line by line into entries, keeping the header's text apart. Read trims
 * each line and feeds it to one Parser, whose field points at the text being read within the
 * current entry, so that quoted lines that follow can add to it. An entry is stored only once
 * something after its translation shows that it is over, so Finish has to be called after the last
 * line. Read adds the line number to errors.
 */
#include "content/text/Catalogue.h"

#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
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
        // A backslash at the very end has nothing to escape, so it is taken as it is, and the text
        // then fails for want of a closing quote.
        const bool escaped = quoted[i] == '\\' && i + 1 < quoted.size();
        text += escaped ? Unescape(quoted[++i]) : quoted[i];
    }
    throw std::runtime_error("the closing quote is missing");
}

class Parser {
public:
    void ReadLine(std::string_view line) {
        const bool continuesText = line.starts_with('"');
        // Comes first, because comments belong to the message below them: flags set before this
        // would land on the old entry. A msgstr[1] after msgstr[0] carries on the same entry.
        if (!continuesText && IsTranslation(field) && !line.starts_with("msgstr["))
            EndEntry();

        // The special comments are tested before the last branch, which passes over all others. A
        // quoted line with no field to continue reaches BeginField and fails there.
        if (line.starts_with("#,"))
            entry.fuzzy |= Strings::Contains(line, "fuzzy");
        else if (line == WAITING_MARK)
            entry.waitsForTranslation = true;
        else if (line.starts_with("#~"))
            entry = {};
        else if (continuesText && field)
            *field += Unquote(line);
        else if (!line.empty() && !line.starts_with('#'))
            BeginField(line);
    }

    void Finish() { EndEntry(); }

    const Catalogue& Entries() const { return entries; }
    const std::string& Header() const { return header; }

private:
    bool IsTranslation(const std::string* text) const {
        return text && (text == &entry.translation ||
                        std::ranges::any_of(entry.forms, [text](const std::string& form) { return &form == text; }));
    }

    void BeginField(std::string_view line) {
        // For msgstr[1], the seven characters in front and the bracket behind are cut away below,
        // which leaves 1 as the index.
        const std::string_view keyword = line.substr(0, line.find(' '));
        if (keyword == "msgctxt")
            field = &entry.row;
        else if (keyword == "msgid")
            field = &entry.english;
        else if (keyword == "msgid_plural")
            field = &entry.englishPlural;
        else if (keyword == "msgstr")
            field = &entry.translation;
        else if (keyword.starts_with("msgstr[") && keyword.ends_with(']'))
            field = &Form(keyword.substr(7, keyword.size() - 8));
        else
            throw std::runtime_error("msgctxt, msgid or msgstr is expected");
        *field = Unquote(Strings::Trim(line.substr(keyword.size())));
    }

    /// The form of that index, which follows those before it.
    std::string& Form(std::string_view index) {
        // Compared as text, so 01 is refused as well as a gap or a repeat.
        if (index != std::to_string(entry.forms.size()))
            throw std::runtime_error(fmt::format("msgstr[{}] is expected", entry.forms.size()));
        // The forms are read one after another, so that a pointer to the last stays good while it is read.
        entry.forms.reserve(MAX_FORMS);
        if (entry.forms.size() == MAX_FORMS)
            throw std::runtime_error("more plural forms than any language has");
        return entry.forms.emplace_back();
    }

    // The header is the message with neither context nor English, and is not listed as an entry.
    // Clearing the field also lets Read return the parser by value, with no pointer left into the
    // old object.
    void EndEntry() {
        const bool isHeader = entry.row.empty() && entry.english.empty();
        // The end of the file ends an entry that was never begun.
        if (isHeader && field)
            header = entry.translation;
        else if (!isHeader)
            entries.push_back(entry);
        entry = {};
        field = nullptr;
    }

    static constexpr std::size_t MAX_FORMS = 6;
    static constexpr std::string_view WAITING_MARK = "# waits for its translation";

    Catalogue entries;
    std::string header;
    CatalogueEntry entry;
    std::string* field = nullptr;
};

/// Reads the whole of a catalogue.
Parser Read(std::string_view source) {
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
    parser.Finish();
    return parser;
}

} // namespace

Catalogue ParseCatalogue(std::string_view source) {
    return Read(source).Entries();
}

// Escapes are already resolved in the header, so it has real line breaks to split at. The whole
// source is parsed first, so a fault in a later message throws here too.
std::string PluralFormsOf(std::string_view source) {
    constexpr std::string_view KEY = "Plural-Forms:";
    for (const std::string& line : Strings::Split(Read(source).Header(), '\n'))
        if (line.starts_with(KEY))
            return Strings::Trim(std::string_view(line).substr(KEY.size()));
    return {};
}

} // namespace zorbel::content
