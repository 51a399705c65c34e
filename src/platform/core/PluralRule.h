#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace zorbel {

/// A language's rule for which of its plural forms a number takes, as a gettext catalogue's header states it:
/// "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);". The expression is C's, over the one variable n, with its
/// integer operators, comparisons, logic and choice.
class PluralRule {
public:
    /// Stands between the forms of one text where they are kept together, as in a cell of the text table.
    static constexpr char FORM_SEPARATOR = '\x1f';

    /// The rule of a Plural-Forms header's value, or nothing when it does not read as one.
    static std::optional<PluralRule> Parse(std::string_view header);
    /// One form for every number.
    PluralRule();

    int Forms() const { return forms; }
    /// The index of the form that n takes, always below Forms().
    int FormOf(long long n) const;

    struct Node;

private:
    PluralRule(int forms, std::shared_ptr<const Node> expression);

    int forms = 1;
    std::shared_ptr<const Node> expression;
};

} // namespace zorbel
